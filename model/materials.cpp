#include "model/materials.h"

#include <array>

#include "model/model_error.h"
#include "model/number_text.h"
#include "model/translatable.h"

namespace skin {
namespace {

// Steel's permeability depends on the field and falls steeply with frequency
// from the kilohertz range on: mu = 100, a weak-field value at low
// frequencies, is not defensible above about 10 kHz.
constexpr double kSteelPermeabilityUpTo = 1e4;

// Conductivities from the resistivities of the sources: sigma = 1/rho, and
// 100 % IACS = 58.0 MS/m for the alloys the standard rates in per cent.
constexpr std::array kMaterials{
    Material{
        SKIN_TRANSLATE_NOOP("skin::Materials", "Медь (отожжённая, 100 % IACS)"), "5,80E+7", "1",
        SKIN_TRANSLATE_NOOP(
            "skin::Materials",
            "Международный стандарт отожжённой меди (IACS): 100 % IACS = 58,0 МСм/м (IEC 60028)"),
        ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Алюминий (электротехнический, 61 % IACS)"),
             "3,54E+7", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials",
                                 "61 % IACS (электротехнический алюминий, сплав 1350)"),
             ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Серебро"), "6,30E+7", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials",
                                 "ρ ≈ 1,59·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)"),
             ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Золото"), "4,10E+7", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials",
                                 "ρ ≈ 2,44·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)"),
             ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Латунь"), "1,6E+7", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials", "≈ 28 % IACS"), ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Бронза фосфористая"), "8,7E+6", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials", "≈ 15 % IACS"), ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Сталь малоуглеродистая"), "6,99E+6", "100",
             SKIN_TRANSLATE_NOOP("skin::Materials", "ρ ≈ 1,43·10⁻⁷ Ом·м (AISI 1010)"),
             SKIN_TRANSLATE_NOOP(
                 "skin::Materials",
                 "μ = 100 — учебное значение для слабого поля: магнитная проницаемость стали "
                 "зависит от поля и падает с ростом частоты"),
             kSteelPermeabilityUpTo},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Сталь нержавеющая (аустенитная)"), "1,45E+6",
             "1", SKIN_TRANSLATE_NOOP("skin::Materials", "ρ ≈ 6,9·10⁻⁷ Ом·м (AISI 304)"), ""},
    Material{SKIN_TRANSLATE_NOOP("skin::Materials", "Нихром"), "9,09E+5", "1",
             SKIN_TRANSLATE_NOOP("skin::Materials", "ρ ≈ 1,10·10⁻⁶ Ом·м (сплав Х20Н80)"), ""},
};

std::optional<long double> ValueOf(std::string_view text) {
  try {
    return ReadNumber(text);
  } catch (const ModelError&) {
    return std::nullopt;
  }
}

}  // namespace

std::span<const Material> Materials() { return kMaterials; }

std::optional<std::size_t> MatchingMaterial(std::string_view conductivity,
                                            std::string_view permeability) {
  const std::optional<long double> sigma = ValueOf(conductivity);
  const std::optional<long double> mu = ValueOf(permeability);
  if (!sigma || !mu) return std::nullopt;
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    if (ReadNumber(kMaterials[i].conductivity) == *sigma &&
        ReadNumber(kMaterials[i].permeability) == *mu) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace skin
