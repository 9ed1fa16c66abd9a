#pragma once

namespace skin {

// Which conductor the program shows: the geometry selector's items in their
// order, or Typed while the selector holds a text of its own, which shows
// both curves as the comparison does. The value is the selector's index, as
// the status panel prints it and a parameter file stores it (0 to 2).
enum class Geometry { Typed = -1, Flat, Cylinder, Comparison };

// Whether the flat conductor's curve is shown, whether the wire's.
constexpr bool ShowsFlat(Geometry geometry) { return geometry != Geometry::Cylinder; }
constexpr bool ShowsCylinder(Geometry geometry) { return geometry != Geometry::Flat; }

}  // namespace skin
