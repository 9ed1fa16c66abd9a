/*
 * Lays out and draws the parts of a plot on a canvas. A PlotAxis maps values to fractions of its
 * length, linearly or logarithmically. A PlotFrame joins two axes with a pixel area to turn data
 * into canvas points and back. The tick functions choose the values and labels that DrawPlotAxes
 * draws. DrawPlotAxes paints the area white, so curves and legends must come after it.
 */
#include "picture/plot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace skin {
namespace {

constexpr int kMajorTick = 4;
constexpr int kMinorTick = 2;
constexpr int kLabelGap = 6;
constexpr int kLegendLine = 24;
constexpr int kLegendGap = 6;
// Decades labelled with their decimal digits; the others as powers of ten.
constexpr int kLowestPlainDecade = -2;
constexpr int kHighestPlainDecade = 3;
// The least space between two unlabelled decade ticks, in pixels.
constexpr double kLeastTickSpacing = 4;
// Lets a tick at an end of the axis through despite rounding.
constexpr double kTickSlack = 1e-9;

// The point becomes a comma and a leading hyphen the minus sign U+2212: DecimalText(0.01, 2) gives
// "0,01", DecimalText(-2.5, 1) gives "−2,5".
std::string DecimalText(double value, int decimals) {
  std::array<char, 64> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  if (text.starts_with('-')) text.replace(0, 1, "\u2212");
  return text;
}

// -5 gives "10⁻⁵" and 12 gives "10¹²", each digit looked up in the table.
std::string SuperscriptPower(int power) {
  static constexpr std::array<const char*, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = power < 0 ? "⁻" : "";
  const std::string digits = std::to_string(std::abs(power));
  for (const char digit : digits) text += kDigits[digit - '0'];
  return "10" + text;
}

std::string DecadeLabel(int power) {
  // From -2 to 3 a power is written out, -2 as "0,01" and 3 as "1000"; 4 gives "10⁴".
  if (power < kLowestPlainDecade || power > kHighestPlainDecade) return SuperscriptPower(power);
  return DecimalText(std::pow(10.0, power), power < 0 ? -power : 0);
}

// The ranges the tick functions can show.
bool LinearRange(double min, double max) {
  return std::isfinite(min) && std::isfinite(max) && min < max && std::isfinite(max - min);
}
bool LogRange(double min, double max) {
  return std::isfinite(min) && std::isfinite(max) && min > 0 && min < max;
}

// Label every k-th decade, k = 1, 2, 5, 10, 20, 50, ...
int NextStride(int stride) {
  // 20 has power 10 and leading digit 2, so the next stride is 5 × 10 = 50; 5 gives 10.
  const int leading = stride;
  int power = 1;
  while (power * 10 <= leading) power *= 10;
  const int digit = leading / power;
  return (digit == 1 ? 2 : digit == 2 ? 5 : 10) * power;
}

bool Within(double value, double min, double max) {
  // The slack is relative to the ends: for 1 to 1000 a value of 1000.0000005 still counts as
  // inside.
  const double slack = kTickSlack * (std::fabs(min) + std::fabs(max));
  return value >= min - slack && value <= max + slack;
}

int Pixel(double coordinate) { return static_cast<int>(std::lround(coordinate)); }

// Liang and Barsky's clipping of the segment a-b to the box: the parameters
// t0 <= t1 in [0, 1] of the part inside, or nothing.
std::optional<std::array<double, 2>> ClipSegment(PointF a, PointF b, const PixelBox& box) {
  // For each edge, p is the rate at which the segment moves out across it and q its distance
  // inside. An edge it enters raises t0 and one it leaves lowers t1. From x = -10 to 10 against a
  // left edge at 0, p = -20 and q = -10, so t0 = 0,5.
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - box.left, box.right - a.x, a.y - box.top,
                                   box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: wholly outside when q is negative, else unbounded by it.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::array<double, 2>{t0, t1};
}

PointF Along(PointF a, PointF b, double t) {
  // Exact ends let DrawPlotCurve see that one segment starts where the one before it ended and
  // join them.
  if (t == 0) return a;
  if (t == 1) return b;
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// ln(a/b) for positive a and b, also where a/b is beyond the double range
// (an axis from 1e-300 to 1e45).
double LogOfRatio(double a, double b) {
  // From 1e-300 to 1e45 the quotient overflows, and the difference of logarithms avoids it.
  const double ratio = a / b;
  if (std::isfinite(ratio) && ratio > 0) return std::log(ratio);
  return std::log(a) - std::log(b);
}

bool Finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void UsePen(Canvas& canvas, const PlotPen& pen) {
  canvas.setPenColor(pen.color);
  canvas.setPenWidth(pen.width);
  canvas.setPenStyle(pen.style);
}

void RestorePen(Canvas& canvas) {
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(1);
  canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace

double PlotAxis::fraction(double value) const {
  if (scale == AxisScale::Linear) return (value - min) / (max - min);
  // A non-positive or NaN value has no place on a log axis; the NaN becomes a gap in
  // DrawPlotCurve.
  if (!(value > 0)) return std::numeric_limits<double>::quiet_NaN();
  // On an axis from 1 to 1000 the value 10 lies at ln 10 / ln 1000 = 1/3.
  return LogOfRatio(value, min) / LogOfRatio(max, min);
}

double PlotAxis::valueAt(double fraction) const {
  if (scale == AxisScale::Linear) return min + fraction * (max - min);
  const double span = max / min;
  if (std::isfinite(span)) return min * std::pow(span, fraction);
  return std::exp(std::log(min) + fraction * LogOfRatio(max, min));
}

PointF PlotFrame::toCanvas(PointF data) const {
  // Canvas y grows downward, so the fraction is measured up from the bottom.
  return {area.left + x.fraction(data.x) * (area.right - area.left),
          area.bottom - y.fraction(data.y) * (area.bottom - area.top)};
}

double PlotFrame::xAt(double canvasX) const {
  return x.valueAt((canvasX - area.left) / (area.right - area.left));
}

std::vector<PlotTick> DecadeTicks(double min, double max) {
  std::vector<PlotTick> ticks;
  if (!LogRange(min, max)) return ticks;
  // From 0,5 to 2000 the powers run from ceil(-0,301) = 0 to floor(3,301) = 3; the slack keeps an
  // end decade whose logarithm rounds just past it.
  const int first = static_cast<int>(std::ceil(std::log10(min) - kTickSlack));
  const int last = static_cast<int>(std::floor(std::log10(max) + kTickSlack));
  for (int power = first; power <= last; ++power) {
    ticks.push_back({std::pow(10.0, power), DecadeLabel(power)});
  }
  return ticks;
}

std::vector<PlotTick> LogMinorTicks(double min, double max) {
  std::vector<PlotTick> ticks;
  if (!LogRange(min, max)) return ticks;
  // The decades around each end are walked whole, and Within keeps the multiples 2 to 9 that lie
  // inside.
  const int first = static_cast<int>(std::floor(std::log10(min)));
  const int last = static_cast<int>(std::ceil(std::log10(max)));
  for (int power = first; power <= last; ++power) {
    for (int multiple = 2; multiple <= 9; ++multiple) {
      const double value = multiple * std::pow(10.0, power);
      if (Within(value, min, max)) ticks.push_back({value, {}});
    }
  }
  return ticks;
}

std::vector<PlotTick> LogTicks(double min, double max) {
  // Decades come first and minor ticks after, so the list is not in order of value.
  std::vector<PlotTick> ticks = DecadeTicks(min, max);
  const std::vector<PlotTick> minor = LogMinorTicks(min, max);
  ticks.insert(ticks.end(), minor.begin(), minor.end());
  return ticks;
}

std::vector<PlotTick> LinearTicks(double min, double max) {
  constexpr int kFewestTicks = 4;
  // Beyond this many, rounding has made the steps meaningless.
  constexpr long long kMostTicks = 100;
  if (!LinearRange(min, max)) return {};
  // Start from the power of ten at most a quarter of the width, then take 5 or 2 times it if that
  // still gives four ticks. For 0 to 7 the step 1 grows to 2, since 5 gives only 0 and 5: ticks 0,
  // 2, 4, 6.
  const int decade = static_cast<int>(std::floor(std::log10((max - min) / kFewestTicks)));
  double step = std::pow(10.0, decade);
  if (!(step > 0) || !std::isfinite(min / step) || !std::isfinite(max / step)) return {};
  int decimals = std::max(0, -decade);
  for (const int multiple : {5, 2}) {
    const double wider = multiple * std::pow(10.0, decade);
    if (std::floor(max / wider + kTickSlack) - std::ceil(min / wider - kTickSlack) + 1 >=
        kFewestTicks) {
      step = wider;
      break;
    }
  }
  std::vector<PlotTick> ticks;
  const long long first = std::llround(std::ceil(min / step - kTickSlack));
  const long long last = std::llround(std::floor(max / step + kTickSlack));
  if (last - first >= kMostTicks) return ticks;
  for (long long i = first; i <= last; ++i) {
    // Each value is its index times the step, so rounding does not accumulate along the axis.
    const double value = static_cast<double>(i) * step;
    ticks.push_back({value, DecimalText(value, decimals)});
  }
  return ticks;
}

std::vector<PlotTick> DecadeTicks(double min, double max, LabelRoom room) {
  std::vector<PlotTick> ticks = DecadeTicks(min, max);
  if (ticks.size() < 2) return ticks;
  const double grown = static_cast<double>(room.textSize) / kCanvasTextSize;
  // Stacked labels need a row each; labels side by side need the widest estimated label and a gap,
  // both grown with the text size.
  double need = kPlotTextRow * grown;
  if (room.flow == LabelFlow::SideBySide) {
    double widest = 0;
    for (const PlotTick& tick : ticks) widest = std::max(widest, PlotLabelWidth(tick.label));
    need = widest * grown + kPlotLabelGap;
  }
  // The stride goes 1, 2, 5, 10, ... until one stride of decades holds a label or it reaches the
  // number of decades: at 20 pixels a decade and 30 needed, it is 2.
  const double decadePixels = room.length / (std::log10(max) - std::log10(min));
  int stride = 1;
  while (stride * decadePixels < need && stride < static_cast<int>(ticks.size()))
    stride = NextStride(stride);
  if (stride == 1) return ticks;
  // Unlabelled ticks between the labels, at the finest step that divides
  // the stride and leaves them apart.
  int step = 1;
  // The step follows the stride's sequence, so at worst it equals the stride. In the example, step
  // 1 keeps every decade 20 pixels apart, and the odd ones lose their labels.
  while (step < stride && (stride % step != 0 || step * decadePixels < kLeastTickSpacing))
    step = NextStride(step);
  std::vector<PlotTick> thinned;
  for (PlotTick& tick : ticks) {
    // Powers off the step are dropped; those off the stride keep a tick without a label.
    const int power = static_cast<int>(std::lround(std::log10(tick.value)));
    if (power % step != 0) continue;
    if (power % stride != 0) tick.label.clear();
    thinned.push_back(std::move(tick));
  }
  return thinned;
}

std::vector<PlotTick> LogTicks(double min, double max, LabelRoom room) {
  std::vector<PlotTick> ticks = DecadeTicks(min, max, room);
  // Minor ticks join only when thinning cleared no decade's label.
  if (std::any_of(ticks.begin(), ticks.end(),
                  [](const PlotTick& tick) { return tick.label.empty(); }))
    return ticks;
  const std::vector<PlotTick> minor = LogMinorTicks(min, max);
  ticks.insert(ticks.end(), minor.begin(), minor.end());
  return ticks;
}

double PlotLabelWidth(std::string_view label) {
  // Each byte that does not continue a UTF-8 sequence starts a character, so "10⁻⁵" counts as
  // four.
  const auto glyphs = std::count_if(label.begin(), label.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(glyphs) * kPlotGlyphWidth;
}

void DrawPlotAxes(Canvas& canvas, const PlotFrame& frame, const PlotAxes& axes,
                  const TextLocale& locale) {
  const PixelBox& a = frame.area;
  const int row = PlotTextRow(axes.style);
  canvas.setTextSize(axes.style.textSize);
  canvas.setPenStyle(PenStyle::Solid);
  canvas.setPenWidth(1);
  // The white fill covers anything drawn inside the area before.
  canvas.setPenColor(kWhite);
  canvas.setBrushColor(kWhite);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.rectangle(a.left, a.top, a.right, a.bottom);

  canvas.setPenColor(kGridColor);
  // Grid lines go only at labelled ticks, under the frame drawn next.
  for (const PlotTick& tick : axes.xTicks) {
    if (tick.label.empty() || !Within(tick.value, frame.x.min, frame.x.max)) continue;
    const int x = Pixel(frame.toCanvas({tick.value, frame.y.min}).x);
    canvas.moveTo(x, a.top);
    canvas.lineTo(x, a.bottom);
  }
  for (const PlotTick& tick : axes.yTicks) {
    if (tick.label.empty() || !Within(tick.value, frame.y.min, frame.y.max)) continue;
    const int y = Pixel(frame.toCanvas({frame.x.min, tick.value}).y);
    canvas.moveTo(a.left, y);
    canvas.lineTo(a.right, y);
  }

  canvas.setPenColor(kBlack);
  canvas.setPenWidth(axes.style.lineWidth);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.rectangle(a.left, a.top, a.right, a.bottom);

  // Only ticks inside the range are drawn, four pixels long when labelled and two when not.
  const auto along = [&](const std::vector<PlotTick>& ticks, const PlotAxis& axis, auto draw) {
    for (const PlotTick& tick : ticks) {
      if (Within(tick.value, axis.min, axis.max)) {
        draw(tick, tick.label.empty() ? kMinorTick : kMajorTick);
      }
    }
  };
  // Measured, a label that would overlap one placed before it is left out:
  // the ends of two axes meet at a corner.
  std::vector<std::array<double, 4>> placed;
  // A box lies half its size from the anchor per step of the alignment's enumerator; boxes that
  // only touch are not overlapping.
  const auto label = [&](double x, double y, const PlotTick& tick, TextAlign align) {
    if (tick.label.empty()) return;
    const std::string text = locale.number(tick.label);
    if (axes.style.measuredLabels) {
      const double width = canvas.textWidth(text);
      const double height = canvas.textHeight();
      const double left = x - width * (static_cast<int>(align.horizontal) / 2.0);
      const double top = y - height * (static_cast<int>(align.vertical) / 2.0);
      const std::array<double, 4> box{left, top, left + width, top + height};
      for (const auto& other : placed) {
        if (box[0] < other[2] && other[0] < box[2] && box[1] < other[3] && other[1] < box[3]) {
          return;
        }
      }
      placed.push_back(box);
    }
    canvas.text({x, y}, text, align);
  };
  along(axes.xTicks, frame.x, [&](const PlotTick& tick, int length) {
    const int x = Pixel(frame.toCanvas({tick.value, frame.y.min}).x);
    canvas.moveTo(x, a.bottom);
    canvas.lineTo(x, a.bottom + length);
    label(x, a.bottom + kLabelGap, tick, {HorizontalAlign::Center, VerticalAlign::Top});
  });
  along(axes.yTicks, frame.y, [&](const PlotTick& tick, int length) {
    const int y = Pixel(frame.toCanvas({frame.x.min, tick.value}).y);
    canvas.moveTo(a.left - length, y);
    canvas.lineTo(a.left, y);
    label(a.left - kLabelGap, y, tick, {HorizontalAlign::Right, VerticalAlign::Middle});
  });
  // The top ticks use the x axis's mapping, so their values are x data.
  along(axes.topTicks, frame.x, [&](const PlotTick& tick, int length) {
    const int x = Pixel(frame.toCanvas({tick.value, frame.y.min}).x);
    canvas.moveTo(x, a.top - length);
    canvas.lineTo(x, a.top);
    label(x, a.top - kLabelGap, tick, {HorizontalAlign::Center, VerticalAlign::Bottom});
  });

  canvas.setPenWidth(1);
  // With labels above, the y and top titles rise a row over them; the x title sits a row below the
  // bottom labels.
  const double titleRow = a.top - kLabelGap - (axes.topTicks.empty() ? 0 : row);
  canvas.text({static_cast<double>(a.right), static_cast<double>(a.bottom + kLabelGap + row)},
              axes.xTitle, {HorizontalAlign::Right, VerticalAlign::Top});
  canvas.text({static_cast<double>(a.left), titleRow}, axes.yTitle,
              {HorizontalAlign::Left, VerticalAlign::Bottom});
  canvas.text({static_cast<double>(a.right), titleRow}, axes.topTitle,
              {HorizontalAlign::Right, VerticalAlign::Bottom});
}

void DrawPlotCurve(Canvas& canvas, const PlotFrame& frame, std::span<const PointF> data,
                   const PlotPen& pen) {
  UsePen(canvas, pen);
  std::vector<PointF> run;
  const auto flush = [&] {
    if (run.size() >= 2) canvas.polyline(run);
    run.clear();
  };
  std::optional<PointF> previous;
  for (const PointF& point : data) {
    const PointF current = frame.toCanvas(point);
    // A point with no finite canvas place, such as a non-positive value on a log axis, breaks the
    // curve on both sides.
    if (!Finite(current)) {
      flush();
      previous.reset();
      continue;
    }
    if (previous) {
      if (const auto clipped = ClipSegment(*previous, current, frame.area)) {
        const PointF start = Along(*previous, current, (*clipped)[0]);
        // A part that starts elsewhere than the run's end has entered the area anew and begins its
        // own polyline.
        if (run.empty() || !(run.back() == start)) {
          flush();
          run.push_back(start);
        }
        run.push_back(Along(*previous, current, (*clipped)[1]));
        // The segment leaves the area here, so the run ends.
        if ((*clipped)[1] < 1) flush();
      } else {
        flush();
      }
    }
    previous = current;
  }
  flush();
  // The pen is left black, one pixel wide and solid.
  RestorePen(canvas);
}

namespace {

// The line is kLegendLine pixels at the normal row, grown in proportion to `row`.
double LegendLineLength(int row) { return kLegendLine * static_cast<double>(row) / kPlotTextRow; }

}  // namespace

void DrawPlotLegend(Canvas& canvas, PointF topLeft, std::span<const LegendEntry> entries, int row) {
  const double line = LegendLineLength(row);
  // Entries are centred on rows, starting half a row below topLeft.
  double y = topLeft.y + row / 2.0;
  for (const LegendEntry& entry : entries) {
    UsePen(canvas, entry.pen);
    const std::array<PointF, 2> sample = {PointF{topLeft.x, y}, PointF{topLeft.x + line, y}};
    canvas.polyline(sample);
    RestorePen(canvas);
    canvas.text({topLeft.x + line + kLegendGap, y}, entry.label,
                {HorizontalAlign::Left, VerticalAlign::Middle});
    y += row;
  }
}

double PlotLegendWidth(const Canvas& canvas, std::span<const LegendEntry> entries, int row) {
  int widest = 0;
  for (const LegendEntry& entry : entries) widest = std::max(widest, canvas.textWidth(entry.label));
  return LegendLineLength(row) + kLegendGap + widest;
}

}  // namespace skin
