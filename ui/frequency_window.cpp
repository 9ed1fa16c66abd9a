#include "ui/frequency_window.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "picture/program_font.h"
#include "picture/qpainter_canvas.h"
#include "ui/canvas_view.h"
#include "ui/frequency_curves.h"
#include "ui/from_std.h"
#include "ui/interface_language.h"
#include "ui/interface_locale.h"
#include "ui/object_names.h"
#include "ui/remembered_settings.h"
#include "ui/window_look.h"
#include "ui/window_saving.h"

namespace skin {
namespace {

constexpr QSize kDefaultSize{780, 560};
constexpr QSize kSmallestPlot{360, 240};

// The readout line moves by this share of the axis per arrow key.
constexpr double kReadoutStep = 0.01;

const QString kRatioFromKey = QStringLiteral("frequencyWindow/ratioFrom");
const QString kRatioToKey = QStringLiteral("frequencyWindow/ratioTo");
const QString kApproximationsKey = QStringLiteral("frequencyWindow/approximations");

QDoubleSpinBox* MakeRatioBox(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setAccessibleName(accessibleName);
  box->setLocale(InterfaceNumberLocale());
  box->setRange(kSmallestRatio, kLargestRatio);
  box->setDecimals(kRatioDecimals);
  box->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
  box->setKeyboardTracking(false);
  return box;
}

}  // namespace

FrequencyWindow::FrequencyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QLatin1String(names::kFrequencyWindow));
  AnnounceAsWindow(this);
  setWindowTitle(tr("Частотные характеристики"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  createRangeControls();
  createPlot();
  createStatusLines();
  arrangeControls();
  restoreSettings();
  resize(kDefaultSize);

  CloseWithEscape(this);
}

void FrequencyWindow::createRangeControls() {
  rangeLabel_ = new QLabel(tr("R/δ &от"), this);
  rangeLabel_->setObjectName(QLatin1String(names::kRangeLabel));
  ratioFrom_ = MakeRatioBox(this, names::kRangeFromBox, tr("Начало диапазона R/δ"));
  rangeLabel_->setBuddy(ratioFrom_);
  toLabel_ = new QLabel(tr("&до"), this);
  toLabel_->setObjectName(QLatin1String(names::kRangeToLabel));
  ratioTo_ = MakeRatioBox(this, names::kRangeToBox, tr("Конец диапазона R/δ"));
  toLabel_->setBuddy(ratioTo_);
  approximations_ = new QCheckBox(tr("&Приближения"), this);
  approximations_->setObjectName(QLatin1String(names::kApproximationsBox));
  approximations_->setAccessibleName(tr("Показать приближения"));
  approximations_->setToolTip(tr("приближения низких и высоких частот, тонкими точками"));
  exportButton_ = MakeSaveButton(this, tr("Сохранить график или таблицу"));
  exportButton_->setEnabled(false);

  for (QDoubleSpinBox* end : {ratioFrom_, ratioTo_}) {
    connect(end, &QDoubleSpinBox::valueChanged, this, &FrequencyWindow::onRangeChanged);
  }
  connect(approximations_, &QCheckBox::toggled, this, &FrequencyWindow::onApproximationsToggled);
  connect(exportButton_, &QPushButton::clicked, this, &FrequencyWindow::onExportClicked);
}

void FrequencyWindow::createPlot() {
  plot_ = new CanvasView([this](Canvas& canvas, int, int) { drawPlot(canvas); }, this);
  plot_->setObjectName(QLatin1String(names::kFrequencyPlot));
  plot_->setAccessibleName(tr("График частотных характеристик"));
  plot_->setMinimumSize(kSmallestPlot);
  plot_->setFocusPolicy(Qt::StrongFocus);
  plot_->setMouseTracking(true);
  SetBackground(plot_, kWhite);
  plot_->installEventFilter(this);
}

void FrequencyWindow::createStatusLines() {
  readout_ = MakeLine(this, names::kReadoutLabel, tr("Значения у указателя"));
  status_ = MakeLine(this, names::kStatusLine, tr("Строка состояния"));
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void FrequencyWindow::arrangeControls() {
  auto* controls = new QHBoxLayout;
  controls->addWidget(rangeLabel_);
  controls->addWidget(ratioFrom_);
  controls->addWidget(toLabel_);
  controls->addWidget(ratioTo_);
  controls->addSpacing(16);
  controls->addWidget(approximations_);
  controls->addStretch();
  controls->addWidget(exportButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(plot_, 1);
  layout->addWidget(readout_);
  layout->addWidget(status_);
  setTabOrder(ratioFrom_, ratioTo_);
  setTabOrder(ratioTo_, approximations_);
  setTabOrder(approximations_, exportButton_);
  setTabOrder(exportButton_, plot_);
}

// A remembered range that the boxes could not hold, or whose ends are the
// wrong way round, gives way to the default range.
void FrequencyWindow::restoreSettings() {
  const QSignalBlocker blockFrom(ratioFrom_);
  const QSignalBlocker blockTo(ratioTo_);
  const QSignalBlocker blockApproximations(approximations_);
  double from = kDefaultRatioFrom;
  double to = kDefaultRatioTo;
  const std::optional<double> storedFrom =
      RememberedNumber(kRatioFromKey, kSmallestRatio, kLargestRatio);
  const std::optional<double> storedTo =
      RememberedNumber(kRatioToKey, kSmallestRatio, kLargestRatio);
  if (storedFrom && storedTo && *storedFrom < *storedTo) {
    from = *storedFrom;
    to = *storedTo;
  }
  ratioFrom_->setValue(from);
  ratioTo_->setValue(to);
  approximations_->setChecked(RememberedFlag(kApproximationsKey).value_or(false));
}

void FrequencyWindow::showInFront() {
  show();
  raise();
  activateWindow();
}

void FrequencyWindow::setInputs(const InputTexts& inputs) {
  inputs_ = inputs;
  recompute();
}

bool FrequencyWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == plot_) {
    switch (event->type()) {
      case QEvent::Resize:
        onPlotResized();
        break;
      case QEvent::MouseMove:
        onPlotMouseMoved(*static_cast<QMouseEvent*>(event));
        break;
      case QEvent::Leave:
        onPlotLeft();
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        plot_->update();
        break;
      case QEvent::KeyPress:
        return onPlotKeyPressed(*static_cast<QKeyEvent*>(event));
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrequencyWindow::setPictureStyle(const PictureStyle& style) {
  style_ = style;
  setFont(ProgramFont(style.panelTextSize));
  SizeForText(this, kDefaultSize, style.panelTextSize);
  recompute();
  plot_->update();
}

void FrequencyWindow::setAnswersHidden(bool hidden) {
  answersHidden_ = hidden;
  // Inputs that give no curves keep the last ones, without their marker.
  if (data_) data_->marked = !hidden;
  recompute();
  plot_->update();
}

void FrequencyWindow::onRangeChanged() {
  rememberRange();
  recompute();
}

// Only a range that can be drawn is remembered; one the wrong way round is
// a step of the student's editing.
void FrequencyWindow::rememberRange() {
  if (!(ratioFrom_->value() < ratioTo_->value())) return;
  QSettings settings;
  settings.setValue(kRatioFromKey, ratioFrom_->value());
  settings.setValue(kRatioToKey, ratioTo_->value());
}

void FrequencyWindow::onApproximationsToggled(bool checked) {
  QSettings().setValue(kApproximationsKey, checked);
  if (data_) data_->approximations = checked;
  plot_->update();
}

// The curves of the inputs over the range, or the reason there are none;
// the last good curves stay in view until new ones can be drawn.
void FrequencyWindow::recompute() {
  FrequencyCurves curves = ComputeFrequencyCurves(inputs_, ratioFrom_->value(), ratioTo_->value(),
                                                  approximations_->isChecked());
  if (!curves.data) {
    showStatus(curves.problem);
    return;
  }
  point_ = curves.point;
  data_ = std::move(curves.data);
  data_->style = style_;
  data_->marked = !answersHidden_;
  frame_ = FrequencyPlotFrame(*data_, plot_->width(), plot_->height());
  exportButton_->setEnabled(true);
  showStatus({});
  showReadout(readoutFrequency_);
  plot_->setAccessibleDescription(
      answersHidden_ ? QString() : FromStd(ReadoutText(data_->marker, InterfaceTextLocale())));
}

// Before the first curves the plot is blank.
void FrequencyWindow::drawPlot(Canvas& canvas) {
  if (!data_) return;
  DrawFrequencyPlot(canvas, *data_, frame_, InterfaceTextLocale());
  if (readoutFrequency_) DrawReadoutLine(canvas, frame_, *readoutFrequency_);
}

void FrequencyWindow::onPlotResized() {
  if (data_) frame_ = FrequencyPlotFrame(*data_, plot_->width(), plot_->height());
}

void FrequencyWindow::onPlotMouseMoved(const QMouseEvent& event) {
  if (!data_) return;
  const double x = event.position().x();
  const bool inside = x >= frame_.area.left && x <= frame_.area.right &&
                      event.position().y() >= frame_.area.top &&
                      event.position().y() <= frame_.area.bottom;
  showReadout(inside ? std::optional<double>(frame_.xAt(x)) : std::nullopt);
}

void FrequencyWindow::onPlotLeft() { showReadout(std::nullopt); }

// Left and Right move the readout along the axis, Home and End take it to
// the ends; it starts from the operating point.
bool FrequencyWindow::onPlotKeyPressed(const QKeyEvent& event) {
  if (!data_) return false;
  const double start = readoutFrequency_.value_or(*data_->marker.frequency);
  const double fraction = frame_.x.fraction(start);
  switch (event.key()) {
    case Qt::Key_Left:
      showReadout(frame_.x.valueAt(std::max(0.0, fraction - kReadoutStep)));
      return true;
    case Qt::Key_Right:
      showReadout(frame_.x.valueAt(std::min(1.0, fraction + kReadoutStep)));
      return true;
    case Qt::Key_Home:
      showReadout(frame_.x.min);
      return true;
    case Qt::Key_End:
      showReadout(frame_.x.max);
      return true;
    default:
      return false;
  }
}

// The values at a frequency of the range, below the plot, and a line there.
void FrequencyWindow::showReadout(std::optional<double> frequency) {
  readoutFrequency_.reset();
  QString text;
  if (!answersHidden_ && frequency && point_ && *frequency >= frame_.x.min &&
      *frequency <= frame_.x.max) {
    const OperatingPointReading reading = AtFrequency(*point_, *frequency);
    if (const auto* at = std::get_if<OperatingPoint>(&reading)) {
      readoutFrequency_ = frequency;
      text = FromStd(ReadoutText(ResponseAt(at->ratio, at->frequency), InterfaceTextLocale()));
    }
  }
  ShowLine(readout_, text);
  plot_->update();
}

void FrequencyWindow::showStatus(const QString& text) { ShowLine(status_, text); }

void FrequencyWindow::onExportClicked() {
  if (!data_) return;
  const QString saved =
      SaveContent(this, tr("Сохранить частотные характеристики"),
                  {plot_->size(),
                   [this](QPainter& painter) {
                     QPainterCanvas canvas(painter);
                     DrawFrequencyPlot(canvas, *data_, frame_, InterfaceTextLocale());
                   },
                   [this] { return ResponseCsv(data_->samples); }});
  if (!saved.isEmpty()) showStatus(saved);
}

}  // namespace skin
