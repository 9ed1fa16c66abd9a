#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace skin {

// A conductor whose conductivity and permeability the window can fill in:
// typical values at 20 °C, written as the input fields hold them. All texts
// are UTF-8; the name, the source and the remark are Russian, as the program
// shows them, and marked for translation under kMaterialsContext (each view
// ends at the end of its literal, so its data() is a C string).
struct Material {
  std::string_view name;          // the menu item's caption
  std::string_view conductivity;  // sigma, S/m
  std::string_view permeability;  // relative permeability mu_r
  std::string_view source;        // where the values come from
  std::string_view remark;        // what a student should know besides; mostly empty
  // The highest frequency, Hz, up to which a constant permeability describes
  // the material; tables and charts of the skin depth stop there.
  double constantPermeabilityUpTo = std::numeric_limits<double>::infinity();
};

inline constexpr char kMaterialsContext[] = "skin::Materials";

// The presets, in the order of the «Материал» menu.
std::span<const Material> Materials();

// The index of the preset whose conductivity and permeability read (as
// ReadNumber reads them) as the same numbers as the two texts, so that
// "5,8E+7" and "58000000" both name copper; nothing when no preset matches or
// a text is no number.
std::optional<std::size_t> MatchingMaterial(std::string_view conductivity,
                                            std::string_view permeability);

}  // namespace skin
