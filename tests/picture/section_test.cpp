// The cross-section of the conductor and the amplitude and phase plot, on the
// recording canvas; and the colour scales they are painted with.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "model/compute_parameters.h"
#include "picture/color_scale.h"
#include "picture/scene.h"
#include "picture/section.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

TEST(ColorScale, AnchorsAndEnds) {
  struct Case {
    ColorScale scale;
    double value;
    Rgb color;
  };
  for (const Case& c :
       {Case{ColorScale::Diverging, -1, {33, 102, 172}}, Case{ColorScale::Diverging, 0, kWhite},
        Case{ColorScale::Diverging, 1, {178, 24, 43}},
        Case{ColorScale::Diverging, -7, {33, 102, 172}},  // beyond: the end
        Case{ColorScale::Diverging, 1.5, {178, 24, 43}},
        Case{ColorScale::Diverging, 0.25, {250, 210, 193}},  // halfway to 0.5
        Case{ColorScale::Sequential, 0, kWhite}, Case{ColorScale::Sequential, 1, {103, 0, 13}},
        Case{ColorScale::Sequential, -0.1, kWhite}}) {
    EXPECT_EQ(ScaleColor(c.scale, c.value), c.color) << c.value;
    EXPECT_EQ(ColorTable(c.scale)(c.value), c.color) << c.value;
  }
}

// The disc is round and as wide as the strip at every aspect ratio; in
// comparison the strip stands left of the disc; nothing overlaps the bar.
TEST(SectionLayout, DiscRoundStripAsThickAndSideBySide) {
  struct Case {
    int width;
    int height;
    Geometry index;
  };
  for (const Case& c : {Case{400, 400, Geometry::Comparison}, Case{1200, 300, Geometry::Comparison},
                        Case{300, 900, Geometry::Comparison}, Case{400, 400, Geometry::Cylinder},
                        Case{400, 400, Geometry::Flat}, Case{500, 200, Geometry::Typed}}) {
    const SectionLayout layout = LayOutSection(c.width, c.height, c.index);
    const bool flat = c.index != Geometry::Cylinder;
    const bool wire = c.index != Geometry::Flat;
    EXPECT_EQ(layout.disc.width, layout.disc.height);
    if (flat && wire) {
      EXPECT_EQ(layout.strip.width, layout.disc.width);
      EXPECT_LT(layout.strip.x + layout.strip.width, layout.disc.x);
      EXPECT_EQ(layout.strip.y + layout.strip.height / 2, layout.disc.y + layout.disc.height / 2);
    }
    EXPECT_EQ(layout.strip.width > 0, flat);
    EXPECT_EQ(layout.disc.width > 0, wire);
    for (const PixelBlock& shape : {layout.strip, layout.disc}) {
      EXPECT_LT(shape.x + shape.width, layout.bar.x);
      EXPECT_LE(shape.y + shape.height, c.height);
    }
  }
  EXPECT_EQ(LayOutSection(400, 400, Geometry::Comparison).disc, (PixelBlock{180, 127, 148, 148}));
}

struct Drawing {
  RecordingCanvas canvas;
  std::vector<const Call*> maps;  // strip, disc, bar as shown
};

Drawing DrawnSection(SectionMode mode, Geometry index, const RunProfile* profile, int frame = 0) {
  Drawing drawing;
  const ModelParams params = ParamsAtFrame(0);
  DrawSection(drawing.canvas, 400, 400,
              {mode, index, profile, FrameModelTime(frame, params), frame, "нет данных"});
  drawing.maps = drawing.canvas.callsOf(Op::ColorMap);
  return drawing;
}

Rgb PixelOf(const Call& map, int x, int y) { return map.pixels[y * map.args[2] + x]; }

// Each shape's map fills its box, the disc's corners keep the background, and
// the pixels at the centre and at the surface take the values there.
TEST(Section, MapsOfEachMode) {
  const ModelParams params = ParamsAtFrame(0);
  const RunProfile profile = RunProfile::Evenly(params, kSectionRadii);
  const std::vector<AmplitudeSample> amplitudes = profile.Amplitudes();
  constexpr int kFrame = 12;  // a quarter period
  const std::vector<ProfileSample> instant = profile.At(FrameModelTime(kFrame, params));
  struct Case {
    SectionMode mode;
    ColorScale scale;
    double stripCentre;
    double discCentre;
  };
  const double a0 = amplitudes.front().plane;
  const double c0 = amplitudes.front().cylinder;
  for (const Case& c : {Case{SectionMode::Instantaneous, ColorScale::Diverging,
                             instant.front().plane, instant.front().cylinder},
                        Case{SectionMode::Amplitude, ColorScale::Sequential, a0, c0},
                        Case{SectionMode::Loss, ColorScale::Sequential, a0 * a0, c0 * c0}}) {
    const Drawing d = DrawnSection(c.mode, Geometry::Comparison, &profile, kFrame);
    ASSERT_EQ(d.maps.size(), 3u);
    const SectionLayout layout = LayOutSection(400, 400, Geometry::Comparison);
    const ColorTable colors(c.scale);
    const Call& strip = *d.maps[0];
    const Call& disc = *d.maps[1];
    EXPECT_EQ(strip.args, (std::vector<int>{layout.strip.x, layout.strip.y, layout.strip.width,
                                            layout.strip.height}));
    EXPECT_EQ(disc.args, (std::vector<int>{layout.disc.x, layout.disc.y, layout.disc.width,
                                           layout.disc.height}));
    // 148 pixels across: the centres of pixels 73 and 74 lie half a pixel
    // off the centre, where the profiles are flat; those of pixel 0 half a
    // pixel inside the surface, which the map takes exactly.
    const int middle = layout.disc.width / 2;
    EXPECT_EQ(PixelOf(strip, middle, 0), colors(c.stripCentre));
    EXPECT_EQ(PixelOf(strip, middle, layout.strip.height - 1), colors(c.stripCentre));
    EXPECT_EQ(PixelOf(disc, middle, middle), colors(c.discCentre));
    EXPECT_EQ(PixelOf(strip, 0, 5), PixelOf(strip, layout.strip.width - 1, 5));
    const auto nearSurface = [&](double rr, double AmplitudeSample::*amplitude,
                                 double ProfileSample::*field) {
      const int k = static_cast<int>(std::lround(rr * (kSectionRadii - 1)));
      const double a = amplitudes[k].*amplitude;
      if (c.mode == SectionMode::Instantaneous) return colors(instant[k].*field);
      return colors(c.mode == SectionMode::Loss ? a * a : a);
    };
    const double half = layout.disc.width / 2.0;
    const auto close = [](Rgb a, Rgb b) {
      return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    EXPECT_TRUE(close(PixelOf(strip, 0, 5),
                      nearSurface(1 - 0.5 / half, &AmplitudeSample::plane, &ProfileSample::plane)));
    EXPECT_TRUE(close(PixelOf(disc, 0, middle),
                      nearSurface(std::hypot(half - 0.5, 0.5) / half, &AmplitudeSample::cylinder,
                                  &ProfileSample::cylinder)));
    EXPECT_EQ(PixelOf(disc, 0, 0), kLight3D);
    EXPECT_EQ(PixelOf(disc, layout.disc.width - 1, layout.disc.height - 1), kLight3D);
    // the bar runs from the scale's top to its bottom
    const Call& bar = *d.maps[2];
    const ScaleRange range = RangeOf(c.scale);
    EXPECT_EQ(PixelOf(bar, 0, 0),
              ScaleColor(c.scale, range.high - (range.high - range.low) * 0.5 / bar.args[3]));
    EXPECT_EQ(bar.args[3], layout.bar.height);
  }
}

TEST(Section, CaptionStatesTheQuantityAndTheFramesTime) {
  const RunProfile profile = RunProfile::Evenly(ParamsAtFrame(0), kSectionRadii);
  struct Case {
    SectionMode mode;
    std::string caption;
  };
  for (const Case& c :
       {Case{SectionMode::Instantaneous, "Jz/Jmax:  t = 5,000E-06 с,  ωt = 90,0°,  кадр 12"},
        Case{SectionMode::Amplitude, "|J|/|J(R)|: амплитуда плотности тока"},
        Case{SectionMode::Loss, "|J|²/|J(R)|²: плотность потерь"}}) {
    const Drawing d = DrawnSection(c.mode, Geometry::Flat, &profile, 12);
    ASSERT_FALSE(d.canvas.texts().empty());
    EXPECT_EQ(d.canvas.texts().front(), (Text{8, 4, c.caption}));
  }
}

// Each shape's name stands centred under it.
TEST(Section, NamesCentredUnderTheShapes) {
  const RunProfile profile = RunProfile::Evenly(ParamsAtFrame(0), kSectionRadii);
  const Drawing d = DrawnSection(SectionMode::Amplitude, Geometry::Comparison, &profile);
  const SectionLayout layout = LayOutSection(400, 400, Geometry::Comparison);
  const std::vector<PlacedText> names = d.canvas.placedTexts();
  ASSERT_EQ(names.size(), 2u);
  const TextAlign centredBelow{HorizontalAlign::Center, VerticalAlign::Top};
  EXPECT_EQ(names[0].text, "плоский");
  EXPECT_EQ(names[0].at.x, layout.strip.x + layout.strip.width / 2.0);
  EXPECT_EQ(names[0].align, centredBelow);
  EXPECT_EQ(names[1].text, "цилиндрический");
  EXPECT_EQ(names[1].at.x, layout.disc.x + layout.disc.width / 2.0);
  EXPECT_EQ(names[1].align, centredBelow);
  EXPECT_EQ(names[0].at.y, names[1].at.y);
  EXPECT_GE(names[0].at.y, layout.bar.y + layout.bar.height);
}

// On a short colour bar the labels thin out to every second one, the two
// ends, or the top one, so that none overlaps another; a tall bar has all
// five.
TEST(Section, BarLabelsNeverOverlap) {
  const RunProfile profile = RunProfile::Evenly(ParamsAtFrame(0), kSectionRadii);
  for (const int height : {50, 60, 70, 80, 100, 120, 150, 240, 400}) {
    for (const SectionMode mode : {SectionMode::Instantaneous, SectionMode::Loss}) {
      RecordingCanvas canvas;
      DrawSection(canvas, 400, height, {mode, Geometry::Comparison, &profile, 0, 0, ""});
      const SectionLayout layout = LayOutSection(400, height, Geometry::Comparison);
      std::vector<int> tops;
      for (const Text& text : canvas.texts()) {
        if (text.x > layout.bar.x + layout.bar.width) tops.push_back(text.y);
      }
      ASSERT_FALSE(tops.empty()) << height;
      for (std::size_t k = 1; k < tops.size(); ++k) {
        EXPECT_GE(tops[k] - tops[k - 1], 13) << "height " << height;
      }
      if (height >= 150) {
        EXPECT_EQ(tops.size(), 5u) << "height " << height;
      }
    }
  }
}

TEST(Section, WithoutAProfileTheMessageAndTheBarOnly) {
  const Drawing d = DrawnSection(SectionMode::Amplitude, Geometry::Comparison, nullptr);
  ASSERT_EQ(d.maps.size(), 1u);
  EXPECT_EQ(d.canvas.texts().front().text, "нет данных");
}

// The plot's curves: per geometry shown, the amplitude from |E(0)|/|E(R)| up
// to 1 at the surface (solid), the lag from its largest value at the centre
// down to 0 (dashed).
// Without a profile (inputs that overflow), the empty box says why, inside it.
TEST(AmplitudePlot, EmptyBoxSaysWhy) {
  RecordingCanvas canvas;
  DrawAmplitudePlot(canvas, 400, 200, nullptr, Geometry::Comparison, {}, kNormalStyle,
                    "R/δ вне диапазона чисел");
  EXPECT_TRUE(canvas.polylines().empty());
  const std::vector<TextBox> texts = canvas.textBoxes();
  const auto message = std::find_if(texts.begin(), texts.end(), [](const TextBox& box) {
    return box.text == "R/δ вне диапазона чисел";
  });
  ASSERT_NE(message, texts.end());
  // box (40, 22)-(356, 170)
  EXPECT_GT(message->left, 40);
  EXPECT_GT(message->top, 22);
  EXPECT_LT(message->bottom, 170);
}

TEST(AmplitudePlot, CurvesEndAtTheSurfaceValues) {
  const RunProfile profile = RunProfile::Evenly(ParamsAtFrame(0), kSectionRadii);
  RecordingCanvas canvas;
  DrawAmplitudePlot(canvas, 400, 200, &profile, Geometry::Comparison);
  // box (40, 22)-(356, 170); each curve one polyline, so that the lag's
  // dashes run on along it
  const std::vector<Polyline> curves = canvas.polylines();
  ASSERT_EQ(curves.size(), 4u);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const Polyline& curve = curves[i];
    EXPECT_EQ(curve.color, i < 2 ? kPureRed : kPureBlue);
    EXPECT_EQ(curve.style, i % 2 == 0 ? PenStyle::Solid : PenStyle::Dash);
    ASSERT_EQ(curve.points.size(), std::size_t{kSectionRadii});
    EXPECT_EQ(curve.points.front().x, 40);
    EXPECT_EQ(curve.points.back().x, 356);
  }
  EXPECT_DOUBLE_EQ(curves[0].points.back().y, 22);   // amplitude 1 at the top
  EXPECT_DOUBLE_EQ(curves[1].points.back().y, 170);  // no lag at the surface
  EXPECT_GT(curves[0].points.front().y, 22);
  EXPECT_LT(curves[1].points.front().y, 170);
}

// The cross-section and its amplitude plot in the lecture-hall style: on its
// background, every text in its size, on the canvas and clear of the others.
TEST(Section, LectureHallStyleLabelsStayApartOnTheCanvas) {
  const RunProfile profile = RunProfile::Evenly(ParamsAtFrame(3), kSectionRadii);
  struct Picture {
    const char* name;
    int width;
    int height;
  };
  for (const Picture& picture : {Picture{"section", 560, 340}, Picture{"plot", 560, 230}}) {
    RecordingCanvas canvas;
    if (picture.name == std::string_view("section")) {
      SectionContent content{SectionMode::Instantaneous, Geometry::Comparison, &profile, 0, 3, {},
                             kLectureHallStyle};
      DrawSection(canvas, picture.width, picture.height, content);
    } else {
      DrawAmplitudePlot(canvas, picture.width, picture.height, &profile, Geometry::Comparison, {},
                        kLectureHallStyle);
    }
    EXPECT_EQ(canvas.calls().front().state.brushColor, kLectureHallStyle.background)
        << picture.name;
    const std::vector<TextBox> texts = canvas.textBoxes();
    ASSERT_FALSE(texts.empty()) << picture.name;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].size, kLectureHallStyle.textSize) << texts[i].text;
      EXPECT_GE(texts[i].left, 0) << texts[i].text;
      EXPECT_GE(texts[i].top, 0) << texts[i].text;
      EXPECT_LT(texts[i].right, picture.width) << texts[i].text;
      EXPECT_LT(texts[i].bottom, picture.height) << texts[i].text;
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const bool apart = texts[i].right < texts[j].left || texts[j].right < texts[i].left ||
                           texts[i].bottom < texts[j].top || texts[j].bottom < texts[i].top;
        EXPECT_TRUE(apart) << picture.name << ": " << texts[i].text << " / " << texts[j].text;
      }
    }
  }
}

}  // namespace
}  // namespace skin::test
