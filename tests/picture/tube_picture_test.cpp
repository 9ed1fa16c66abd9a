// The pictures of the window «Полый проводник» on the recording canvas.
#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "model/frequency_response.h"
#include "model/tube.h"
#include "model/tube_response.h"
#include "picture/color_scale.h"
#include "picture/picture_style.h"
#include "picture/scene.h"
#include "picture/tube_picture.h"
#include "tests/picture/picture_test_support.h"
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

// In the lecture hall's style the three pictures, at the size of the window
// grown for it: the map on the style's background, every text in its size,
// inside the picture and clear of the others, and the curves in the
// conductors' looks at the style's width.
TEST(TubePicture, LectureHallStyleLabelsApartCurvesInTheirLooks) {
  constexpr int kWidth = 600;
  constexpr int kHeight = 420;
  const PictureStyle& hall = kLectureHallStyle;
  constexpr double kBore = 0.5;
  TubeFrame frame;
  frame.bore = kBore;
  frame.path = TubeReturn::Inside;
  frame.profile = TubeFieldProfile(kBore, TubeReturn::Inside, 6, TubeRadii(kBore));
  frame.style = hall;

  RecordingCanvas map;
  DrawTubeSection(map, kWidth, kHeight, frame);
  EXPECT_EQ(map.calls().front().state.brushColor, hall.background);
  ExpectTextsApartInside(map, kWidth, kHeight, hall.textSize, "map");

  RecordingCanvas profile;
  DrawTubeProfile(profile, kWidth, kHeight, frame);
  ExpectTextsApartInside(profile, kWidth, kHeight, hall.textSize, "profile");
  EXPECT_TRUE(HasCurve(profile, hall.wire.color, hall.curveWidth, hall.wire.pen));
  EXPECT_TRUE(HasCurve(profile, hall.wire.color, hall.lineWidth, hall.envelope));

  const OperatingPointReading reading = ReadOperatingPoint(InputTexts{});
  ASSERT_TRUE(std::holds_alternative<OperatingPoint>(reading));
  const std::vector<double> frequencies = LogSpaced(1e3, 1e7, 60);
  TubeResponseData data{CompareWithWire(std::get<OperatingPoint>(reading), kBore, frequencies),
                        kBore, 5e4, hall};
  RecordingCanvas response;
  DrawTubeResponse(response, kWidth, kHeight, data);
  ExpectTextsApartInside(response, kWidth, kHeight, hall.textSize, "response");
  for (const CurveLook& look : {hall.wire, hall.isolatedTube, hall.coaxialOuter}) {
    EXPECT_TRUE(HasCurve(response, look.color, hall.curveWidth, look.pen))
        << ::testing::PrintToString(look.color);
  }
}

}  // namespace
}  // namespace skin::test
