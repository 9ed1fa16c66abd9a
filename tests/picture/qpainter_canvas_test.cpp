#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/plot.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "tests/picture/rgb_printer.h"

namespace skin {
namespace {

constexpr Rgb kBackground = kLight3D;

Rgb PixelAt(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
          static_cast<std::uint8_t>(qBlue(pixel))};
}

QImage BlankImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(kBackground));
  return image;
}

ModelParams DefaultParams(int frame) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(InputTexts{}, params, trace);
  params.ModelTime = FrameModelTime(frame, params);
  return params;
}

// The whole picture as the window shows it during a run: the scene, then the
// curves of frame 0 with the default inputs.
QImage RenderPicture(bool switchClosed) {
  QImage image = BlankImage(800, 400);
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  SceneGeometry geometry;
  DrawScene(canvas, {800, 400, kBackground, switchClosed, !switchClosed}, geometry);
  canvas.setPenWidth(kCurvePenWidth);
  DrawProfiles(canvas, geometry, DefaultParams(0), Geometry::Comparison);
  return image;
}

bool IsDark(Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; }

struct PixelCase {
  const char* name;
  int x;
  int y;
  Rgb expected;
};

// The 800 x 400 picture: box (40, 10)-(760, 276), axes crossing at (400, 143).
const PixelCase kPixelCases[] = {
    {"Background", 5, 5, kBackground},
    {"InsideTheBox", 100, 60, kWhite},
    {"HorizontalAxis", 200, 143, kBlack},
    {"VerticalAxis", 400, 200, kBlack},
    // The outline runs along both corners' pixels, right and bottom included.
    {"LeftEdge", 40, 60, kBlack},
    {"LeftOfTheBox", 39, 60, kBackground},
    {"RightEdge", 760, 60, kBlack},
    {"RightOfTheBox", 761, 60, kBackground},
    {"TopEdge", 500, 10, kBlack},
    {"AboveTheBox", 500, 9, kBackground},
    {"BottomEdge", 500, 276, kBlack},
    {"BelowTheBox", 500, 277, kBackground},
    // Where the curves run apart near the centre, the flat one about x = 376
    // and the cylinder one about x = 335; a 2 pixel pen covers x - 1 and x.
    {"RedCurve", 375, 150, kPureRed},
    {"BlueCurve", 334, 145, kPureBlue},
    // "-1.0" starts one pixel left of the box, on an opaque white background.
    {"LabelBackground", 39, 153, kWhite},
    {"LeftOfTheLabel", 38, 153, kBackground},
};

class RenderedPicture : public testing::TestWithParam<PixelCase> {};

TEST_P(RenderedPicture, Pixel) {
  static const QImage image = RenderPicture(true);
  const PixelCase& c = GetParam();
  EXPECT_EQ(PixelAt(image, c.x, c.y), c.expected) << "at (" << c.x << ", " << c.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Frame0, RenderedPicture, testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// SwitchX 580 on the wire at 350, pen 7: the lower bar covers rows 347..353,
// the pressed knob 340..346, the raised bar 333..339 and the raised knob
// 326..332; square ends reach 3 pixels beyond the segments' end points.
struct SwitchCase {
  const char* name;
  bool closed;
  int erasedLeft;  // the erased bars' area, which shows only background
  int erasedRight;
  int erasedTop;
  int erasedBottom;
  int blackY1;  // two rows through the bars that show
  int blackY2;
};

const SwitchCase kSwitchCases[] = {
    // The gap in the wire under the raised button, as wide as the button.
    {"Open", false, 557, 603, 340, 353, 336, 329},
    {"Closed", true, 557, 603, 326, 339, 350, 343},
};

class SwitchPixels : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchPixels, ErasedBarsLeaveNoTrace) {
  const SwitchCase& c = GetParam();
  const QImage image = RenderPicture(c.closed);
  for (int y = c.erasedTop; y <= c.erasedBottom; ++y) {
    for (int x = c.erasedLeft; x <= c.erasedRight; ++x) {
      ASSERT_EQ(PixelAt(image, x, y), kBackground) << "at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(PixelAt(image, 580, c.blackY1), kBlack);
  EXPECT_EQ(PixelAt(image, 580, c.blackY2), kBlack);
  EXPECT_EQ(PixelAt(image, c.erasedLeft - 1, 350), kBlack);  // the wire's ends
  EXPECT_EQ(PixelAt(image, c.erasedRight + 1, 350), kBlack);
}

INSTANTIATE_TEST_SUITE_P(States, SwitchPixels, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sine symbol: generator centre (400, 350), WaveRadius 13. The right half
// circle is drawn below its centre, the left one above.
TEST(RenderedGenerator, SineArcsRunCounterclockwise) {
  const QImage image = RenderPicture(true);
  EXPECT_TRUE(IsDark(PixelAt(image, 413, 363)));
  EXPECT_EQ(PixelAt(image, 413, 336), kBackground);
  EXPECT_TRUE(IsDark(PixelAt(image, 387, 337)));
  EXPECT_EQ(PixelAt(image, 387, 364), kBackground);
}

// Frames 6 and 7 keep their curves off the box's edges: drawing frame 7 over
// frame 6 gives the same picture as drawing it alone.
TEST(RenderedAnimation, NextFrameWipesThePreviousCurvesAndKeepsTheCircuit) {
  QImage animated = BlankImage(800, 400);
  QImage alone = animated;
  {
    QPainter painter(&animated);
    QPainterCanvas canvas(painter);
    SceneGeometry geometry;
    DrawScene(canvas, {800, 400}, geometry);
    canvas.setPenWidth(kCurvePenWidth);
    DrawProfiles(canvas, geometry, DefaultParams(6), Geometry::Comparison);
    DrawFrame(canvas, geometry, DefaultParams(7), Geometry::Comparison);
  }
  {
    QPainter painter(&alone);
    QPainterCanvas canvas(painter);
    SceneGeometry geometry;
    DrawScene(canvas, {800, 400}, geometry);
    canvas.setPenWidth(kCurvePenWidth);
    DrawProfiles(canvas, geometry, DefaultParams(7), Geometry::Comparison);
  }
  EXPECT_EQ(animated, alone);
}

struct EraseCase {
  const char* name;
  int x1, y1, x2, y2;
  int width;
};

// Drawing a segment again in the background colour restores every pixel.
class ThickLineErase : public testing::TestWithParam<EraseCase> {};

TEST_P(ThickLineErase, RestoresTheBackground) {
  const EraseCase& c = GetParam();
  const QImage blank = BlankImage(60, 60);
  QImage image = blank;
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.setPenWidth(c.width);
    canvas.setPenColor(kBlack);
    canvas.moveTo(c.x1, c.y1);
    canvas.lineTo(c.x2, c.y2);
    canvas.setPenColor(kBackground);
    canvas.moveTo(c.x1, c.y1);
    canvas.lineTo(c.x2, c.y2);
  }
  EXPECT_EQ(image, blank);
}

INSTANTIATE_TEST_SUITE_P(segments, ThickLineErase,
                         testing::Values(EraseCase{"Horizontal7", 10, 30, 50, 30, 7},
                                         EraseCase{"Vertical7", 30, 10, 30, 50, 7},
                                         EraseCase{"Diagonal7", 10, 12, 47, 50, 7},
                                         EraseCase{"Horizontal4", 10, 30, 50, 30, 4},
                                         EraseCase{"Diagonal3", 10, 12, 47, 50, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A colour map lands pixel for pixel where it is put.
TEST(ColorMapOnImage, CopiesEveryPixel) {
  QImage image = BlankImage(10, 10);
  const std::vector<Rgb> pixels{{1, 2, 3},    {4, 5, 6},    {7, 8, 9},
                                {10, 11, 12}, {13, 14, 15}, {16, 17, 18}};
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.colorMap(4, 6, 3, 2, pixels);
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 4 && x < 7 && y >= 6 && y < 8;
      EXPECT_EQ(PixelAt(image, x, y), inside ? pixels[(y - 6) * 3 + x - 4] : kBackground)
          << x << ", " << y;
    }
  }
}

// A dashed polyline of segments shorter than a dash still shows its gaps:
// the pattern runs on from segment to segment, four pixels on, four off.
TEST(DashedPenOnImage, PatternRunsOnAlongAPolyline) {
  QImage image = BlankImage(60, 10);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.setPenStyle(PenStyle::Dash);
    canvas.moveTo(2, 5);
    for (int x = 3; x <= 50; ++x) canvas.lineTo(x, 5);
  }
  std::string row;
  for (int x = 3; x < 50; ++x) row += IsDark(PixelAt(image, x, 5)) ? '#' : '.';
  EXPECT_EQ(row, "###....####....####....####....####....####....");  // from x = 2.5
}

// The pixels of one row or column that a drawing darkened.
int DarkPixels(const QImage& image, bool row, int index, int from, int to) {
  int dark = 0;
  for (int i = from; i <= to; ++i) {
    if (IsDark(row ? PixelAt(image, i, index) : PixelAt(image, index, i))) ++dark;
  }
  return dark;
}

// A polyline through whole pixels covers them as lineTo does; the dashed
// styles leave gaps, fewer the more dots they have.
TEST(RenderedPolyline, CoversItsPixelsInItsStyle) {
  struct StyleRow {
    PenStyle style;
    int fewest;
    int most;
  };
  const StyleRow rows[] = {{PenStyle::Solid, 80, 80},
                           {PenStyle::Dash, 36, 44},
                           {PenStyle::DashDot, 35, 50},
                           {PenStyle::Dot, 20, 40}};
  for (const StyleRow& row : rows) {
    QImage image = BlankImage(100, 40);
    {
      QPainter painter(&image);
      QPainterCanvas canvas(painter);
      canvas.setPenStyle(row.style);
      const std::vector<PointF> points = {{10, 20}, {50, 20}, {89, 20}};
      canvas.polyline(points);
    }
    const int dark = DarkPixels(image, true, 20, 10, 89);
    EXPECT_GE(dark, row.fewest) << static_cast<int>(row.style);
    EXPECT_LE(dark, row.most) << static_cast<int>(row.style);
    EXPECT_EQ(DarkPixels(image, true, 19, 0, 99) + DarkPixels(image, true, 21, 0, 99), 0);
  }
}

// The box of dark pixels of a text drawn with each alignment, against the point it was placed at.
TEST(RenderedText, LiesOnTheSideItsAlignmentNames) {
  struct AlignRow {
    TextAlign align;
    bool leftOfPoint;
    bool abovePoint;
  };
  const AlignRow rows[] = {
      {{HorizontalAlign::Left, VerticalAlign::Top}, false, false},
      {{HorizontalAlign::Right, VerticalAlign::Bottom}, true, true},
      {{HorizontalAlign::Right, VerticalAlign::Top}, true, false},
      {{HorizontalAlign::Left, VerticalAlign::Bottom}, false, true},
  };
  for (const AlignRow& row : rows) {
    QImage image = BlankImage(200, 100);
    {
      QPainter painter(&image);
      QPainterCanvas canvas(painter);
      canvas.setPenColor(kPureRed);
      canvas.text({100, 50}, "ШЖ10", row.align);
    }
    int left = 200, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Rgb c = PixelAt(image, x, y);
        if (c == kBackground) continue;
        EXPECT_GT(c.r, c.g) << "text in the pen colour";
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0);
    if (row.leftOfPoint) {
      EXPECT_LE(right, 100);
    } else {
      EXPECT_GE(left, 100);
    }
    if (row.abovePoint) {
      EXPECT_LE(bottom, 50);
    } else {
      EXPECT_GE(top, 50);
    }
  }
  QImage centred = BlankImage(200, 100);
  {
    QPainter painter(&centred);
    QPainterCanvas canvas(painter);
    canvas.text({100, 50}, "ШЖШЖ", {HorizontalAlign::Center, VerticalAlign::Middle});
  }
  int left = 200, right = -1;
  for (int x = 0; x < 200; ++x) {
    for (int y = 0; y < 100; ++y) {
      if (PixelAt(centred, x, y) != kBackground) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_LE(std::abs((left + right) / 2 - 100), 2);
}

// A 2 pixel pen along y = 5 covers the rows 4 and 5; clipped to (5, 5)-(14, 14)
// it covers row 5 from x = 5 only. Clearing the clip gives the painter back
// its own clip, rows 0 to 14.
TEST(CanvasClip, KeepsThePenInsideAndGivesThePaintersClipBack) {
  QImage image = BlankImage(20, 20);
  {
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 20, 15));
    QPainterCanvas canvas(painter);
    canvas.setClipRect(5, 5, 14, 14);
    canvas.setPenColor(kPureRed);
    canvas.setPenWidth(2);
    canvas.moveTo(5, 5);
    canvas.lineTo(14, 5);
    canvas.clearClip();
    canvas.moveTo(0, 1);
    canvas.lineTo(19, 1);
    canvas.moveTo(0, 17);
    canvas.lineTo(19, 17);
  }
  for (int x = 0; x < 20; ++x) {
    EXPECT_EQ(PixelAt(image, x, 4), kBackground) << "x " << x;
    EXPECT_EQ(PixelAt(image, x, 5), x >= 5 && x <= 14 ? kPureRed : kBackground) << "x " << x;
    EXPECT_EQ(PixelAt(image, x, 1), kPureRed) << "x " << x;
    EXPECT_EQ(PixelAt(image, x, 17), kBackground) << "x " << x;
  }
}

// The plots keep labels apart by a bound of their width from their glyphs:
// no label the ticks can give is wider in the font the canvas draws with.
TEST(PlotLabelsOnImage, AreNoWiderThanTheirBound) {
  QImage image = BlankImage(10, 10);
  QPainter painter(&image);
  const QPainterCanvas canvas(painter);
  const QFontMetricsF metrics(painter.font());
  std::vector<PlotTick> ticks = DecadeTicks(5e-324, 1.7e308);
  for (const auto& [min, max] : {std::pair{-0.0125, 0.0125}, std::pair{-15.0, 27.0},
                                 std::pair{0.0, 2000.0}, std::pair{-1.0, 1.0}}) {
    const std::vector<PlotTick> linear = LinearTicks(min, max);
    ticks.insert(ticks.end(), linear.begin(), linear.end());
  }
  for (const PlotTick& tick : ticks) {
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(tick.label)),
              PlotLabelWidth(tick.label))
        << tick.label;
  }
}

}  // namespace
}  // namespace skin
