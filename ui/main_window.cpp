#include "ui/main_window.h"
#include "ui/object_names.h"

#include <QDockWidget>
#include <QEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolButton>

#include "model/compute_parameters.h"
#include "picture/canvas.h"
#include "picture/program_font.h"
#include "picture/scene.h"
#include "resources/pictures.h"
#include "run/run_controller.h"
#include "ui/about_window.h"
#include "ui/authors_window.h"
#include "ui/info_texts.h"
#include "ui/interface_language.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/speed_button.h"
#include "ui/splitter_bar.h"
#include "ui/status_panels.h"
#include "ui/window_look.h"

namespace skin {
namespace {

// The client area the window is designed for; the window can grow from it
// but never shrink below it.
constexpr QSize kDesignedClientSize{789, 328};

SpeedButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QString& hint, Glyph glyph, QRect geometry) {
  auto* button = new SpeedButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setIcon(glyphIcon(glyph));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(geometry);
  return button;
}

QFrame* MakePanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  SetPanelLook(panel);
  return panel;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QLatin1String(names::kMainWindow));
  setWindowTitle(ProgramName() + u' ');
  setFont(ProgramFont());
  client_ = new QWidget(this);
  client_->setObjectName(QLatin1String(names::kClientArea));
  setCentralWidget(client_);
  createRun();
  createInputs();
  createButtonBar();
  createGraphPanel();
  createParamPanel();
  createStatusBar();
  createMenus();
  createShortcuts();
  resize(kDesignedClientSize.width(),
         kDesignedClientSize.height() + menuBar()->sizeHint().height());
  client_->resize(kDesignedClientSize);
  initialise();
  showPanelsStyle();
  client_->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createButtonBar() {
  buttonBar_ = MakePanel(client_, names::kRunPanel);
  startButton_ = MakeSpeedButton(buttonBar_, names::kStartButton, tr("Пуск"), tr("Включение тока"),
                                 Glyph::Start, {8, 0, 65, 25});
  pauseButton_ = MakeSpeedButton(buttonBar_, names::kPauseButton, tr("Пауза"),
                                 tr("Приостановка процесса"), Glyph::Pause, {80, 0, 97, 25});
  stopButton_ = MakeSpeedButton(buttonBar_, names::kStopButton, tr("Стоп"), tr("Выключение тока"),
                                Glyph::Stop, {184, 0, 57, 25});
  paramPanelButton_ =
      MakeSpeedButton(buttonBar_, names::kParameterPanelToggle, tr("окно параметров"),
                      tr("видимость окна параметров"), Glyph::Tools, {248, 0, 121, 25});
  SpeedButton::latchTogether(startButton_, stopButton_);

  connect(startButton_, &SpeedButton::clicked, this, &MainWindow::onStartClicked);
  connect(pauseButton_, &SpeedButton::clicked, this, &MainWindow::onPauseClicked);
  connect(stopButton_, &SpeedButton::clicked, this, &MainWindow::onStopClicked);
  connect(paramPanelButton_, &SpeedButton::clicked, this, &MainWindow::onParamPanelClicked);
}

void MainWindow::createGraphPanel() {
  graphPanel_ = MakePanel(client_, names::kPicturePanel);
  graphPanel_->installEventFilter(this);
  paintBox_ = new PaintBox(picture_, graphPanel_);
  paintBox_->setObjectName(QLatin1String(names::kPicture));
  paintBox_->setAccessibleName(tr("Цепь с генератором и график поля"));
  connect(paintBox_, &PaintBox::resized, this, &MainWindow::onPaintBoxResized);

  splitter_ = new SplitterBar(client_);
  splitter_->setObjectName(QLatin1String(names::kSplitter));
  connect(splitter_, &SplitterBar::dragged, this, &MainWindow::onSplitterDragged);
}

void MainWindow::createParamPanel() {
  paramPanel_ = new ParameterPanel(*inputs_, client_);
  connect(paramPanel_, &ParameterPanel::geometryChosen, this, &MainWindow::showGeometryRemark);
  setTabOrder(paramPanel_->lastInput(), startButton_);
  setTabOrder(startButton_, pauseButton_);
  setTabOrder(pauseButton_, stopButton_);
  setTabOrder(stopButton_, paramPanelButton_);
}

void MainWindow::createStatusBar() {
  statusPanels_ = new StatusPanels(client_);
  statusPanels_->setObjectName(QLatin1String(names::kStatusBar));
  statusPanels_->setAutoFillBackground(true);
  SetBackground(statusPanels_, kLight3D);
}

// Keys for the four buttons, named in their hints. They produce no character,
// so they never type into the field that has the focus. They are shortcuts
// of the window rather than of the buttons, whose own shortcut a new caption
// («Пауза», «Продолжить») would replace; a disabled button ignores its key.
void MainWindow::createShortcuts() {
  const std::pair<QToolButton*, Qt::Key> keys[] = {{startButton_, Qt::Key_F5},
                                                   {pauseButton_, Qt::Key_F6},
                                                   {stopButton_, Qt::Key_F7},
                                                   {paramPanelButton_, Qt::Key_F8}};
  for (const auto& [button, key] : keys) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::animateClick);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(
        button->toolTip(), shortcut->key().toString(QKeySequence::NativeText)));
  }
}

void MainWindow::initialise() {
  arrangePanels();
  paramPanel_->arrangeControls();
  run_->clearBox();
  showRunState();
  setMinimumSize(size());
  showInputs();
}

QSize MainWindow::designedClientSize() const {
  return GrownForText(kDesignedClientSize, pictureStyle().panelTextSize);
}

// The panels' text in the size of the picture's style, their layout grown in
// proportion, and the window grown to hold them as far as the screen allows;
// a smaller style leaves the window as large as it is.
void MainWindow::showPanelsStyle() {
  const int textSize = pictureStyle().panelTextSize;
  paramPanel_->setTextSize(textSize);
  statusPanels_->setFont(ProgramFont(textSize));
  GrowWithinScreen(this, size() + designedClientSize() - client_->size());
  arrangePanels();
  paramPanel_->arrangeControls();
  if (activityDock_ && activityDock_->isVisible()) placeActivityPanel();
}

// The window has no QStatusBar to show status tips in: a menu item's tip
// covers the status panels while the item is under the mouse.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    statusPanels_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == client_) onClientResized();
    if (watched == graphPanel_) onGraphPanelResized();
  }
  if (watched == activityDock_ && event->type() == QEvent::Close) endActivity();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace skin
