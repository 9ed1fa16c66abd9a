// The pictures of the winding window on the recording canvas: where the
// layers and bands lie, the maps of the density, the bars of the layers'
// losses and the plot of Dowell's factor.
#include "picture/winding_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/winding.h"
#include "picture/color_scale.h"
#include "picture/frequency_plot.h"
#include "picture/picture_style.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

int Width(const PixelBox& box) { return box.right - box.left + 1; }

// The strips stand left to right with insulation between them, as wide as
// each other to a pixel, inside the picture, above the field's band, which
// is above the bars' band.
TEST(WindingLayout, StripsSideBySideAboveTheBands) {
  struct Case {
    int width, height, layers;
  };
  for (const Case& c : {Case{760, 400, 1}, Case{760, 400, 5}, Case{420, 260, 20},
                        Case{1500, 900, 20}, Case{600, 300, 7}}) {
    const WindingLayout layout = LayOutWinding(c.width, c.height, c.layers);
    ASSERT_EQ(layout.strips.size(), static_cast<std::size_t>(c.layers));
    for (std::size_t k = 0; k < layout.strips.size(); ++k) {
      const PixelBox& strip = layout.strips[k];
      EXPECT_GE(strip.left, layout.fieldBand.left) << c.layers << " layer " << k + 1;
      EXPECT_LE(strip.right, layout.fieldBand.right) << c.layers << " layer " << k + 1;
      EXPECT_LT(strip.bottom, layout.fieldBand.top);
      EXPECT_LE(std::abs(Width(strip) - Width(layout.strips[0])), 1);
      if (k > 0) {
        EXPECT_GT(strip.left, layout.strips[k - 1].right + 1) << "no insulation";
      }
    }
    EXPECT_LT(layout.fieldBand.bottom, layout.barBand.top);
    EXPECT_LT(layout.barBand.bottom, c.height);
    EXPECT_GE(layout.strips[0].left, 0);
  }
}

// A layer much thinner than the skin depth carries its current evenly: at
// omega t = 0 every pixel of its map is the top of the diverging scale.
TEST(WindingLayers, ThinLayerIsEvenlyFilled) {
  RecordingCanvas canvas;
  DrawWindingLayers(canvas, 500, 300, {0.001, 1, WindingMode::Instantaneous, 0, 0});
  const std::vector<const Call*> maps = canvas.callsOf(Op::ColorMap);
  ASSERT_EQ(maps.size(), 1u);
  const Rgb top = ScaleColor(ColorScale::Diverging, 1);
  for (const Rgb& pixel : maps[0]->pixels) ASSERT_EQ(pixel, top);
}

// The amplitude is largest at the outer face of the outermost layer: the
// darkest pixel of the maps is in the last column of the last strip, and the
// inner face of layer 1 is the lightest.
TEST(WindingLayers, OuterLayerCarriesTheLargestAmplitude) {
  RecordingCanvas canvas;
  const int layers = 4;
  DrawWindingLayers(canvas, 600, 320, {2.0, layers, WindingMode::Amplitude, 0, 0});
  const std::vector<const Call*> maps = canvas.callsOf(Op::ColorMap);
  ASSERT_EQ(maps.size(), static_cast<std::size_t>(layers));
  const auto lightness = [](Rgb c) { return c.r + c.g + c.b; };
  int darkest = 3 * 255;
  int lightest = 0;
  for (const Call* map : maps) {
    for (const Rgb& pixel : map->pixels) {
      darkest = std::min(darkest, lightness(pixel));
      lightest = std::max(lightest, lightness(pixel));
    }
  }
  const Call& last = *maps.back();
  EXPECT_EQ(lightness(last.pixels[last.args[2] - 1]), darkest);
  EXPECT_EQ(lightness(maps.front()->pixels[0]), lightest);
}

// Each layer's bar stands under its strip, as tall as F_k in proportion to
// the others, to a pixel.
TEST(WindingLayers, BarsAreTheLayersFactors) {
  RecordingCanvas canvas;
  const double ratio = 1.3;
  const int layers = 6;
  const int width = 700;
  const int height = 360;
  DrawWindingLayers(canvas, width, height, {ratio, layers, WindingMode::Instantaneous, 0, 0});
  const WindingLayout layout = LayOutWinding(width, height, layers);
  const std::vector<double> factors = LayerResistanceRatios(ratio, layers);
  std::vector<const Call*> bars;
  for (const Call* call : canvas.callsOf(Op::Rectangle)) {
    if (call->args[3] == layout.barBand.bottom && call->args[1] > layout.barBand.top &&
        call->state.brushColor != kWhite)
      bars.push_back(call);
  }
  ASSERT_EQ(bars.size(), static_cast<std::size_t>(layers));
  const double tallest = layout.barBand.bottom - bars.back()->args[1];
  for (int k = 0; k < layers; ++k) {
    EXPECT_EQ(bars[k]->args[0], layout.strips[k].left);
    EXPECT_EQ(bars[k]->args[2], layout.strips[k].right);
    const double height = layout.barBand.bottom - bars[k]->args[1];
    EXPECT_NEAR(height, tallest * factors[k] / factors.back(), 1.0) << "layer " << k + 1;
  }
}

// The plot spans the current Delta with room on both sides, its top is the
// decade above the largest F_R drawn, and it names the least-loss Delta.
TEST(WindingPlot, SpansThePointAndNamesTheOptimum) {
  const WindingContent content{3.0, 5, WindingMode::Instantaneous, 0, 0};
  const PlotFrame frame = WindingPlotFrame(content, 700, 300);
  EXPECT_EQ(frame.x.min, 0.05);
  EXPECT_EQ(frame.x.max, 20);
  EXPECT_EQ(frame.y.min, 1);
  EXPECT_EQ(frame.y.max, 1000);  // F_R(20) for m = 5 is about 340
  EXPECT_EQ(WindingPlotSpan(100).to, 200);
  EXPECT_EQ(WindingPlotSpan(0.01).from, 0.005);
  RecordingCanvas canvas;
  DrawWindingPlot(canvas, content, frame);
  const std::string optimum = ReadoutNumber(OptimumWindingRatio(5));
  const std::vector<PlacedText> texts = canvas.placedTexts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) {
    return t.text.find("Δ = " + optimum) != std::string::npos;
  })) << optimum;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const PlacedText& t) { return t.text == "m = 5"; }));
}

// In the lecture hall's style at the sizes of the window grown for it, for
// few layers and many, each mode: the layers on the style's background,
// every text in its size, inside the picture and clear of the others; the
// chosen curve thick and the others in the comparison pattern.
TEST(WindingPicture, LectureHallStyleLabelsApartCurvesInTheirLooks) {
  constexpr int kWidth = 1000;
  constexpr int kLayersHeight = 420;
  constexpr int kPlotHeight = 380;
  const PictureStyle& hall = kLectureHallStyle;
  for (const int layers : {3, 12}) {
    for (const WindingMode mode : {WindingMode::Instantaneous, WindingMode::Amplitude}) {
      const WindingContent content{1.5, layers, mode, 0.3, 4, hall};
      RecordingCanvas picture;
      DrawWindingLayers(picture, kWidth, kLayersHeight, content);
      EXPECT_EQ(picture.calls().front().state.brushColor, hall.background);
      ExpectTextsApartInside(picture, kWidth, kLayersHeight, hall.textSize,
                             "layers, m = " + std::to_string(layers));
    }
    const WindingContent content{1.5, layers, WindingMode::Instantaneous, 0, 0, hall};
    RecordingCanvas plot;
    DrawWindingPlot(plot, content, WindingPlotFrame(content, kWidth, kPlotHeight));
    ExpectTextsApartInside(plot, kWidth, kPlotHeight, hall.textSize,
                           "plot, m = " + std::to_string(layers));
    EXPECT_TRUE(HasCurve(plot, kBlack, hall.curveWidth, PenStyle::Solid));
    bool other = false;
    for (const Polyline& line : plot.polylines()) {
      other = other || (line.width == hall.lineWidth && line.style == hall.comparison &&
                        line.points.size() > 2 && line.color != kBlack);
    }
    EXPECT_TRUE(other);
  }
}

// Whether a dashed horizontal line (the bars' mean) runs through a text.
bool DashedLineThroughText(const RecordingCanvas& canvas, std::string* struck) {
  for (const Polyline& line : canvas.polylines()) {
    if (line.style != PenStyle::Dash || line.points.size() != 2) continue;
    const double y = line.points[0].y;
    for (const TextBox& box : canvas.textBoxes()) {
      if (box.top < y && y < box.bottom && box.left < line.points[1].x &&
          line.points[0].x < box.right) {
        *struck = box.text;
        return true;
      }
    }
  }
  return false;
}

// The pictures' texts clear of each other, inside the picture and off the
// line of the mean: layers all alike (Delta of a conductor with sigma =
// 1E-30), the five layers at 50 kHz whose values sit at the mean, very thin
// and very thick layers; at the window's default size, the plot at its
// least, and in the lecture hall's style at the sizes the window grows to.
// Every curve of a few layers is named, and the least-loss Delta and the
// point's values stay whole.
TEST(WindingPicture, TextsClearOfEachOtherAndOfTheMean) {
  struct Case {
    double ratio;
    int layers;
  };
  struct Size {
    const PictureStyle* style;
    int width, layersHeight, plotHeight;
  };
  for (const Size size :
       {Size{&kNormalStyle, 752, 380, 250}, Size{&kNormalStyle, 420, 0, 200},
        Size{&kLectureHallStyle, 1160, 430, 290}, Size{&kLectureHallStyle, 1270, 420, 280}}) {
    const PictureStyle& style = *size.style;
    for (const Case c : {Case{3.3e-16, 20}, Case{3.387, 5}, Case{0.01, 5}, Case{60, 5},
                         Case{1.5, 3}, Case{0.6, 1}}) {
      const std::string name =
          "Δ = " + std::to_string(c.ratio) + ", m = " + std::to_string(c.layers) + ", " +
          std::to_string(size.width) + (size.style == &kNormalStyle ? "" : ", hall");
      const WindingContent content{c.ratio, c.layers, WindingMode::Instantaneous, 0.3, 4, style};
      if (size.layersHeight > 0) {
        RecordingCanvas layers;
        DrawWindingLayers(layers, size.width, size.layersHeight, content);
        ExpectTextsApartInside(layers, size.width, size.layersHeight, style.textSize,
                               "layers, " + name);
        std::string struck;
        EXPECT_FALSE(DashedLineThroughText(layers, &struck)) << name << ": " << struck;
      }
      RecordingCanvas plot;
      DrawWindingPlot(plot, content, WindingPlotFrame(content, size.width, size.plotHeight));
      ExpectTextsApartInside(plot, size.width, size.plotHeight, style.textSize, "plot, " + name);
      const std::vector<PlacedText> texts = plot.placedTexts();
      for (int m = 1; m <= c.layers && c.layers <= 5 && size.plotHeight >= 250; ++m) {
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(),
                        [m](const PlacedText& t) { return t.text == "m = " + std::to_string(m); }))
            << name << ": m = " << m;
      }
    }
  }
}

// The field's scale at the least size in the lecture hall's style: its
// labels apart, the zero left out where there is no room for it.
TEST(WindingPicture, FieldScaleApartInTheSmallestHallPicture) {
  RecordingCanvas canvas;
  DrawWindingLayers(canvas, 420, 260,
                    {3.387, 5, WindingMode::Instantaneous, 0.3, 4, kLectureHallStyle});
  const PixelBox band = LayOutWinding(420, 260, 5, kLectureHallStyle).fieldBand;
  std::vector<TextBox> scale;
  for (const TextBox& box : canvas.textBoxes()) {
    if (box.right < band.left && box.bottom > band.top - 2 && box.top < band.bottom + 2)
      scale.push_back(box);
  }
  ASSERT_FALSE(scale.empty());
  for (std::size_t i = 0; i < scale.size(); ++i) {
    for (std::size_t j = i + 1; j < scale.size(); ++j) {
      EXPECT_TRUE(scale[i].bottom < scale[j].top || scale[j].bottom < scale[i].top)
          << scale[i].text << " / " << scale[j].text;
    }
  }
}

}  // namespace
}  // namespace skin::test
