/*
 * Turns a value into a colour by linear interpolation between the fixed anchors of two scales.
 * ColorTable fills 1024 colours from this once, so that drawing a map looks each colour up instead
 * of interpolating it. RangeOf takes a scale's span from its first and last anchors, which rise in
 * order.
 */
#include "picture/color_scale.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace skin {
namespace {

struct Anchor {
  double value;
  Rgb color;
};

// After the diverging red-blue and the sequential reds scales of cartography,
// which stay readable in grey and to the colour-blind, with a pure white middle.
constexpr Anchor kDiverging[] = {{-1, {33, 102, 172}},
                                 {-0.5, {146, 197, 222}},
                                 {0, {255, 255, 255}},
                                 {0.5, {244, 165, 130}},
                                 {1, {178, 24, 43}}};
constexpr Anchor kSequential[] = {{0, {255, 255, 255}},
                                  {0.25, {252, 187, 161}},
                                  {0.5, {251, 106, 74}},
                                  {0.75, {203, 24, 29}},
                                  {1, {103, 0, 13}}};

std::span<const Anchor> AnchorsOf(ColorScale scale) {
  if (scale == ColorScale::Diverging) return kDiverging;
  return kSequential;
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double share) {
  // The channels are promoted to int, so a falling channel gives a negative step rather than
  // wrapping. lround rounds a half away from zero.
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

}  // namespace

ScaleRange RangeOf(ColorScale scale) {
  const std::span<const Anchor> anchors = AnchorsOf(scale);
  return {anchors.front().value, anchors.back().value};
}

Rgb ScaleColor(ColorScale scale, double value) {
  const std::span<const Anchor> anchors = AnchorsOf(scale);
  // The negated test also sends NaN to the low end's colour, as well as values at or below the
  // first anchor.
  if (!(value > anchors.front().value)) return anchors.front().color;
  for (std::size_t k = 1; k < anchors.size(); ++k) {
    const Anchor& low = anchors[k - 1];
    const Anchor& high = anchors[k];
    // For example, Diverging at 0.25 falls in (0, 0.5] with share 0.5 and gives the colour {250,
    // 210, 193}.
    if (value <= high.value) {
      const double share = (value - low.value) / (high.value - low.value);
      return {Mix(low.color.r, high.color.r, share), Mix(low.color.g, high.color.g, share),
              Mix(low.color.b, high.color.b, share)};
    }
  }
  // Reached only by values above the last anchor.
  return anchors.back().color;
}

ColorTable::ColorTable(ColorScale scale)
    : range_(RangeOf(scale)), entriesPerUnit_((kEntries - 1) / (range_.high - range_.low)) {
  for (int k = 0; k < kEntries; ++k) {
    // Entry k samples the value low + span·k/1023, so entries 0 and 1023 are exactly the end
    // anchors.
    colors_[k] = ScaleColor(scale, range_.low + (range_.high - range_.low) * k / (kEntries - 1));
  }
}

}  // namespace skin
