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
      for (const Geometry index :
           {Geometry::Flat, Geometry::Cylinder, Geometry::Comparison, Geometry::Typed}) {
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
  const RecordingCanvas canvas = Drawn({run.at(0), Geometry::Flat, 0, nullptr, {}, false});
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

// The legend after every curve, on a translucent white panel in the box's
// top-left corner, where the run's envelope, alike in all four corners,
// crosses it no more than elsewhere: the panel from (42, 12), its lines
// (46, 16) on, 14 pixels apart, one per curve shown with a line sample of the
// curve's colour before its name, and the time on the last.
TEST(FrameViews, LegendAndTimeLastOnATranslucentPanel) {
  const TestRun run;
  struct Case {
    Geometry index;
    std::vector<std::string> names;
  };
  for (const Case& c :
       {Case{Geometry::Flat, {"плоский проводник"}},
        Case{Geometry::Cylinder, {"цилиндрический проводник"}},
        Case{Geometry::Comparison, {"плоский проводник", "цилиндрический проводник"}}}) {
    for (const bool envelope : {false, true}) {
      const RecordingCanvas canvas =
          Drawn({run.at(12), c.index, 12, nullptr, {envelope, true}, true});
      const std::vector<Call>& calls = canvas.calls();
      const auto panel = std::find_if(calls.begin(), calls.end(),
                                      [](const Call& k) { return k.op == Op::TranslucentFill; });
      ASSERT_NE(panel, calls.end());
      const std::string readout = "t = 5,000E-06 с,  ωt = 90,0°,  кадр 12";
      const int lines = static_cast<int>(c.names.size()) + 1;
      const int width = 8 + RecordingCanvas::kCharacterWidth * 38;  // the readout's 38 characters
      EXPECT_EQ(panel->args,
                (std::vector<int>{42, 12, 42 + width - 1, 12 + 8 + 14 * lines - 1, 80}));
      EXPECT_EQ(panel->color, kWhite);

      // after the panel only the legend: no curve or envelope strikes it through
      std::vector<std::pair<int, int>> samples;  // the line samples' left ends
      std::vector<PlacedText> texts;
      for (auto k = panel + 1; k != calls.end(); ++k) {
        if (k->op == Op::LineTo) {
          EXPECT_EQ(k->args[2] - k->args[0], 20);
          EXPECT_EQ(k->state.penWidth, kCurvePenWidth);
          EXPECT_EQ(k->state.penColor,
                    c.names[samples.size()] == "плоский проводник" ? kPureRed : kPureBlue);
          samples.emplace_back(k->args[0], k->args[1]);
        }
        if (k->op == Op::Text) {
          texts.push_back({k->points[0], k->text, k->align, k->state.penColor});
        }
      }
      ASSERT_EQ(texts.size(), c.names.size() + 1);
      for (std::size_t k = 0; k < c.names.size(); ++k) {
        const int y = 16 + 14 * static_cast<int>(k);
        EXPECT_EQ(samples[k], std::make_pair(46, y + 7));
        EXPECT_EQ(texts[k].text, c.names[k]);
        EXPECT_EQ(texts[k].at, (PointF{72, static_cast<double>(y)}));
        EXPECT_EQ(texts[k].color, kBlack);
      }
      EXPECT_EQ(texts.back().text, readout);
      EXPECT_EQ(texts.back().at, (PointF{46, 16.0 + 14 * static_cast<double>(c.names.size())}));
      const auto curveSegments = std::count_if(calls.begin(), panel, [](const Call& k) {
        return k.op == Op::LineTo && k.state.penWidth == kCurvePenWidth;
      });
      EXPECT_EQ(curveSegments, 200 * static_cast<int>(c.names.size()));
    }
  }
}

// The panel keeps its corner through the run while the readout's width
// changes with the frame.
TEST(FrameViews, LegendKeepsItsCornerThroughTheRun) {
  const TestRun run;
  const RunProfile profile = RunProfile::ForFrames(run.params);
  for (const int frame : {0, 9, 10, 47, 100, 4799}) {
    const RecordingCanvas canvas =
        Drawn({run.at(frame), Geometry::Comparison, frame, &profile, {.legend = true}, true});
    const std::vector<const Call*> panels = canvas.callsOf(Op::TranslucentFill);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->args[0], 42) << frame;
    EXPECT_EQ(panels[0]->args[1], 12) << frame;
  }
}

// For a painter finer than the picture's pixels, each half of a curve and
// each branch of the envelope is one polyline through the exact points, the
// box 360 pixels across per unit of field and 130 up per radius from (400, 143).
TEST(FrameViews, FineCurvesGoThroughTheExactPoints) {
  const TestRun run;
  const ModelParams params = run.at(7);
  FrameContent frame{params, Geometry::Comparison, 7, nullptr, {.envelope = true}, true};
  frame.fineCurves = true;
  const RecordingCanvas canvas = Drawn(frame);
  for (const Segment& s : canvas.segments()) EXPECT_NE(s.width, kCurvePenWidth);
  const std::vector<Polyline> lines = canvas.polylines();
  ASSERT_EQ(lines.size(), 8u + 4u);
  const std::vector<ProfileSample> samples = FrameSamples(params);
  for (std::size_t k = 0; k < 4; ++k) {
    const Polyline& curve = lines[8 + k];
    const bool flat = k < 2;
    const double half = k % 2 == 0 ? 1 : -1;
    EXPECT_EQ(curve.color, flat ? kPureRed : kPureBlue);
    EXPECT_EQ(curve.width, kCurvePenWidth);
    ASSERT_EQ(curve.points.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double field = flat ? samples[i].plane : samples[i].cylinder;
      EXPECT_DOUBLE_EQ(curve.points[i].x, 400 + 360 * field);
      EXPECT_DOUBLE_EQ(curve.points[i].y, 143 + half * 130 * samples[i].r / params.Radius);
    }
  }
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(lines[k].style, PenStyle::Dash);
    EXPECT_EQ(lines[k].width, 1);
  }
}

// The envelope: per curve shown, four dashed polylines of 100 segments, from
// the centre at +-360 |E(0)|/|E(R)| to the surface at +-360 (x 40 and 760),
// mirrored about both axes; every curve of the period stays inside it.
TEST(FrameViews, EnvelopeHoldsTheCurveOfEveryFrame) {
  const TestRun run;
  const RunProfile profile = RunProfile::ForFrames(run.params);
  const std::vector<AmplitudeSample> amplitudes = profile.Amplitudes();
  for (const Geometry index : {Geometry::Flat, Geometry::Cylinder, Geometry::Comparison}) {
    const RecordingCanvas canvas = Drawn({run.at(5), index, 5, &profile, {.envelope = true}, true});
    const std::vector<Segment> dashed = OfStyle(canvas.segments(), PenStyle::Dash);
    const int curves = index == Geometry::Comparison ? 2 : 1;
    ASSERT_EQ(dashed.size(), 400u * curves);
    for (int curve = 0; curve < curves; ++curve) {
      const bool flat = index == Geometry::Flat || (index == Geometry::Comparison && curve == 0);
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
        Drawn({run.at(frame), Geometry::Comparison, frame, &profile, {.envelope = true}, true});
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
