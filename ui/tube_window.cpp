/*
 * Runs the hollow-conductor window, where a bore field, a return-path choice and a display mode
 * steer three canvases. The section map and the wall profile draw from frame_, whose field profile
 * is recomputed only when the run's R/δ, the bore or the return path changes. Run instants arrive
 * through showInstant, and the resting state through showInputsAtRest. The resistance curves draw
 * from response_, which updateResponse rebuilds from the inputs last given to setInputs and from
 * the bore; it also fills the readout and status lines through showLines. The bore, return path
 * and mode are saved on each change and restored in the constructor.
 */
#include "ui/tube_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <variant>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "model/model_error.h"
#include "picture/frame_views.h"
#include "picture/frequency_plot.h"
#include "picture/program_font.h"
#include "ui/canvas_view.h"
#include "ui/frequency_curves.h"
#include "ui/from_std.h"
#include "ui/interface_language.h"
#include "ui/interface_locale.h"
#include "ui/named_combo_box.h"
#include "ui/number_field.h"
#include "ui/object_names.h"
#include "ui/remembered_settings.h"
#include "ui/window_look.h"
#include "ui/window_saving.h"

namespace skin {
namespace {

constexpr QSize kDefaultSize{820, 640};
constexpr QSize kSmallestMap{300, 200};
constexpr QSize kSmallestPlot{300, 200};

// The bore a/R used when none is remembered.
constexpr double kDefaultBore = 0.8;

// The curves against frequency: R/delta from 0,1 to 100, widened to hold the
// current frequency, in this many samples.
constexpr double kRatioFrom = 0.1;
constexpr double kRatioTo = 100;
constexpr int kSamples = 240;

// The return path and mode are saved as positions in kReturns and kModes, not as the enum values.
const QString kBoreKey = QStringLiteral("tube/bore");
const QString kReturnKey = QStringLiteral("tube/return");
const QString kModeKey = QStringLiteral("tube/mode");

// These arrays turn a combo box index into its value, so their order must match the order of the
// items added in createControls: outside before inside, and instantaneous, amplitude, loss.
constexpr TubeReturn kReturns[] = {TubeReturn::Outside, TubeReturn::Inside};
constexpr SectionMode kModes[] = {SectionMode::Instantaneous, SectionMode::Amplitude,
                                  SectionMode::Loss};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setBuddy(buddy);
  return label;
}

QString Number(double value) { return FromStd(ReadoutNumber(value, InterfaceTextLocale())); }

// The least bore the model takes for the return path (CheckBore).
double LeastBore(TubeReturn path) { return path == TubeReturn::Inside ? kCoaxialBoreMinimum : 0; }

// Why the model would refuse `bore` for the return path, or nothing.
QString BoreRefusal(double bore, TubeReturn path) {
  // A bore is accepted from the path's least value up to, but not including, 1. For example, 0,5
  // passes for both paths, 1 is refused for both, and 0 passes only when the return is outside.
  if (bore >= LeastBore(path) && bore < 1) return {};
  return path == TubeReturn::Inside
             ? TubeWindow::tr(
                   "у внешнего проводника коаксиальной линии a/R должно быть от 0,001 и меньше 1")
             : TubeWindow::tr("a/R должно быть от 0 и меньше 1");
}

}  // namespace

TubeWindow::TubeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QLatin1String(names::kTubeWindow));
  AnnounceAsWindow(this);
  setWindowTitle(tr("Полый проводник"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  createControls();
  arrangeControls();
  restoreSettings();
  resize(kDefaultSize);
  CloseWithEscape(this);
}

// The window going takes the focus from the bore's field, which would then
// hand its text to the half-destroyed window.
TubeWindow::~TubeWindow() { bore_->disconnect(this); }

void TubeWindow::setPictureStyle(const PictureStyle& style) {
  // The map and the profile read the style through frame_, and the curves read it through
  // response_, so both copies are set before the views repaint.
  frame_.style = style;
  response_.style = style;
  setFont(ProgramFont(style.panelTextSize));
  SizeForText(this, kDefaultSize, style.panelTextSize);
  for (CanvasView* view : {mapView_, profileView_, responseView_}) view->update();
}

void TubeWindow::createControls() {
  bore_ = new NumberField(names::kTubeBoreBox, QStringLiteral("a/R"),
                          tr("Отношение внутреннего радиуса к внешнему a/R"), this);
  boreLabel_ = MakeLabel(this, names::kTubeBoreLabel, tr("&Отверстие a/R:"), bore_);

  returnSelector_ = new NamedComboBox(this);
  returnSelector_->setObjectName(QLatin1String(names::kTubeReturnSelector));
  returnSelector_->setAccessibleName(tr("Обратный ток"));
  returnSelector_->addItem(tr("снаружи: одиночная труба"));
  returnSelector_->addItem(tr("внутри: внешний проводник коаксиальной линии"));
  returnLabel_ = MakeLabel(this, names::kTubeReturnLabel, tr("Обратный &ток:"), returnSelector_);

  modeSelector_ = new NamedComboBox(this);
  modeSelector_->setObjectName(QLatin1String(names::kTubeModeSelector));
  modeSelector_->setAccessibleName(tr("Режим"));
  modeSelector_->addItem(tr("мгновенная плотность тока"));
  modeSelector_->addItem(tr("амплитуда плотности тока"));
  modeSelector_->addItem(tr("плотность потерь"));
  modeLabel_ = MakeLabel(this, names::kTubeModeLabel, tr("&Режим:"), modeSelector_);

  mapView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        DrawTubeSection(canvas, width, height, frame_, InterfaceTextLocale());
      },
      this);
  mapView_->setObjectName(QLatin1String(names::kTubeMap));
  mapView_->setMinimumSize(kSmallestMap);
  mapView_->setAccessibleName(tr("Сечение трубы"));
  profileView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        DrawTubeProfile(canvas, width, height, frame_, InterfaceTextLocale());
      },
      this);
  profileView_->setObjectName(QLatin1String(names::kTubeProfile));
  profileView_->setMinimumSize(kSmallestPlot);
  profileView_->setAccessibleName(tr("Поле в стенке трубы"));
  profileView_->setAccessibleDescription(
      tr("Мгновенное значение E и огибающая ±|E| в зависимости от r/R от a/R до 1"));
  responseView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        DrawTubeResponse(canvas, width, height, response_, InterfaceTextLocale());
      },
      this);
  responseView_->setObjectName(QLatin1String(names::kTubeResponse));
  responseView_->setMinimumSize(kSmallestPlot);
  responseView_->setAccessibleName(tr("Сопротивление трубы и провода в зависимости от частоты"));
  responseView_->setAccessibleDescription(
      tr("R~ сплошного провода, одиночной трубы и внешнего проводника коаксиальной линии над R= "
         "сплошного провода того же внешнего радиуса, в логарифмическом масштабе"));

  saveButton_ = MakeSaveButton(this, tr("Сохранить рисунки или таблицу"));
  // Save stays disabled until updateResponse has found a working point; onSaveClicked also returns
  // without one.
  saveButton_->setEnabled(false);
  readout_ = MakeLine(this, names::kTubeReadout, tr("Значения при текущей частоте"));
  status_ = MakeLine(this, names::kTubeStatus, tr("Строка состояния"));

  connect(bore_, &NumberField::valueChanged, this, &TubeWindow::onBoreChanged);
  // problemChanged reruns updateResponse, so showLines puts the field's new complaint, or drops
  // the old one, in front of the status text.
  connect(bore_, &NumberField::problemChanged, this, &TubeWindow::updateResponse);
  // activated fires only on a user's choice, not on setCurrentIndex, so restoreSettings can set
  // the boxes without triggering these handlers.
  connect(returnSelector_, &QComboBox::activated, this, &TubeWindow::onReturnActivated);
  connect(modeSelector_, &QComboBox::activated, this, &TubeWindow::onModeActivated);
  connect(saveButton_, &QPushButton::clicked, this, &TubeWindow::onSaveClicked);
}

void TubeWindow::arrangeControls() {
  auto* controls = new QHBoxLayout;
  controls->addWidget(boreLabel_);
  controls->addWidget(bore_);
  controls->addSpacing(12);
  controls->addWidget(returnLabel_);
  controls->addWidget(returnSelector_, 1);
  controls->addSpacing(12);
  controls->addWidget(modeLabel_);
  controls->addWidget(modeSelector_, 1);
  controls->addWidget(saveButton_);
  auto* pictures = new QGridLayout;
  pictures->addWidget(mapView_, 0, 0);
  pictures->addWidget(profileView_, 0, 1);
  pictures->addWidget(responseView_, 1, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(controls);
  layout->addLayout(pictures, 1);
  layout->addWidget(readout_);
  layout->addWidget(status_);
}

void TubeWindow::restoreSettings() {
  // An index with nothing remembered falls back to the first item. The path is set before the bore
  // is read, because the least bore depends on it.
  const int returnIndex = RememberedIndex(kReturnKey, std::size(kReturns)).value_or(0);
  const int modeIndex = RememberedIndex(kModeKey, std::size(kModes)).value_or(0);
  returnSelector_->setCurrentIndex(returnIndex);
  modeSelector_->setCurrentIndex(modeIndex);
  frame_.path = kReturns[returnIndex];
  frame_.mode = kModes[modeIndex];
  // A remembered bore below the return path's least is raised to it.
  const double bore =
      RememberedNumber(kBoreKey, 0, std::nextafter(1.0, 0.0)).value_or(kDefaultBore);
  bore_->setValue(std::max(bore, LeastBore(frame_.path)));
  bore_->setRule([path = frame_.path](double value) { return BoreRefusal(value, path); });
  frame_.bore = bore_->value();
}

void TubeWindow::showInFront() {
  show();
  raise();
  activateWindow();
}

void TubeWindow::setInputs(const InputTexts& inputs) {
  inputs_ = inputs;
  updateResponse();
}

void TubeWindow::showInstant(const ModelParams& params, int frame) {
  // Radius over SkinDepth gives the R/δ the profile is worked out for; the model time and frame
  // only pick the phase that is drawn.
  showRatio(params.Radius / params.SkinDepth, params.ModelTime, frame);
}

void TubeWindow::showInputsAtRest() {
  // With no run, the pictures show the current inputs at time 0 and frame 0, or carry the input
  // fault as their message.
  const OperatingPointReading reading = ReadOperatingPoint(inputs_);
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
    showMessage(ResponseFaultText(*fault));
  } else {
    showRatio(std::get<OperatingPoint>(reading).ratio, 0, 0);
  }
}

void TubeWindow::showRatio(double ratio, double modelTime, int frame) {
  // Clearing the message here lets updateProfile set it again if the profile cannot be computed.
  runRatio_ = ratio;
  frame_.modelTime = modelTime;
  frame_.frame = frame;
  frame_.message.clear();
  updateProfile();
}

void TubeWindow::showMessage(const QString& message) {
  // With no ratio, updateProfile drops the profile, so frame_ is left with only the message.
  runRatio_.reset();
  frame_.modelTime = 0;
  frame_.frame = 0;
  frame_.message = message.toStdString();
  updateProfile();
}

void TubeWindow::onBoreChanged(double bore) {
  // The bore is saved at once; the profile is then recomputed for it, and the curves and readout
  // with it.
  QSettings().setValue(kBoreKey, bore);
  frame_.bore = bore;
  updateProfile();
  updateResponse();
}

// The coaxial line's outer conductor needs a bore of at least 0,001: the
// field's text is read again by the return path's rule, and a bore below
// its least is raised to it.
void TubeWindow::onReturnActivated(int index) {
  QSettings().setValue(kReturnKey, index);
  frame_.path = kReturns[index];
  bore_->setRule([path = frame_.path](double value) { return BoreRefusal(value, path); });
  if (bore_->value() < LeastBore(frame_.path)) bore_->setValue(LeastBore(frame_.path));
  // onBoreChanged runs only when raising changed the value, so frame_.bore and the saved bore
  // follow it. The updates below still pick up the new path when the bore stayed the same.
  if (bore_->value() != frame_.bore) onBoreChanged(bore_->value());
  updateProfile();
  updateResponse();
}

void TubeWindow::onModeActivated(int index) {
  QSettings().setValue(kModeKey, index);
  frame_.mode = kModes[index];
  // Only the map is repainted here; a change of mode recomputes neither the profile nor the
  // curves.
  mapView_->update();
}

// The profile depends on the run, the bore and the return path, not on the
// time: it is worked out when one of those changes, and each frame takes
// its own phase of it.
void TubeWindow::updateProfile() {
  std::optional<ProfileSource> source;
  if (runRatio_) source = ProfileSource{*runRatio_, frame_.bore, frame_.path};
  // The same ratio, bore and path reuse frame_.profile, and a missing source clears it. For
  // example, successive frames of one run at a fixed R/δ only repaint.
  if (source != profileSource_) {
    profileSource_ = source;
    frame_.profile.clear();
    if (source) {
      try {
        frame_.profile =
            TubeFieldProfile(source->bore, source->path, source->ratio, TubeRadii(source->bore));
      } catch (const ModelError& error) {
        frame_.message = error.UserText();
        profileSource_.reset();  // so that every frame says why
      }
    }
  }
  // The map's description is rebuilt on every call, naming the mode and the time of the frame
  // shown.
  mapView_->setAccessibleDescription(
      modeSelector_->currentText() + QStringLiteral(";  ") +
      FromStd(TimeReadout(frame_.modelTime, frame_.frame, InterfaceTextLocale())));
  mapView_->update();
  profileView_->update();
}

void TubeWindow::updateResponse() {
  const OperatingPointReading reading = ReadOperatingPoint(inputs_);
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
    // On faulty inputs the readout keeps its text and the curves stay as they were, while the
    // status line gives the fault after any bore problem.
    showLines(readout_->text(), ResponseFaultText(*fault));
    return;
  }
  const OperatingPoint& point = std::get<OperatingPoint>(reading);
  // The span covers R/δ from 0,1 to 100 around the working point, and the curves are sampled at
  // 240 log-spaced frequencies within it.
  const FrequencySpan span = SpanOfRatios(point, kRatioFrom, kRatioTo);
  const std::vector<double> frequencies = LogSpaced(span.from, span.to, kSamples);
  // The working frequency is compared on its own through a one-element span, so the readout gives
  // values exactly at it rather than at the nearest sample.
  const std::vector<TubeComparison> here =
      CompareWithWire(point, frame_.bore, std::span<const double>(&point.frequency, 1));
  std::vector<TubeComparison> samples = CompareWithWire(point, frame_.bore, frequencies);
  // Two samples are the fewest that make a curve. On this path response_, point_ and the save
  // button keep their earlier state.
  if (here.empty() || samples.size() < 2) {
    showLines(readout_->text(), tr("Кривые не обновлены: R/δ вне диапазона чисел."));
    return;
  }
  response_ = {std::move(samples), frame_.bore, point.frequency, frame_.style, !answersHidden_};
  point_ = point;
  saveButton_->setEnabled(true);
  responseView_->update();
  // With answers hidden, the curves are still drawn unmarked, but the readout and status lines are
  // emptied.
  if (answersHidden_) {
    showLines({}, {});
    return;
  }

  const TubeComparison& at = here.front();
  const RelativeImpedance& tube =
      frame_.path == TubeReturn::Outside ? at.outside : at.inside.value_or(at.outside);
  const QString frequency = Number(at.frequency);
  const QString ratio = Number(at.ratio);
  // ratio is R/δ and bore is a/R, so (1 − a/R)·R/δ is the wall thickness over δ; for example, a
  // bore of 0,8 at R/δ = 10 gives 2.
  const QString wall = Number((1 - frame_.bore) * at.ratio);
  const QString wire = Number(at.wire.resistance);
  const QString outside = Number(OverWireResistance(at.outside.resistance, frame_.bore));
  // The coaxial conductor's figure is added only when the comparison has an inside result.
  const QString readout =
      at.inside ? tr("f = %1 Гц, R/δ = %2, (R − a)/δ = %3. R~ над R= сплошного провода: провод %4, "
                     "одиночная труба %5, внешний проводник коаксиальной линии %6.")
                      .arg(frequency, ratio, wall, wire, outside,
                           Number(OverWireResistance(at.inside->resistance, frame_.bore)))
                : tr("f = %1 Гц, R/δ = %2, (R − a)/δ = %3. R~ над R= сплошного провода: провод %4, "
                     "одиночная труба %5.")
                      .arg(frequency, ratio, wall, wire, outside);
  showLines(readout, tr("Металл при тех же потерях: (R~·S) трубы / (R~·S) провода = %1.")
                         .arg(Number(MetalRatio(tube.resistance, at.wire.resistance))));
}

void TubeWindow::setAnswersHidden(bool hidden) {
  answersHidden_ = hidden;
  // The flag is set here as well as in updateResponse, so the old curves follow it even when
  // updateResponse returns early on faulty inputs.
  response_.marked = !hidden;
  if (hidden) showLines({}, {});
  updateResponse();
  responseView_->update();
}

// The three pictures as shown, or the chosen tube's values at the curves'
// frequencies as the command line's `tube` writes them.
void TubeWindow::onSaveClicked() {
  // Without a working point from a successful updateResponse, there is nothing to save.
  if (!point_) return;
  SavedContent content = ViewsPicture(this, {mapView_, profileView_, responseView_});
  // The lambda reads response_ and frame_.path when the table is built, so the table uses the
  // curves' frequencies and bore with the return path chosen at that moment.
  content.table = [this] {
    std::vector<double> frequencies;
    for (const TubeComparison& sample : response_.samples) frequencies.push_back(sample.frequency);
    return TubeCsvHeader() +
           TubeCsvRows(
               SweepTube(*point_, TubeImpedance(response_.bore, frame_.path), frequencies).points);
  };
  const QString saved = SaveContent(this, tr("Сохранить полый проводник"), content);
  if (!saved.isEmpty()) ShowLine(status_, saved);
}

// A refused bore is said first, before the line's own news.
void TubeWindow::showLines(const QString& readout, const QString& status) {
  readout_->setText(readout);
  readout_->setAccessibleName(readout);
  // trimmed drops the joining space when the status is empty, so a problem "P" with an empty
  // status shows just "P". Both lines also carry their text as accessible names for screen
  // readers.
  const QString shown = bore_->problem().isEmpty()
                            ? status
                            : (bore_->problem() + QLatin1Char(' ') + status).trimmed();
  status_->setText(shown);
  status_->setAccessibleName(shown);
}

}  // namespace skin
