/*
 * Builds the winding window's three number fields, mode list, save button, two pictures and status
 * line, and redraws them as the skin depth or the fields change. The skin depth comes either from
 * the main window's run through showInstant or from the typed inputs through showInputs; each
 * paint asks content() to work out Delta and the rest afresh from the fields and that depth.
 * updatePictures redraws the layers on every call but the plot and status line only when told the
 * plot changed. Every field or mode change is written to QSettings at once, so restoreSettings
 * finds it at the next opening.
 */
#include "ui/winding_window.h"

#include <cmath>
#include <iterator>
#include <limits>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "model/constants.h"
#include "model/frequency_response.h"
#include "model/model_error.h"
#include "model/winding.h"
#include "model/winding_table.h"
#include "picture/frequency_plot.h"
#include "picture/program_font.h"
#include "ui/canvas_view.h"
#include "ui/frequency_curves.h"
#include "ui/from_std.h"
#include "ui/interface_locale.h"
#include "ui/named_combo_box.h"
#include "ui/number_field.h"
#include "ui/object_names.h"
#include "ui/remembered_settings.h"
#include "ui/window_look.h"
#include "ui/window_saving.h"

namespace skin {
namespace {

// The size the constructor gives the window, and the base SizeForText grows in proportion to
// larger text.
constexpr QSize kDefaultSize{760, 680};
// The views' least sizes as designed; SizeForText may shrink them further when the screen is too
// small for the window.
constexpr QSize kSmallestLayers{420, 260};
constexpr QSize kSmallestPlot{420, 200};
constexpr int kLayersStretch = 3;  // the layers take 3/5 of the height, the plot 2/5
constexpr int kPlotStretch = 2;

// The fields take what the model takes: a whole number of layers from 1 to
// kMostWindingLayers, a thickness above 0 (mm) and a porosity above 0 and at
// most 1.
constexpr int kDefaultLayers = 5;
// Lower bound for remembered thickness and porosity, so any stored value above 0 is accepted.
constexpr double kThinnest = std::numeric_limits<double>::denorm_min();  // mm
constexpr double kThickest = std::numeric_limits<double>::max();         // mm
// Used only when neither a remembered thickness nor a usable main-window h exists.
constexpr double kDefaultThickness = 1;

// Keys written on every change of their control and read back by restoreSettings.
const QString kLayersKey = QStringLiteral("winding/layers");
const QString kThicknessKey = QStringLiteral("winding/thickness");
const QString kPorosityKey = QStringLiteral("winding/porosity");
const QString kModeKey = QStringLiteral("winding/mode");

// The skin depth does not depend on the conductor's size: the inputs are
// read with a radius of 1 mm so that only their frequency, conductivity and
// permeability can refuse.
const std::string kAnyRadius = "1";

// A mode and its caption; the list's item index is the index into kModes, both in content() and as
// the remembered mode.
struct ModeItem {
  WindingMode mode;
  const char* caption;
};
// The order is the list's order and the meaning of the index stored under kModeKey, so reordering
// changes what remembered choices mean.
constexpr ModeItem kModes[] = {
    {WindingMode::Instantaneous,
     QT_TRANSLATE_NOOP("skin::WindingWindow", "мгновенная плотность тока и поле")},
    {WindingMode::Amplitude,
     QT_TRANSLATE_NOOP("skin::WindingWindow", "амплитуда плотности тока и поля")},
};

// The buddy lets the label's & shortcut move the focus to its field.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setBuddy(buddy);
  return label;
}

// Readout numbers in the interface locale, for the status line.
QString Number(double value) { return FromStd(ReadoutNumber(value, InterfaceTextLocale())); }

}  // namespace

// Qt::Window makes it a top-level window despite its parent, and WA_QuitOnClose off keeps closing
// it from ending the program. restoreSettings runs only after every widget exists, because it
// fills the fields the pictures read.
WindingWindow::WindingWindow(double firstThickness, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QLatin1String(names::kWindingWindow));
  AnnounceAsWindow(this);
  setWindowTitle(tr("Обмотка (эффект близости)"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  createControls();
  createViews();
  arrangeControls();
  restoreSettings(firstThickness);
  resize(kDefaultSize);
  CloseWithEscape(this);
}

// The window going takes the focus from its fields, which would then hand
// their text to the half-destroyed window.
WindingWindow::~WindingWindow() {
  // Only this window's connections are cut, so other receivers of the fields' signals keep theirs.
  for (NumberField* field : {layers_, thickness_, porosity_}) field->disconnect(this);
}

void WindingWindow::createControls() {
  layers_ = new NumberField(names::kWindingLayersBox, QStringLiteral("m"),
                            tr("Число слоёв обмотки"), this);
  // An empty string accepts the value; 2.5 is refused because floor(2.5) is 2.
  layers_->setRule([](double m) {
    return m >= 1 && m <= kMostWindingLayers && m == std::floor(m)
               ? QString()
               : tr("m должно быть целым числом от 1 до %1").arg(kMostWindingLayers);
  });
  thickness_ =
      new NumberField(names::kWindingThicknessBox, QStringLiteral("d"),
                      tr("Толщина слоя в миллиметрах (фольга или эквивалентная фольга)"), this);
  // A refused text reaches the status line through problemChanged.
  thickness_->setRule([](double d) { return d > 0 ? QString() : tr("d должна быть больше 0"); });
  // E.g. round wire of D = 1 mm counts as foil of about 0.886 mm.
  thickness_->setToolTip(tr("толщина фольги; для круглого провода диаметра D — (√π/2)·D"));
  porosity_ = new NumberField(names::kWindingPorosityBox, QStringLiteral("η"),
                              tr("Коэффициент заполнения слоя"), this);
  // η = 1 is allowed (plain foil); 0 is refused.
  porosity_->setRule([](double eta) {
    return eta > 0 && eta <= 1 ? QString() : tr("η должно быть больше 0 и не больше 1");
  });
  porosity_->setToolTip(tr("доля ширины окна, занятая проводником; 1 для фольги"));
  mode_ = new NamedComboBox(this);
  mode_->setObjectName(QLatin1String(names::kWindingModeSelector));
  mode_->setAccessibleName(tr("Показ"));
  // Items go in kModes order so the list's index maps straight back to kModes.
  for (const ModeItem& item : kModes) mode_->addItem(tr(item.caption));

  saveButton_ = MakeSaveButton(this, tr("Сохранить рисунки или таблицу"));
  connect(saveButton_, &QPushButton::clicked, this, &WindingWindow::onSaveClicked);
  connect(layers_, &NumberField::valueChanged, this, &WindingWindow::onLayersChanged);
  connect(thickness_, &NumberField::valueChanged, this, &WindingWindow::onThicknessChanged);
  connect(porosity_, &NumberField::valueChanged, this, &WindingWindow::onPorosityChanged);
  // A refused value goes to the status line at once, ahead of the figures.
  for (const NumberField* field : {layers_, thickness_, porosity_})
    connect(field, &NumberField::problemChanged, this, &WindingWindow::showStatus);
  // activated comes only from the user's choice, so restoreSettings's setCurrentIndex does not
  // write the setting again.
  connect(mode_, &QComboBox::activated, this, &WindingWindow::onModeActivated);
}

void WindingWindow::createViews() {
  // With no content the layers picture shows problem_ instead.
  layersView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        if (const std::optional<WindingContent> shown = content()) {
          DrawWindingLayers(canvas, width, height, *shown, InterfaceTextLocale());
        } else {
          DrawWindingMessage(canvas, width, height, problem_.toStdString(), style_);
        }
      },
      this);
  layersView_->setObjectName(QLatin1String(names::kWindingLayersView));
  layersView_->setMinimumSize(kSmallestLayers);
  layersView_->setAccessibleName(tr("Слои обмотки, поле и потери"));
  // With no content the plot is left blank.
  plotView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        if (const std::optional<WindingContent> shown = content()) {
          // The frame is worked out from the view's size here and in onSaveClicked, so the saved
          // table covers the same Delta range as the plot.
          DrawWindingPlot(canvas, *shown, WindingPlotFrame(*shown, width, height),
                          InterfaceTextLocale());
        }
      },
      this);
  plotView_->setObjectName(QLatin1String(names::kWindingPlot));
  plotView_->setMinimumSize(kSmallestPlot);
  plotView_->setAccessibleName(tr("Коэффициент Дауэлла в зависимости от Δ"));
  plotView_->setAccessibleDescription(
      tr("R~/R= обмотки для m = 1 … выбранного m в логарифмическом масштабе; отмечены текущая "
         "точка и толщина наименьших потерь"));
  status_ = MakeLine(this, names::kWindingStatusLine, tr("Строка состояния"));
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void WindingWindow::arrangeControls() {
  auto* controls = new QHBoxLayout;
  controls->addWidget(MakeLabel(this, names::kWindingLayersLabel, tr("&Слоёв m:"), layers_));
  controls->addWidget(layers_);
  controls->addSpacing(12);
  controls->addWidget(
      MakeLabel(this, names::kWindingThicknessLabel, tr("&Толщина d, мм:"), thickness_));
  controls->addWidget(thickness_);
  controls->addSpacing(12);
  controls->addWidget(
      MakeLabel(this, names::kWindingPorosityLabel, tr("&Заполнение η:"), porosity_));
  controls->addWidget(porosity_);
  controls->addSpacing(12);
  controls->addWidget(MakeLabel(this, names::kWindingModeLabel, tr("&Показ:"), mode_));
  // Stretch 1 gives the mode list all spare width in the row.
  controls->addWidget(mode_, 1);
  controls->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(controls);
  // The layers and plot share the height 3:2; the controls and status line keep their natural
  // height.
  layout->addWidget(layersView_, kLayersStretch);
  layout->addWidget(plotView_, kPlotStretch);
  layout->addWidget(status_);
  setTabOrder(layers_, thickness_);
  setTabOrder(thickness_, porosity_);
  setTabOrder(porosity_, mode_);
}

// Choices the fields could not hold give way to the defaults; the thickness,
// at the very first opening, to the main window's h, which is remembered
// from then on.
void WindingWindow::restoreSettings(double firstThickness) {
  // No value, or a remembered 0, gives kDefaultLayers.
  const std::optional<int> layers = RememberedIndex(kLayersKey, kMostWindingLayers + 1);
  layers_->setValue(layers && *layers >= 1 ? *layers : kDefaultLayers);
  const std::optional<double> thickness = RememberedNumber(kThicknessKey, kThinnest, kThickest);
  if (thickness) {
    thickness_->setValue(*thickness);
  } else {
    // A non-positive or NaN h fails both comparisons and gives the 1 mm default.
    const bool usable = firstThickness >= kThinnest && firstThickness <= kThickest;
    thickness_->setValue(usable ? firstThickness : kDefaultThickness);
    // Stored at once so later openings use it rather than the main window's h.
    QSettings().setValue(kThicknessKey, thickness_->value());
  }
  // Porosity falls back to 1, plain foil.
  porosity_->setValue(RememberedNumber(kPorosityKey, kThinnest, 1).value_or(1));
  // Mode falls back to index 0, the instantaneous picture.
  mode_->setCurrentIndex(
      RememberedIndex(kModeKey, static_cast<int>(std::size(kModes))).value_or(0));
}

void WindingWindow::showInFront() {
  show();
  raise();
  activateWindow();
}

// The plot and status line depend on the skin depth, not on the frame: a new frame at the same
// depth redraws only the layers.
void WindingWindow::showInstant(double skinDepth, int frame) {
  // An empty skin depth compares unequal to any number, so the first instant after a fault always
  // redraws the plot.
  const bool plotChanged = skinDepth_ != skinDepth;
  skinDepth_ = skinDepth;
  frame_ = frame;
  problem_.clear();
  updatePictures(plotChanged);
}

void WindingWindow::showInputs(const InputTexts& inputs) {
  // The radius is replaced so only frequency, conductivity and permeability can make the reading
  // fail.
  InputTexts material = inputs;
  material.radius = kAnyRadius;
  const OperatingPointReading reading = ReadOperatingPoint(material);
  // On a fault the pictures lose their content and the status line gets the reason through
  // problem_.
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
    skinDepth_.reset();
    frame_ = 0;
    problem_ = tr("Нет глубины скин-слоя: %1.").arg(ResponseFaultReason(*fault));
    updatePictures(true);
    return;
  }
  // t = 0 is frame 0; clearing problem_ is left to showInstant.
  showInstant(std::get<OperatingPoint>(reading).skinDepth, 0);
}

std::optional<WindingContent> WindingWindow::content() const {
  if (!skinDepth_) return std::nullopt;
  // The field holds mm; WindingRatio takes metres like the skin depth.
  const double thickness = thickness_->value() / kMillimetresPerMetre;
  double ratio = 0;
  // A ModelError here means Delta cannot be held in a double.
  try {
    ratio = WindingRatio(thickness, porosity_->value(), *skinDepth_);
  } catch (const ModelError&) {
    return std::nullopt;  // Delta beyond the doubles: showStatus says so
  }
  // The last member is whether the answers are shown, the opposite of answersHidden_.
  return WindingContent{ratio,
                        static_cast<int>(layers_->value()),
                        kModes[mode_->currentIndex()].mode,
                        FramePhaseAngle(frame_),
                        frame_,
                        style_,
                        !answersHidden_};
}

// style_ reaches the pictures through content() on the next paint.
void WindingWindow::setPictureStyle(const PictureStyle& style) {
  style_ = style;
  setFont(ProgramFont(style.panelTextSize));
  SizeForText(this, kDefaultSize, style.panelTextSize);
  layersView_->update();
  plotView_->update();
}

void WindingWindow::onLayersChanged(double layers) {
  // The rule keeps accepted values whole, so the int cast loses nothing.
  QSettings().setValue(kLayersKey, static_cast<int>(layers));
  updatePictures(true);
}

void WindingWindow::onThicknessChanged(double thickness) {
  QSettings().setValue(kThicknessKey, thickness);
  updatePictures(true);
}

void WindingWindow::onPorosityChanged(double porosity) {
  QSettings().setValue(kPorosityKey, porosity);
  updatePictures(true);
}

void WindingWindow::onModeActivated(int index) {
  QSettings().setValue(kModeKey, index);
  // The mode changes only the layers picture, so the plot and status line stay.
  updatePictures(false);
}

void WindingWindow::setAnswersHidden(bool hidden) {
  answersHidden_ = hidden;
  // Hiding changes the plot's marks and the status line as well as the layers.
  updatePictures(true);
}

// The layers are redrawn for every instant; the plot only when what it
// shows changes.
void WindingWindow::updatePictures(bool plotChanged) {
  layersView_->update();
  if (plotChanged) {
    plotView_->update();
    showStatus();
  }
}

// A refused value first; then the skin depth, Delta, the winding's factor
// and the thickness of least loss, or why there are none.
void WindingWindow::showStatus() {
  // Refusals from the fields come first, in field order.
  QStringList lines;
  for (const NumberField* field : {layers_, thickness_, porosity_}) {
    if (!field->problem().isEmpty()) lines << field->problem();
  }
  // problem_ is empty while a skin depth is known.
  QString text = problem_;
  const std::optional<WindingContent> shown = content();
  // A skin depth without content means WindingRatio threw in content().
  if (skinDepth_ && !shown) text = tr("Δ = √η·d/δ вне диапазона чисел.");
  // While answers are hidden the figures are dropped, but refusals stay.
  if (shown && answersHidden_) {
    text.clear();
  } else if (shown) {
    // E.g. an optimum Delta of 1, δ = 0.5 mm and η = 0.25 give d = 1 × 0.5 / 0.5 = 1 mm.
    const double optimum = OptimumWindingRatio(shown->layers);
    // d = Delta delta / sqrt(eta), in mm.
    const double bestThickness = optimum * *skinDepth_ / std::sqrt(porosity_->value()) *
                                 static_cast<double>(kMillimetresPerMetre);
    // The outer layer's factor is the last of the per-layer factors.
    text =
        tr("δ = %1 мм, Δ = %2; R~/R= обмотки %3, внешнего слоя %4; наименьшие потери при "
           "Δ = %5, d = %6 мм")
            .arg(Number(*skinDepth_ * static_cast<double>(kMillimetresPerMetre)),
                 Number(shown->ratio), Number(WindingResistanceRatio(shown->ratio, shown->layers)),
                 Number(LayerResistanceRatios(shown->ratio, shown->layers).back()), Number(optimum),
                 Number(bestThickness));
  }
  lines << text;
  // Trimming drops the trailing space when the figures' text is empty.
  text = lines.join(QLatin1Char(' ')).trimmed();
  ShowLine(status_, text);
  // The layers picture is described to screen readers by the same text.
  layersView_->setAccessibleDescription(text);
  // Saving needs a skin depth; onSaveClicked still checks content, since Delta may overflow.
  saveButton_->setEnabled(skinDepth_.has_value());
}

// The two pictures as shown, or F_R and the layers' factors at the plot's
// values of Delta as the command line's `winding --ratio` writes them.
void WindingWindow::onSaveClicked() {
  const std::optional<WindingContent> shown = content();
  if (!shown) return;
  // Both views go into one picture.
  SavedContent saved = ViewsPicture(this, {layersView_, plotView_});
  const PlotFrame frame = WindingPlotFrame(*shown, plotView_->width(), plotView_->height());
  // The table is built from copies of the layer count and plot frame, so it matches the plot as it
  // stood when saved.
  saved.table = [layers = shown->layers, frame] {
    std::vector<WindingPoint> points;
    for (const double ratio : WindingPlotRatios(frame))
      points.push_back(WindingAt(ratio, layers, std::nullopt));
    return WindingCsvHeader(layers) + WindingCsvRows(points);
  };
  // An empty result leaves the status line as it was.
  const QString result = SaveContent(this, tr("Сохранить обмотку"), saved);
  if (!result.isEmpty()) ShowLine(status_, result);
}

}  // namespace skin
