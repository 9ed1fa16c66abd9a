// The pictures of the window «Полый проводник» on the recording canvas.
#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "model/tube.h"
#include "picture/color_scale.h"
#include "picture/scene.h"
#include "picture/tube_picture.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

Rgb PixelOf(const Call& map, int x, int y) { return map.pixels[y * map.args[2] + x]; }

// The bore and the corners keep the background; at frame 0 the ring's pixels
// take the real part of the field at their radius.
TEST(TubePicture, RingMapLeavesTheBoreEmpty) {
  constexpr double kBore = 0.5;
  TubeFrame frame;
  frame.bore = kBore;
  frame.profile = TubeFieldProfile(kBore, TubeReturn::Outside, 6, TubeRadii(kBore));
  RecordingCanvas canvas;
  DrawTubeSection(canvas, 400, 400, frame);
  const std::vector<const Call*> maps = canvas.callsOf(Op::ColorMap);
  ASSERT_EQ(maps.size(), 2u);  // the ring, then the colour bar
  const Call& ring = *maps[0];
  const int side = ring.args[2];
  EXPECT_EQ(PixelOf(ring, side / 2, side / 2), kLight3D);
  EXPECT_EQ(PixelOf(ring, 0, 0), kLight3D);
  // Pixels of the middle row at the outer edge and halfway across the wall
  // take the instantaneous field at their centres' radius.
  const ColorTable colors(ColorScale::Diverging);
  const double half = side / 2.0;
  for (const int x : {0, side / 2 - static_cast<int>(half * 0.75)}) {
    const double rho = std::hypot((x + 0.5 - half) / half, (side / 2 + 0.5 - half) / half);
    const std::complex<double> there = TubeFieldProfile(kBore, TubeReturn::Outside, 6, {rho})[0];
    EXPECT_EQ(PixelOf(ring, x, side / 2), colors(there.real())) << x;
  }
}

// Without a field the map says why and draws no ring.
TEST(TubePicture, MessageInPlaceOfTheRing) {
  TubeFrame frame;
  frame.message = "нет поля";
  RecordingCanvas canvas;
  DrawTubeSection(canvas, 400, 400, frame);
  EXPECT_EQ(canvas.callsOf(Op::ColorMap).size(), 1u);  // the colour bar only
  bool said = false;
  for (const Text& text : canvas.texts()) said = said || text.text == "нет поля";
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace skin::test
