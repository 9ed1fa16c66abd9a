#include "picture/section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/translatable.h"
#include "picture/color_scale.h"
#include "picture/frame_views.h"
#include "picture/scene.h"

namespace skin {
namespace {

// The picture: a caption line on top, the shapes' names below them, the
// colour bar on the right.
constexpr int kMargin = 8;
constexpr int kCaptionHeight = 22;
constexpr int kNameHeight = 20;
constexpr int kBarAreaWidth = 64;
constexpr int kBarWidth = 14;
constexpr int kBarInset = 6;  // from the bar area's left edge to the bar
constexpr int kShapeGap = 8;  // at least, between a shape and its cell's edges
constexpr int kTickLength = 3;
constexpr int kLabelGap = 3;
constexpr int kHalfTextHeight = 6;
constexpr int kLabelHeight = 2 * kHalfTextHeight + 1;  // a line of the program's font

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::Picture";

struct BarLabel {
  double value;
  const char* text;
};
constexpr BarLabel kDivergingLabels[] = {
    {1, "1"}, {0.5, "0,5"}, {0, "0"}, {-0.5, "-0,5"}, {-1, "-1"}};
constexpr BarLabel kSequentialLabels[] = {
    {1, "1"}, {0.75, "0,75"}, {0.5, "0,5"}, {0.25, "0,25"}, {0, "0"}};

// The map's values at the profile's radii, for the slab and for the wire.
struct RadialValues {
  std::vector<double> plane;
  std::vector<double> cylinder;
};

RadialValues ValuesOf(const SectionContent& content) {
  RadialValues values;
  if (content.mode == SectionMode::Instantaneous) {
    for (const ProfileSample& at : content.profile->At(content.modelTime)) {
      values.plane.push_back(at.plane);
      values.cylinder.push_back(at.cylinder);
    }
    return values;
  }
  const bool loss = content.mode == SectionMode::Loss;
  for (const AmplitudeSample& at : content.profile->Amplitudes()) {
    values.plane.push_back(loss ? at.plane * at.plane : at.plane);
    values.cylinder.push_back(loss ? at.cylinder * at.cylinder : at.cylinder);
  }
  return values;
}

// The value at r/R = rr (0 to 1) between the two nearest radii.
double Interpolate(const std::vector<double>& values, double rr) {
  const double position = rr * static_cast<double>(values.size() - 1);
  const std::size_t below = std::min(static_cast<std::size_t>(position), values.size() - 2);
  const double share = position - static_cast<double>(below);
  return values[below] + (values[below + 1] - values[below]) * share;
}

// Every pixel's centre at its distance from the centre line of the strip.
void DrawStrip(Canvas& canvas, const PixelBlock& box, const std::vector<double>& values,
               const ColorTable& colors) {
  const double half = box.width / 2.0;
  std::vector<Rgb> pixels(static_cast<std::size_t>(box.width) * box.height);
  for (int x = 0; x < box.width; ++x) {
    const double rr = std::min(std::fabs(x + 0.5 - half) / half, 1.0);
    pixels[x] = colors(Interpolate(values, rr));
  }
  for (int y = 1; y < box.height; ++y) {
    std::copy_n(pixels.begin(), box.width,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * box.width);
  }
  canvas.colorMap(box.x, box.y, box.width, box.height, pixels);
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(1);
  for (const int x : {box.x, box.x + box.width - 1}) {
    canvas.moveTo(x, box.y);
    canvas.lineTo(x, box.y + box.height - 1);
  }
}

// Every pixel whose centre lies inside the circle takes the value at its
// distance from the centre; the corners keep the background. The four
// quadrants mirror each other exactly, so one of them is computed.
void DrawDisc(Canvas& canvas, const PixelBlock& box, const std::vector<double>& values,
              const ColorTable& colors, Rgb background) {
  const int side = box.width;
  const double half = side / 2.0;
  std::vector<double> squares(side);  // ((x + 0.5 - R) / R)^2, the same down a column
  for (int x = 0; x < side; ++x) {
    const double offset = (x + 0.5 - half) / half;
    squares[x] = offset * offset;
  }
  std::vector<Rgb> pixels(static_cast<std::size_t>(side) * side, background);
  const auto row = [&](int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * side; };
  for (int y = 0; y < (side + 1) / 2; ++y) {
    Rgb* upper = row(y);
    Rgb* lower = row(side - 1 - y);
    for (int x = 0; x < (side + 1) / 2; ++x) {
      const double squared = squares[x] + squares[y];
      if (squared > 1) continue;
      const Rgb color = colors(Interpolate(values, std::sqrt(squared)));
      upper[x] = upper[side - 1 - x] = lower[x] = lower[side - 1 - x] = color;
    }
  }
  canvas.colorMap(box.x, box.y, box.width, box.height, pixels);
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(1);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.ellipse(box.x, box.y, box.x + box.width - 1, box.y + box.height - 1);
  canvas.setBrushStyle(BrushStyle::Solid);
}

std::string Caption(const SectionContent& content, const TextLocale& locale) {
  switch (content.mode) {
    case SectionMode::Instantaneous:
      return "Jz/Jmax:  " + TimeReadout(content.modelTime, content.frame, locale);
    case SectionMode::Amplitude:
      return locale.text(
          kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "|J|/|J(R)|: амплитуда плотности тока"));
    case SectionMode::Loss:
      return locale.text(kContext,
                         SKIN_TRANSLATE_NOOP("skin::Picture", "|J|²/|J(R)|²: плотность потерь"));
  }
  return {};
}

}  // namespace

ColorScale ColorScaleOf(SectionMode mode) {
  return mode == SectionMode::Instantaneous ? ColorScale::Diverging : ColorScale::Sequential;
}

const ColorTable& ColorTableOf(ColorScale scale) {
  static const ColorTable diverging(ColorScale::Diverging);
  static const ColorTable sequential(ColorScale::Sequential);
  return scale == ColorScale::Diverging ? diverging : sequential;
}

void DrawColorBar(Canvas& canvas, const PixelBlock& bar, ColorScale scale, const TextLocale& locale,
                  const PictureStyle& style) {
  if (bar.width <= 0 || bar.height <= 1) return;
  const ScaleRange range = RangeOf(scale);
  std::vector<Rgb> pixels(static_cast<std::size_t>(bar.width) * bar.height);
  for (int y = 0; y < bar.height; ++y) {
    const double value = range.high - (range.high - range.low) * (y + 0.5) / bar.height;
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * bar.width, bar.width,
                ScaleColor(scale, value));
  }
  canvas.colorMap(bar.x, bar.y, bar.width, bar.height, pixels);
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(1);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.rectangle(bar.x, bar.y, bar.x + bar.width - 1, bar.y + bar.height - 1);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(kLight3D);
  const int right = bar.x + bar.width - 1;
  const int labelHeight = style.measuredLabels ? canvas.textHeight() : kLabelHeight;
  const std::span<const BarLabel> labels = scale == ColorScale::Diverging
                                               ? std::span<const BarLabel>(kDivergingLabels)
                                               : std::span<const BarLabel>(kSequentialLabels);
  // On a short bar every second label, or only the ends, or the top one, so
  // that no two labels overlap.
  const double spacing = (bar.height - 1) / static_cast<double>(labels.size() - 1);
  std::size_t step = 1;
  while (step < labels.size() - 1 && spacing * static_cast<double>(step) < labelHeight) step *= 2;
  if (spacing * static_cast<double>(step) < labelHeight) step = labels.size();
  for (std::size_t k = 0; k < labels.size(); k += step) {
    const BarLabel& label = labels[k];
    const int y = bar.y + RoundHalfEven((range.high - label.value) / (range.high - range.low) *
                                        (bar.height - 1));
    canvas.moveTo(right, y);
    canvas.lineTo(right + kTickLength, y);
    const int x = right + kTickLength + kLabelGap;
    DrawLabel(canvas, style, x, y - kHalfTextHeight, {double(x), double(y)},
              {HorizontalAlign::Left, VerticalAlign::Middle}, locale.number(label.text));
  }
}

SectionLayout LayOutSection(int width, int height, Geometry conductor, const PictureStyle& style) {
  SectionLayout layout;
  const int left = kMargin;
  const int top = GrownLength(kCaptionHeight, style);
  const int barArea = GrownLength(kBarAreaWidth, style);
  const int areaWidth = std::max(0, width - barArea - left);
  const int areaHeight = std::max(0, height - GrownLength(kNameHeight, style) - top);
  const bool both = ShowsFlat(conductor) && ShowsCylinder(conductor);
  const int cellWidth = both ? areaWidth / 2 : areaWidth;
  const int side = std::max(0, std::min(cellWidth - 2 * kShapeGap, areaHeight));
  const int inset = (cellWidth - side) / 2;
  if (ShowsFlat(conductor)) layout.strip = {left + inset, top, side, areaHeight};
  if (ShowsCylinder(conductor)) {
    layout.disc = {left + (both ? cellWidth : 0) + inset, top + (areaHeight - side) / 2, side,
                   side};
  }
  layout.bar = {width - barArea + kBarInset, top, GrownLength(kBarWidth, style), areaHeight};
  return layout;
}

void DrawSection(Canvas& canvas, int width, int height, const SectionContent& content,
                 const TextLocale& locale) {
  const PictureStyle& style = content.style;
  canvas.setTextSize(style.textSize);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(style.background);
  canvas.setPenColor(style.background);
  canvas.setPenWidth(1);
  canvas.rectangle(0, 0, width - 1, height - 1);

  const SectionLayout layout = LayOutSection(width, height, content.conductor, style);
  const ColorScale scale = ColorScaleOf(content.mode);
  if (!content.profile || content.profile->size() < 2) {
    canvas.textOut(kMargin, layout.bar.y, content.message);
  } else {
    canvas.textOut(kMargin, kMargin / 2, Caption(content, locale));
    const RadialValues values = ValuesOf(content);
    const ColorTable& colors = ColorTableOf(scale);
    const int namesY = layout.bar.y + layout.bar.height + kLabelGap;
    const auto name = [&](const PixelBlock& shape, std::string_view text) {
      canvas.setPenColor(kBlack);
      canvas.text({shape.x + shape.width / 2.0, static_cast<double>(namesY)}, text,
                  {HorizontalAlign::Center, VerticalAlign::Top});
    };
    if (layout.strip.width > 1 && layout.strip.height > 0) {
      DrawStrip(canvas, layout.strip, values.plane, colors);
      name(layout.strip, locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "плоский")));
    }
    if (layout.disc.width > 1) {
      DrawDisc(canvas, layout.disc, values.cylinder, colors, style.background);
      name(layout.disc,
           locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "цилиндрический")));
    }
  }
  DrawColorBar(canvas, layout.bar, scale, locale, style);
}

}  // namespace skin
