/*
 * Builds and drives the switch-on window. The constructor computes the log-spaced instants and the
 * surface curves once, makes the controls, and shows step 0. Each step's profiles are cached in
 * computed_, filled on demand by showStep or in advance by the zero-interval ahead_ timer while
 * the window is visible; toggling the envelope empties that cache. The run clock, the slider and
 * Stop all go through showStep, which keeps step_, the slider, the readout, the picture and the
 * buttons' enabled state in agreement.
 */
#include "ui/switch_on_window.h"

#include <algorithm>
#include <variant>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "model/constants.h"
#include "model/frequency_response.h"
#include "model/switch_on_table.h"
#include "picture/frequency_plot.h"
#include "picture/program_font.h"
#include "run/animation_timer.h"
#include "ui/canvas_view.h"
#include "ui/frequency_curves.h"
#include "ui/from_std.h"
#include "ui/interface_locale.h"
#include "ui/object_names.h"
#include "ui/remembered_settings.h"
#include "ui/stepped_slider.h"
#include "ui/window_look.h"
#include "ui/window_saving.h"

namespace skin {
namespace {

constexpr QSize kDefaultSize{900, 520};
constexpr QSize kSmallestPlot{560, 260};
// The clock's interval: a run of kSteps instants takes ten seconds, at
// about 13 frames a second.
constexpr int kTickMs = 10'000 / SwitchOnWindow::kSteps;
// With 128 steps, Page Up or Page Down moves the slider 16 steps, which is half of the 32 steps
// that make a decade.
constexpr int kPageSteps = SwitchOnWindow::kSteps / 8;

// The positions of the saved table, as many as `transient` prints by default.
constexpr int kTablePositions = 101;

// The envelope box's state is saved under this key on each toggle and read back when the window is
// built.
const QString kEnvelopeKey = QStringLiteral("switchOnWindow/envelope");

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& accessibleName) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleName(accessibleName);
  return button;
}

QString Number(double value) { return FromStd(ReadoutNumber(value, InterfaceTextLocale())); }

}  // namespace

// instants_ holds kSteps + 1 values, one for step 0 and one for each of the 128 further steps, and
// computed_ gets one empty slot per instant. Both are members set up before the body runs, so the
// slider's lambda and showStep can index them. The surface curves do not depend on the step and
// are computed only here.
SwitchOnWindow::SwitchOnWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      instants_(LogSpaced(kFirstSwitchOnTime, kLastSwitchOnTime, kSteps + 1)),
      computed_(kSteps + 1),
      surface_(ComputeSwitchOnSurfaceCurves()) {
  setObjectName(QLatin1String(names::kSwitchOnWindow));
  AnnounceAsWindow(this);
  setWindowTitle(tr("Включение тока"));
  setAccessibleName(windowTitle());
  // With this attribute off, closing this window alone does not count towards quitting the
  // application.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  // The controls must exist before showStep(0), because it sets the slider, reads the envelope
  // box, fills the readout and updates the plot.
  createRunControls();
  createPlot();
  createStatusLines();
  arrangeControls();
  resize(kDefaultSize);
  showStep(0);
  showRunState();
  CloseWithEscape(this);
}

void SwitchOnWindow::createRunControls() {
  clock_ = new AnimationTimer(this);
  clock_->setObjectName(QLatin1String(names::kSwitchOnClock));
  clock_->setIntervalMs(kTickMs);
  startButton_ = MakeButton(this, names::kSwitchOnStartButton, tr("&Пуск"), tr("Пуск"));
  pauseButton_ = MakeButton(this, names::kSwitchOnPauseButton, tr("П&ауза"), tr("Пауза"));
  stopButton_ = MakeButton(this, names::kSwitchOnStopButton, tr("&Стоп"), tr("Стоп"));
  sliderLabel_ = new QLabel(tr("&Время:"), this);
  sliderLabel_->setObjectName(QLatin1String(names::kSwitchOnTimeLabel));
  // The slider reports each step's quantity as its instant in tau, so a screen reader that sets a
  // value lands on the nearest step.
  slider_ = new SteppedSlider([this](int step) { return instants_[step]; }, this);
  slider_->setObjectName(QLatin1String(names::kSwitchOnTimeSlider));
  slider_->setAccessibleName(tr("Время после включения, от 0,0001 τ до τ"));
  // The range 0..kSteps gives kSteps + 1 positions, one per entry of instants_ and computed_, so a
  // step from the slider is always a valid index.
  slider_->setRange(0, kSteps);
  slider_->setPageStep(kPageSteps);
  sliderLabel_->setBuddy(slider_);
  envelope_ = new QCheckBox(tr("&Огибающая переменного тока"), this);
  envelope_->setObjectName(QLatin1String(names::kSwitchOnEnvelopeBox));
  envelope_->setAccessibleName(tr("Показать огибающую переменного тока"));
  envelope_->setToolTip(
      tr("амплитуда установившегося тока той частоты, при которой глубина скин-слоя равна "
         "длине диффузии"));
  // The box is checked only if that was remembered. This happens before the toggled signal is
  // connected below, so restoring the state neither rewrites the setting nor clears the cache.
  envelope_->setChecked(RememberedFlag(kEnvelopeKey).value_or(false));
  saveButton_ = MakeSaveButton(this, tr("Сохранить рисунок или таблицу"));

  ahead_ = new QTimer(this);
  connect(ahead_, &QTimer::timeout, this, &SwitchOnWindow::workOutNextStep);
  connect(clock_, &QTimer::timeout, this, &SwitchOnWindow::onClockTicked);
  connect(startButton_, &QPushButton::clicked, this, &SwitchOnWindow::onStartClicked);
  connect(pauseButton_, &QPushButton::clicked, this, &SwitchOnWindow::onPauseClicked);
  connect(stopButton_, &QPushButton::clicked, this, &SwitchOnWindow::onStopClicked);
  // valueChanged fires for any move of the slider. showStep blocks this signal while it moves the
  // slider itself, so onSliderMoved sees only moves made from outside.
  connect(slider_, &QSlider::valueChanged, this, &SwitchOnWindow::onSliderMoved);
  connect(envelope_, &QCheckBox::toggled, this, &SwitchOnWindow::onEnvelopeToggled);
  connect(saveButton_, &QPushButton::clicked, this, &SwitchOnWindow::onSaveClicked);
}

void SwitchOnWindow::createPlot() {
  plot_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        // The still layer draws the surface curves in style_; setPictureStyle asks for it again
        // through redrawStill.
        DrawSwitchOnStill(canvas, surface_, SwitchOnPlotFrames(profiles_, width, height, style_),
                          InterfaceTextLocale());
      },
      [this](Canvas& canvas, int width, int height) {
        // The instant layer draws profiles_, the step on show, and is repainted by the plain
        // update in showStep. Both lambdas read style_ and profiles_ at draw time.
        DrawSwitchOnInstant(canvas, profiles_, SwitchOnPlotFrames(profiles_, width, height, style_),
                            InterfaceTextLocale());
      },
      this);
  plot_->setObjectName(QLatin1String(names::kSwitchOnPlot));
  plot_->setAccessibleName(tr("Распределение тока и поле на поверхности"));
  plot_->setMinimumSize(kSmallestPlot);
}

void SwitchOnWindow::createStatusLines() {
  readout_ = MakeLine(this, names::kReadoutLabel, tr("Время и длина диффузии"));
  status_ = MakeLine(this, names::kStatusLine, tr("Строка состояния"));
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void SwitchOnWindow::arrangeControls() {
  auto* controls = new QHBoxLayout;
  controls->addWidget(startButton_);
  controls->addWidget(pauseButton_);
  controls->addWidget(stopButton_);
  controls->addSpacing(16);
  controls->addWidget(sliderLabel_);
  controls->addWidget(slider_, 1);
  controls->addSpacing(16);
  controls->addWidget(envelope_);
  controls->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(plot_, 1);
  layout->addWidget(readout_);
  layout->addWidget(status_);
  setTabOrder(startButton_, pauseButton_);
  setTabOrder(pauseButton_, stopButton_);
  setTabOrder(stopButton_, slider_);
  setTabOrder(slider_, envelope_);
  setTabOrder(envelope_, saveButton_);
}

void SwitchOnWindow::showInFront() {
  show();
  raise();
  activateWindow();
}

void SwitchOnWindow::setPictureStyle(const PictureStyle& style) {
  style_ = style;
  setFont(ProgramFont(style.panelTextSize));
  SizeForText(this, kDefaultSize, style.panelTextSize);
  plot_->redrawStill();
}

void SwitchOnWindow::setInputs(const InputTexts& inputs) {
  const auto reading = ReadSwitchOnConductor(inputs);
  // On a fault, conductor_ keeps its last good value, so the readout still gives times in seconds
  // from the old tau while the status line says why the new inputs were not taken.
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
    const QString reason = fault->kind == ResponseFaultKind::ResultOutOfRange
                               ? tr("τ = μ₀μσR² вне диапазона чисел")
                               : ResponseFaultReason(*fault);
    ShowLine(status_, tr("Время не пересчитано: %1.").arg(reason));
    return;
  }
  conductor_ = std::get<SwitchOnConductor>(reading);
  ShowLine(status_, {});
  showReadout();
}

// While the window shows, the profiles of the steps are worked out ahead,
// one step whenever nothing else waits, so that a run only draws them.
void SwitchOnWindow::showEvent(QShowEvent* event) {
  // A zero interval makes the timer fire whenever the event loop has nothing else to do, so one
  // step is computed per pass and the window stays responsive.
  ahead_->start(0);
  QWidget::showEvent(event);
}

void SwitchOnWindow::workOutNextStep() {
  // The first empty slot is worked out next, and slots already filled by showStep are skipped. For
  // example, if the slider has been moved to step 5 early on, slots 0 and 5 are full, so steps 1
  // to 4 come next, then 6. When no slot is empty the timer stops itself.
  const auto next = std::find(computed_.begin(), computed_.end(), std::nullopt);
  if (next == computed_.end()) {
    ahead_->stop();
    return;
  }
  *next = ComputeSwitchOnProfiles(instants_[next - computed_.begin()], envelope_->isChecked());
}

// A closed window's run does not go on unseen.
void SwitchOnWindow::hideEvent(QHideEvent* event) {
  // Hiding stops the advance computation, and pause keeps the clock from moving the run on.
  ahead_->stop();
  pause();
  QWidget::hideEvent(event);
}

// From the start, or, after the last instant, from the start again.
void SwitchOnWindow::onStartClicked() {
  // step_ == kSteps means the last run ended at tau. From any other step, even after Pause or a
  // slider move, the run goes on from the step shown.
  if (step_ == kSteps) showStep(0);
  running_ = true;
  clock_->switchOn();
  showRunState();
}

void SwitchOnWindow::onPauseClicked() { pause(); }

void SwitchOnWindow::onStopClicked() {
  // Pausing first keeps the clock from ticking in between. After showStep(0), Stop ends up
  // disabled, because running_ is false and step_ is 0.
  pause();
  showStep(0);
  showRunState();
}

void SwitchOnWindow::pause() {
  running_ = false;
  clock_->switchOff();
  showRunState();
}

// The next instant; the run pauses at tau.
void SwitchOnWindow::onClockTicked() {
  // Ticks come only while running, and a run that reaches kSteps is paused here, so step_ + 1
  // never passes kSteps.
  showStep(step_ + 1);
  if (step_ == kSteps) pause();
}

void SwitchOnWindow::onSliderMoved(int step) {
  // This skips the echo of a slider that is already on step_.
  if (step != step_) showStep(step);
}

void SwitchOnWindow::onEnvelopeToggled(bool checked) {
  // Every cached profile was computed with the old envelope choice, so all slots are emptied. The
  // ahead timer is restarted only while the window is visible, since showEvent starts it
  // otherwise, and showStep recomputes the current step at once.
  QSettings().setValue(kEnvelopeKey, checked);
  computed_.assign(computed_.size(), std::nullopt);
  if (isVisible()) ahead_->start(0);
  showStep(step_);
}

void SwitchOnWindow::showStep(int step) {
  step_ = step;
  {
    // The blocker keeps setValue from emitting valueChanged and re-entering onSliderMoved; it is
    // released at the closing brace.
    const QSignalBlocker block(slider_);
    slider_->setValue(step);
  }
  // A step the ahead timer has not reached yet is computed here and kept in its slot for later
  // visits. profiles_ receives its own value, so emptying the cache leaves the drawn step intact
  // until the next showStep.
  std::optional<SwitchOnProfiles>& computed = computed_[step];
  if (!computed) computed = ComputeSwitchOnProfiles(instants_[step], envelope_->isChecked());
  profiles_ = *computed;
  showReadout();
  showRunState();
  plot_->update();
}

// t in tau and, once tau is known, in seconds, with the diffusion length
// and, for the envelope, the frequency whose skin depth equals it.
void SwitchOnWindow::showReadout() {
  // s is the time in tau. The diffusion length over R is √s, so at s = 0,01 the layer is 0,1 R
  // deep. The time in seconds is s·tau: for example, s = 0,5 with tau = 2 s gives 1 s.
  const double s = profiles_.time;
  const QString shares = tr("пластина %1 %, провод %2 %")
                             .arg(Number(100 * SwitchOnSkinShare(Conductor::Slab, s)),
                                  Number(100 * SwitchOnSkinShare(Conductor::Wire, s)));
  QString text;
  if (conductor_) {
    const double t = s * conductor_->tau;
    const double length = DiffusionLength(t, conductor_->conductivity, conductor_->permeability);
    // The slider's spoken text is set in both branches, even while answers are hidden; only the
    // readout and the plot's description are emptied.
    slider_->setValueText(tr("t = %1 с = %2 τ").arg(Number(t), Number(s)));
    text = tr("t = %1 с = %2 τ (τ = %3 с); в слое √(t/μ₀μσ) = %4 мм = %5 R: %6")
               .arg(Number(t), Number(s), Number(conductor_->tau),
                    Number(length * kMillimetresPerMetre), Number(std::sqrt(s)), shares);
    if (envelope_->isChecked())
      text += tr("; огибающая при f = %1 Гц").arg(Number(MatchingFrequency(t)));
  } else {
    slider_->setValueText(tr("t = %1 τ").arg(Number(s)));
    text = tr("t = %1 τ; в слое √(t/μ₀μσ) = %2 R: %3").arg(Number(s), Number(std::sqrt(s)), shares);
  }
  // With answers hidden, the readout line and the plot's accessible description both become empty.
  if (answersHidden_) text.clear();
  ShowLine(readout_, text);
  plot_->setAccessibleDescription(text);
}

void SwitchOnWindow::setAnswersHidden(bool hidden) {
  answersHidden_ = hidden;
  showReadout();
}

// The picture as shown, or J/J= of both conductors at the instant shown as
// the command line's `transient --time` gives each.
void SwitchOnWindow::onSaveClicked() {
  SavedContent content = ViewsPicture(this, {plot_});
  // The time is captured by value, so the table is for the instant shown when Save was clicked,
  // even if the run has moved on before the table is built.
  content.table = [time = profiles_.time] { return SwitchOnProfileCsv(time, kTablePositions); };
  const QString saved = SaveContent(this, tr("Сохранить включение тока"), content);
  // An empty result leaves the status line as it was.
  if (!saved.isEmpty()) ShowLine(status_, saved);
}

void SwitchOnWindow::showRunState() {
  // Stop is enabled whenever there is a run to end or a step other than 0 to return from.
  startButton_->setEnabled(!running_);
  pauseButton_->setEnabled(running_);
  stopButton_->setEnabled(running_ || step_ != 0);
}

}  // namespace skin
