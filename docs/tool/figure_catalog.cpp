#include "docs/tool/figure_catalog.h"

#include <QHash>

#include "docs/tool/field_figures.h"
#include "docs/tool/impedance_figures.h"
#include "docs/tool/program_picture.h"
#include "docs/tool/sketch_figures.h"
#include "docs/tool/tube_figures.h"
#include "docs/tool/winding_figures.h"
#include "docs/tool/window_figure.h"

namespace skin::docs {
namespace {

using WindowDrawing = void (*)(QPainter&, const QRectF&, double, InterfaceLanguage);

// A window's figure in the Russian interface, and in the English one for the
// English user guide.
template <WindowDrawing draw>
void InRussian(QPainter& painter, const QRectF& rect, double pt) {
  draw(painter, rect, pt, InterfaceLanguage::Russian);
}
template <WindowDrawing draw>
void InEnglish(QPainter& painter, const QRectF& rect, double pt) {
  draw(painter, rect, pt, InterfaceLanguage::English);
}

// Widths fit the text column of the pages (170 mm, about 480 points). The
// build draws the figures named here, one to a line, and no others.
const QHash<QString, Figure>& Catalog() {
  static const QHash<QString, Figure> catalog = {
      {QStringLiteral("slab_geometry"), {{300, 200}, DrawSlabGeometry}},
      {QStringLiteral("wire_geometry"), {{330, 190}, DrawWireGeometry}},
      {QStringLiteral("slab_profiles"), {{470, 200}, DrawSlabProfiles}},
      {QStringLiteral("wire_profiles"), {{470, 200}, DrawWireProfiles}},
      {QStringLiteral("slab_envelopes"), {{400, 236}, DrawSlabEnvelopes}},
      {QStringLiteral("envelopes"), {{470, 254}, DrawEnvelopes}},
      {QStringLiteral("slab_impedance"), {{400, 270}, DrawSlabImpedance}},
      {QStringLiteral("wire_impedance"), {{400, 270}, DrawWireImpedance}},
      {QStringLiteral("impedance_comparison"), {{400, 250}, DrawImpedanceComparison}},
      {QStringLiteral("kelvin_functions"), {{380, 230}, DrawKelvinFunctions}},
      {QStringLiteral("skin_depth_chart"), {{440, 300}, DrawSkinDepthChart}},
      {QStringLiteral("main_window"), {{470, 222}, InRussian<DrawMainWindow>}},
      {QStringLiteral("main_window_en"), {{470, 222}, InEnglish<DrawMainWindow>}},
      {QStringLiteral("main_window_views"), {{470, 313}, InRussian<DrawMainWindowViews>}},
      {QStringLiteral("main_window_views_en"), {{470, 313}, InEnglish<DrawMainWindowViews>}},
      {QStringLiteral("frequency_window"), {{440, 302}, InRussian<DrawFrequencyWindow>}},
      {QStringLiteral("frequency_window_en"), {{440, 302}, InEnglish<DrawFrequencyWindow>}},
      {QStringLiteral("section_window"), {{260, 260}, InRussian<DrawSectionWindow>}},
      {QStringLiteral("section_window_en"), {{260, 260}, InEnglish<DrawSectionWindow>}},
      {QStringLiteral("flat_frames"), {{470, 240}, DrawFlatAnimationFrames}},
      {QStringLiteral("comparison_frames"), {{470, 240}, DrawComparisonAnimationFrames}},
      {QStringLiteral("winding_factor"), {{440, 280}, DrawWindingFactor}},
      {QStringLiteral("winding_layers"), {{470, 300}, DrawWindingLayersFigure}},
      {QStringLiteral("tube_sections"), {{470, 230}, DrawTubeSections}},
      {QStringLiteral("tube_profiles"), {{470, 200}, DrawTubeProfiles}},
      {QStringLiteral("tube_response"), {{440, 280}, DrawTubeResponseFigure}},
  };
  return catalog;
}

}  // namespace

const Figure* FindFigure(const QString& name) {
  const auto found = Catalog().find(name);
  return found == Catalog().end() ? nullptr : &found.value();
}

}  // namespace skin::docs
