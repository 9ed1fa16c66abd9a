// The views drawn with an animation frame: the legend with the time readout,
// and the envelope; with both off a frame is what it always was.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/compute_parameters.h"
#include "picture/frame_views.h"
#include "picture/scene.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

struct TestRun {
  ModelParams params;
  explicit TestRun(const char* radius = "1,0") {
    InputTexts input;
    input.radius = radius;
    ComputeTrace trace;
    ComputeParameters(input, params, trace);
  }
  ModelParams at(int frame) const {
    ModelParams frameParams = params;
    frameParams.ModelTime = FrameModelTime(frame, params);
    return frameParams;
  }
};

RecordingCanvas Drawn(const FrameContent& frame) {
  RecordingCanvas canvas;
  SceneGeometry geometry = Geometry800x400();
  DrawFrame(canvas, geometry, frame);
  return canvas;
}

std::vector<Segment> OfStyle(const std::vector<Segment>& segments, PenStyle style) {
  std::vector<Segment> found;
  std::copy_if(segments.begin(), segments.end(), std::back_inserter(found),
               [style](const Segment& s) { return s.style == style; });
  return found;
}

// With the views off, the run's profile draws the very calls that the frame
// formed from the parameters alone draws, whatever the frame and geometry.
TEST(FrameViews, OffTheRunsProfileDrawsTheFrameOfTheParameters) {
  for (const char* radius : {"1,0", "5", "0,001", "208"}) {
    const TestRun run(radius);
    const RunProfile profile = RunProfile::ForFrames(run.params);
    for (const int frame : {0, 7, 24, 1000}) {
      for (const int index : {kFlatGeometry, kCylinderGeometry, kComparisonGeometry, -1}) {
        const ModelParams params = run.at(frame);
        RecordingCanvas plain;
        SceneGeometry geometry = Geometry800x400();
        DrawFrame(plain, geometry, params, index);
        const RecordingCanvas cached = Drawn({params, index, frame, &profile, {}, true});
        EXPECT_EQ(cached.segments(), plain.segments()) << radius << " frame " << frame;
        EXPECT_EQ(cached.texts(), plain.texts());
        EXPECT_EQ(cached.calls().size(), plain.calls().size());
      }
    }
  }
}

TEST(FrameViews, FrameZeroGoesIntoTheBoxAsItIs) {
  const TestRun run;
  const RecordingCanvas canvas = Drawn({run.at(0), kFlatGeometry, 0, nullptr, {}, false});
  EXPECT_TRUE(canvas.callsOf(Op::Rectangle).empty());
  ASSERT_GE(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[0].op, Op::SetClipRect);
  EXPECT_EQ(canvas.calls()[1].op, Op::SetPenWidth);
}

// Readout of frame n: t = n TimeStep, omega t = 7.5 degrees x (n mod 48).
TEST(FrameViews, TimeReadoutTexts) {
  struct Case {
    int frame;
    const char* phase;
  };
  for (const Case& c :
       {Case{0, "ωt = 0,0°"}, Case{1, "ωt = 7,5°"}, Case{2, "ωt = 15,0°"}, Case{24, "ωt = 180,0°"},
        Case{47, "ωt = 352,5°"}, Case{48, "ωt = 0,0°"}, Case{4799999, "ωt = 352,5°"}}) {
    EXPECT_EQ(PhaseText(c.frame), c.phase) << c.frame;
  }
  EXPECT_EQ(ModelTimeText(0), "t = 0,000E+00 с");
  EXPECT_EQ(ModelTimeText(TestRun().at(1).ModelTime), "t = 4,167E-07 с");
  EXPECT_EQ(ModelTimeText(2), "t = 2,000E+00 с");
  EXPECT_EQ(FrameNumberText(12), "кадр 12");
}

// The legend lines in the top-left corner of the box, (46, 16) on, one per
// curve shown and the time on the last, drawn
// before any curve so that the curves pass over them; one entry per curve shown.
TEST(FrameViews, LegendAndTimeInTheTopLeftCornerBeforeTheCurves) {
  const TestRun run;
  struct Case {
    int index;
    std::vector<std::string> names;
  };
  for (const Case& c :
       {Case{kFlatGeometry, {"плоский проводник"}},
        Case{kCylinderGeometry, {"цилиндрический проводник"}},
        Case{kComparisonGeometry, {"плоский проводник", "цилиндрический проводник"}}}) {
    const RecordingCanvas canvas =
        Drawn({run.at(12), c.index, 12, nullptr, {.legend = true}, true});
    std::vector<Text> expected;
    int y = 16;
    for (const std::string& name : c.names) {
      expected.push_back({72, y, name});
      y += 14;
    }
    expected.push_back({46, y, "t = 5,000E-06 с,  ωt = 90,0°,  кадр 12"});
    std::vector<Text> texts = canvas.texts();
    texts.erase(texts.begin(), texts.end() - static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(texts, expected);

    // each name beside a line sample of its curve's colour, all before the curves
    const std::vector<Segment> segments = canvas.segments();
    std::vector<Segment> samples;
    std::size_t lastSample = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
      const Segment& s = segments[k];
      if (s.x1 == 46 && s.x2 == 66 && s.y1 == s.y2 && s.width == kCurvePenWidth) {
        samples.push_back(s);
        lastSample = k;
      }
    }
    ASSERT_EQ(samples.size(), c.names.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
      EXPECT_EQ(samples[k].y1, 23 + 14 * static_cast<int>(k));
      EXPECT_EQ(samples[k].color, c.names[k] == "плоский проводник" ? kPureRed : kPureBlue);
    }
    EXPECT_EQ(segments.size() - lastSample - 1, 200u * c.names.size());
  }
}

// The envelope: per curve shown, four dashed polylines of 100 segments, from
// the centre at +-360 |E(0)|/|E(R)| to the surface at +-360 (x 40 and 760),
// mirrored about both axes; every curve of the period stays inside it.
TEST(FrameViews, EnvelopeHoldsTheCurveOfEveryFrame) {
  const TestRun run;
  const RunProfile profile = RunProfile::ForFrames(run.params);
  const std::vector<AmplitudeSample> amplitudes = profile.Amplitudes();
  for (const int index : {kFlatGeometry, kCylinderGeometry, kComparisonGeometry}) {
    const RecordingCanvas canvas = Drawn({run.at(5), index, 5, &profile, {.envelope = true}, true});
    const std::vector<Segment> dashed = OfStyle(canvas.segments(), PenStyle::Dash);
    const int curves = index == kComparisonGeometry ? 2 : 1;
    ASSERT_EQ(dashed.size(), 400u * curves);
    for (int curve = 0; curve < curves; ++curve) {
      const bool flat = index == kFlatGeometry || (index == kComparisonGeometry && curve == 0);
      const double centre = flat ? amplitudes.front().plane : amplitudes.front().cylinder;
      const int centreOffset = RoundHalfEven(360 * centre);
      int branch = 0;
      for (const int side : {1, -1}) {
        for (const int half : {1, -1}) {
          const Segment& first = dashed[400 * curve + 100 * branch];
          const Segment& last = dashed[400 * curve + 100 * branch + 99];
          EXPECT_EQ(first.x1, 400 + side * centreOffset);
          EXPECT_EQ(first.y1, 143);
          EXPECT_EQ(last.x2, 400 + side * 360);
          EXPECT_EQ(last.y2, 143 + half * 130);
          EXPECT_EQ(first.color, flat ? kPureRed : kPureBlue);
          EXPECT_EQ(first.width, 1);
          ++branch;
        }
      }
    }
  }
  for (int frame = 0; frame < 48; ++frame) {
    const RecordingCanvas canvas =
        Drawn({run.at(frame), kComparisonGeometry, frame, &profile, {.envelope = true}, true});
    // the envelope's offset right of the axis at each y below it, per colour
    std::map<std::pair<int, int>, int> envelope;  // keyed by (red, y)
    for (const Segment& s : OfStyle(canvas.segments(), PenStyle::Dash)) {
      if (s.x2 < 400 || s.y2 < 143) continue;
      int& offset = envelope[{s.color.r, s.y2}];
      offset = std::max(offset, s.x2 - 400);
    }
    for (const Segment& s : canvas.segments()) {
      if (s.width != kCurvePenWidth || s.y2 < 143) continue;
      EXPECT_LE(std::abs(s.x2 - 400), envelope.at({s.color.r, s.y2}) + 1)
          << "frame " << frame << " y " << s.y2;
    }
  }
}

}  // namespace
}  // namespace skin::test
