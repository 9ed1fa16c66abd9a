#include "docs/tool/window_figure.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "model/compute_parameters.h"
#include "run/run_controller.h"
#include "ui/frequency_window.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_window.h"

namespace skin::docs {
namespace {

// Frames shown: an eighth of a period after the start (48 frames a period),
// and for the views frame 10 (omega t = 75 degrees), where the curves stand
// apart from their envelopes.
constexpr int kShownFrame = 6;
constexpr int kViewsFrame = 10;

// The frequency window at a size whose text stays legible in the column, and
// the readout moved this many steps of the arrow key right of the operating
// point.
constexpr QSize kFrequencyWindowSize{640, 440};
constexpr int kReadoutSteps = 12;

// The main window with the views made taller, so that the envelope stands
// clear of the legend.
constexpr QSize kViewsWindowSize{900, 600};

template <typename T>
T* Child(QWidget& window, const char* name) {
  return window.findChild<T*>(QLatin1String(name));
}

// Every window of a figure starts as at the program's first run: no view,
// mode, range or folder left by the figure drawn before it. The language is
// chosen as «Вид › Язык» chooses it, and speaks while the result lives.
InterfaceTranslation FirstRun(InterfaceLanguage language) {
  QSettings().clear();
  RememberLanguage(language);
  return InterfaceTranslation(StartLanguage());
}

// A run with the default inputs in the geometry `conductor`, paused at
// frame `frame`, through the window's inputs and run.
void PausedRun(MainWindow& window, Geometry conductor, int frame) {
  window.inputs().setGeometry(conductor);
  window.run().showPausedAt(window.inputs().texts(), frame);
  QCoreApplication::processEvents();
}

void PressKey(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
}

// Paints the window as large as fits, centred in `rect`, and leaves the
// painter in the window's pixels for marks drawn over it; gives the scale.
double PaintWindow(QPainter& painter, const QRectF& rect, QWidget& window) {
  const double scale = std::min(rect.width() / window.width(), rect.height() / window.height());
  painter.translate(rect.center() - QPointF(window.width(), window.height()) * scale / 2);
  painter.scale(scale, scale);
  window.render(&painter);
  // Rendering the window leaves the painter clipped to its last widget.
  painter.setClipping(false);
  return scale;
}

// A red disc with a white number, the marker the user guide refers to; `pt`
// is the painter's units per point.
void Marker(QPainter& painter, const QPointF& centre, int number, double pt) {
  const double radius = 6.2 * pt;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 30, 30));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::white);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(7 * pt)));
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                   Qt::AlignCenter, QString::number(number));
}

enum class Side { InsideRight, OutsideRight, LeftEdge };

// The point of a widget of the window where its marker goes.
QPointF MarkerPoint(QWidget& window, const char* name, Side side) {
  const QWidget* widget = Child<QWidget>(window, name);
  const QRect box(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  const double y = box.center().y() + 0.5;
  switch (side) {
    case Side::InsideRight:
      return {box.right() - 10.0, y};
    case Side::OutsideRight:
      return {box.right() + 12.0, y};
    case Side::LeftEdge:
      break;
  }
  return {box.left() + 1.0, y};
}

}  // namespace

void DrawMainWindow(QPainter& painter, const QRectF& rect, double pt, InterfaceLanguage language) {
  const InterfaceTranslation translation = FirstRun(language);
  MainWindow window;
  window.show();
  PausedRun(window, Geometry::Comparison, kShownFrame);

  painter.save();
  const double scale = PaintWindow(painter, rect, window);
  painter.setRenderHint(QPainter::Antialiasing);
  const double markerPt = pt / scale;
  const QMenuBar* menu = window.menuBar();
  Marker(painter,
         QPointF(menu->actionGeometry(menu->actions().last()).right() + 12, menu->height() / 2.0),
         1, markerPt);
  Marker(painter, MarkerPoint(window, names::kStartButton, Side::LeftEdge), 2, markerPt);
  Marker(painter, MarkerPoint(window, names::kParameterPanelToggle, Side::OutsideRight), 3,
         markerPt);
  Marker(painter, MarkerPoint(window, names::kPicture, Side::InsideRight) - QPointF(20, 40), 4,
         markerPt);
  Marker(painter, MarkerPoint(window, names::kRadiusField, Side::OutsideRight), 5, markerPt);
  Marker(painter, MarkerPoint(window, names::kGeometrySelector, Side::OutsideRight), 6, markerPt);
  Marker(painter, MarkerPoint(window, names::kResultGroup, Side::InsideRight), 7, markerPt);
  Marker(painter, MarkerPoint(window, names::kStatusBar, Side::InsideRight), 8, markerPt);
  painter.restore();
}

void DrawMainWindowViews(QPainter& painter, const QRectF& rect, double,
                         InterfaceLanguage language) {
  const InterfaceTranslation translation = FirstRun(language);
  MainWindow window;
  window.show();
  window.resize(kViewsWindowSize);
  QCoreApplication::processEvents();
  Child<QAction>(window, names::kEnvelopeItem)->trigger();
  Child<QAction>(window, names::kLegendItem)->trigger();
  PausedRun(window, Geometry::Comparison, kViewsFrame);

  painter.save();
  PaintWindow(painter, rect, window);
  painter.restore();
}

void DrawFrequencyWindow(QPainter& painter, const QRectF& rect, double,
                         InterfaceLanguage language) {
  const InterfaceTranslation translation = FirstRun(language);
  MainWindow window;
  window.show();
  Child<QAction>(window, names::kFrequencyResponseItem)->trigger();
  auto* frequency = Child<FrequencyWindow>(window, names::kFrequencyWindow);
  frequency->resize(kFrequencyWindowSize);
  Child<QCheckBox>(*frequency, names::kApproximationsBox)->click();
  auto* plot = Child<QWidget>(*frequency, names::kFrequencyPlot);
  plot->setFocus();
  for (int k = 0; k < kReadoutSteps; ++k) PressKey(*plot, Qt::Key_Right);
  QCoreApplication::processEvents();

  painter.save();
  PaintWindow(painter, rect, *frequency);
  painter.restore();
}

void DrawSectionWindow(QPainter& painter, const QRectF& rect, double, InterfaceLanguage language) {
  const InterfaceTranslation translation = FirstRun(language);
  MainWindow window;
  window.show();
  Child<QAction>(window, names::kSectionItem)->trigger();
  PausedRun(window, Geometry::Comparison, kShownFrame);
  auto* section = Child<SectionWindow>(window, names::kSectionWindow);

  painter.save();
  PaintWindow(painter, rect, *section);
  painter.restore();
}

}  // namespace skin::docs
