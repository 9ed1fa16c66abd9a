#include "ui/main_window.h"
#include "ui/object_names.h"

#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
#include "ui/key_filter.h"
#include "ui/named_combo_box.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "ui/splitter_bar.h"
#include "ui/status_panels.h"
#include "ui/window_look.h"

namespace skin {
namespace {

// The client area the window is designed for; the window can grow from it
// but never shrink below it.
constexpr QSize kDesignedClientSize{789, 328};

// Where the result labels start, until the first computation moves them to
// kResultLabelLeft.
constexpr int kDesignedResultLabelLeft = 40;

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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QString& hint = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setToolTip(hint);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLineEdit* MakeNumberField(QWidget* parent, const char* name, QLabel* label, int width,
                           const QString& hint = {}) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(label->text());
  field->setToolTip(hint);
  field->resize(width, kFieldHeight);
  field->setBaseSize(field->size());  // grown with the panels' text
  label->setBuddy(field);
  new NumberKeyFilter(field, kDecimalsLimit);
  return field;
}

// What the parameter panel shows for one input.
struct InputSpec {
  const char* labelName;
  const char* fieldName;
  QString caption;
  QString labelHint;
  QString fieldHint;
  int width;
};

QFrame* MakePanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  SetBackground(panel, kLight3D);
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
  paramPanel_ = MakePanel(client_, names::kParameterPanel);
  paramPanel_->installEventFilter(this);
  const InputSpec specs[] = {
      {names::kRadiusLabel,
       names::kRadiusField,
       tr("R или h проводника,мм "),
       tr("радиус или полуширина проводника"),
       {},
       120},
      {names::kFrequencyLabel, names::kFrequencyField, tr("Частота тока, Гц "), tr("больше 0"),
       tr("больше 0"), 121},
      {names::kConductivityLabel,
       names::kConductivityField,
       tr("Проводимость, См/м "),
       {},
       {},
       120},
      {names::kPermeabilityLabel,
       names::kPermeabilityField,
       tr("Магнитная проницаемость "),
       {},
       {},
       120},
      {names::kTimeLabel, names::kTimeField, tr("Время процесса, с "),
       tr("Время наблюдения за процессом"), tr("время наблюдения за процессом"), 121}};
  static_assert(std::size(specs) == std::size(kInputFields));
  for (std::size_t i = 0; i < std::size(specs); ++i) {
    InputRow& row = inputRows_[i];
    row.label = MakeLabel(paramPanel_, specs[i].labelName, specs[i].caption, specs[i].labelHint);
    row.field = MakeNumberField(paramPanel_, specs[i].fieldName, row.label, specs[i].width,
                                specs[i].fieldHint);
    SetBackground(row.field, kFieldColor, QPalette::Base);
    connect(row.field, &QLineEdit::textChanged, this,
            [this, member = kInputFields[i]](const QString& text) {
              inputs_->setText(member, HeldFieldText(text, InterfaceDecimalSeparator()));
            });
  }

  geometrySelector_ = new NamedComboBox(paramPanel_);
  geometrySelector_->setObjectName(QLatin1String(names::kGeometrySelector));
  geometrySelector_->setEditable(true);
  geometrySelector_->setInsertPolicy(QComboBox::NoInsert);
  geometrySelector_->setCompleter(nullptr);
  geometrySelector_->addItems({tr("плоская"), tr("цилиндрическая"), tr("сравнение")});
  geometrySelector_->setToolTip(tr("геометрия проводника"));
  geometrySelector_->setAccessibleName(tr("Геометрия проводника"));
  geometrySelector_->resize(140, kFieldHeight);
  connect(geometrySelector_, &QComboBox::activated, this, &MainWindow::onGeometryActivated);
  connect(geometrySelector_->lineEdit(), &QLineEdit::textEdited, this,
          &MainWindow::onGeometryTextEdited);
  // The selector picks the item whose name its field holds when Return is
  // pressed in the field or the field loses the focus; a typed text must stay
  // a text of its own until an item is picked from the list.
  disconnect(geometrySelector_->lineEdit(), &QLineEdit::returnPressed, geometrySelector_, nullptr);
  disconnect(geometrySelector_->lineEdit(), &QLineEdit::editingFinished, geometrySelector_,
             nullptr);
  // A typed text longer than the field shows from its start once the typing
  // is done, rather than its tail with the first letter cut in half.
  QLineEdit* selectorText = geometrySelector_->lineEdit();
  connect(selectorText, &QLineEdit::editingFinished, selectorText,
          [selectorText] { selectorText->setCursorPosition(0); });

  createResultGroup();
  for (std::size_t i = 1; i < inputRows_.size(); ++i) {
    setTabOrder(inputRows_[i - 1].field, inputRows_[i].field);
  }
  setTabOrder(inputRows_.back().field, geometrySelector_);
  setTabOrder(geometrySelector_, startButton_);
  setTabOrder(startButton_, pauseButton_);
  setTabOrder(pauseButton_, stopButton_);
  setTabOrder(stopButton_, paramPanelButton_);
}

// The two result labels stay hidden until a start gives them their texts:
// an empty label would be announced by the group's title.
void MainWindow::createResultGroup() {
  resultGroup_ = new QGroupBox(tr("Расчетные величины"), paramPanel_);
  resultGroup_->setObjectName(QLatin1String(names::kResultGroup));
  depthLabel_ = new QLabel(resultGroup_);
  depthLabel_->setObjectName(QLatin1String(names::kSkinDepthLabel));
  depthLabel_->hide();
  ratioLabel_ = new QLabel(resultGroup_);
  ratioLabel_->setObjectName(QLatin1String(names::kRatioLabel));
  ratioLabel_->hide();
  placeResultLabels(kDesignedResultLabelLeft);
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
  arrangeParamControls();
  run_->clearBox();
  showRunState();
  setMinimumSize(size());
  showInputs();
}

// The panels' text in the size of the picture's style, their layout grown in
// proportion, and the window grown to hold them as far as the screen allows;
// a smaller style leaves the window as large as it is.
void MainWindow::showPanelsStyle() {
  const int textSize = pictureStyle().panelTextSize;
  panelScale_ = static_cast<double>(textSize) / ProgramFont().pixelSize();
  const QFont font = ProgramFont(textSize);
  paramPanel_->setFont(font);
  statusPanels_->setFont(font);
  for (QLabel* label : {depthLabel_, ratioLabel_}) label->adjustSize();
  GrowWithinScreen(this, size() + GrownForText(kDesignedClientSize, textSize) - client_->size());
  arrangePanels();
  arrangeParamControls();
  placeResultLabels(resultLabelLeft_);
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
    if (watched == paramPanel_) dockResultGroup();
  }
  if (watched == activityDock_ && event->type() == QEvent::Close) endActivity();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace skin
