#include "skin_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>

#include "animation_timer.h"
#include "canvas.h"
#include "compute_parameters.h"
#include "key_filter.h"
#include "paint_box.h"
#include "pictures.h"
#include "scene.h"
#include "splitter_bar.h"
#include "status_panels.h"
#include "program_font.h"
#include "window_look.h"

namespace skin {
namespace {

// The client area the window is designed for; the window can grow from it
// but never shrink below it.
constexpr QSize kDesignedClientSize{789, 328};

constexpr int kTimerDesignInterval = 10;  // ms, until the first start sets it

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QString& hint, Glyph glyph, QRect geometry) {
  auto* button = new QToolButton(parent);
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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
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
  label->setBuddy(field);
  new NumberKeyFilter(field, kDecimalsLimit);
  return field;
}

QFrame* MakePanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  SetBackground(panel, kLight3D);
  return panel;
}

}  // namespace

TfrmSkin::TfrmSkin(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmSkin"));
  setWindowTitle(QStringLiteral("Моделирование скин-эффекта "));
  setFont(ProgramFont());
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  createButtonBar();
  createGraphPanel();
  createParamPanel();
  createStatusBar();
  createMenus();
  createTimer();
  resize(kDesignedClientSize.width(), kDesignedClientSize.height() + menuBar()->sizeHint().height());
  client_->resize(kDesignedClientSize);
  FormCreate();
  client_->installEventFilter(this);
}

TfrmSkin::~TfrmSkin() = default;

void TfrmSkin::createButtonBar() {
  pOptions = MakePanel(client_, "pOptions");
  SbPusk = MakeSpeedButton(pOptions, "SbPusk", QStringLiteral("Пуск"), QStringLiteral("Включение тока"),
                           Glyph::Start, {8, 0, 65, 25});
  SbPausa = MakeSpeedButton(pOptions, "SbPausa", QStringLiteral("Пауза"),
                            QStringLiteral("Приостановка процесса"), Glyph::Pause, {80, 0, 97, 25});
  SbStop = MakeSpeedButton(pOptions, "SbStop", QStringLiteral("Стоп"), QStringLiteral("Выключение тока"),
                           Glyph::Stop, {184, 0, 57, 25});
  SbClosePar = MakeSpeedButton(pOptions, "SbClosePar", QStringLiteral("окно параметров"),
                               QStringLiteral("видимость окна параметров"), Glyph::Tools,
                               {248, 0, 121, 25});
  SbPusk->setCheckable(true);
  SbStop->setCheckable(true);
  SbStop->setChecked(true);
  SbPausa->setEnabled(false);
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  group->addButton(SbPusk);
  group->addButton(SbStop);

  connect(SbPusk, &QToolButton::clicked, this, &TfrmSkin::SbPuskClick);
  connect(SbPausa, &QToolButton::clicked, this, &TfrmSkin::SbPausaClick);
  connect(SbStop, &QToolButton::clicked, this, &TfrmSkin::SbStopClick);
  connect(SbClosePar, &QToolButton::clicked, this, &TfrmSkin::SbCloseParClick);
}

void TfrmSkin::createGraphPanel() {
  pGraf = MakePanel(client_, "pGraf");
  pGraf->installEventFilter(this);
  PbGraf = new PaintBox(picture_, pGraf);
  PbGraf->setObjectName(QStringLiteral("PbGraf"));
  connect(PbGraf, &PaintBox::Resized, this, &TfrmSkin::PbGrafResize);

  Splitter1 = new SplitterBar(client_);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  connect(Splitter1, &SplitterBar::Dragged, this, &TfrmSkin::Splitter1Dragged);
}

void TfrmSkin::createParamPanel() {
  pParam = MakePanel(client_, "pParam");
  pParam->installEventFilter(this);
  LRadProv1 = MakeLabel(pParam, "LRadProv1", QStringLiteral("R или h проводника,мм "),
                        QStringLiteral("радиус или полуширина проводника"));
  ERadProv1 = MakeNumberField(pParam, "ERadProv1", LRadProv1, 120);
  LChastota2 = MakeLabel(pParam, "LChastota2", QStringLiteral("Частота тока, Гц "), QStringLiteral("больше 0"));
  EChastota2 = MakeNumberField(pParam, "EChastota2", LChastota2, 121, QStringLiteral("больше 0"));
  LProvod3 = MakeLabel(pParam, "LProvod3", QStringLiteral("Проводимость, См/м "));
  EProvod3 = MakeNumberField(pParam, "EProvod3", LProvod3, 120);
  LMagProv4 = MakeLabel(pParam, "LMagProv4", QStringLiteral("Магнитная проницаемость "));
  EMagProv4 = MakeNumberField(pParam, "EMagProv4", LMagProv4, 120);
  LTime5 = MakeLabel(pParam, "LTime5", QStringLiteral("Время процесса, с "),
                     QStringLiteral("Время наблюдения за процессом"));
  ETime5 = MakeNumberField(pParam, "ETime5", LTime5, 121, QStringLiteral("время наблюдения за процессом"));

  ComboBox1 = new QComboBox(pParam);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);
  ComboBox1->addItems({QStringLiteral("плоская"), QStringLiteral("цилиндрическая"), QStringLiteral("сравнение")});
  ComboBox1->setToolTip(QStringLiteral("геометрия проводника"));
  ComboBox1->setAccessibleName(QStringLiteral("геометрия проводника"));
  ComboBox1->resize(140, kFieldHeight);
  connect(ComboBox1, &QComboBox::activated, this, &TfrmSkin::ComboBox1Change);
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TfrmSkin::ComboBox1Edited);
  ComboBox1->lineEdit()->installEventFilter(this);

  createResultGroup();
  for (QLineEdit* field : {ERadProv1, EChastota2, EProvod3, EMagProv4, ETime5}) SetBackground(field, kFieldColor, QPalette::Base);
  setTabOrder(ERadProv1, EChastota2);
  setTabOrder(EChastota2, EProvod3);
  setTabOrder(EProvod3, EMagProv4);
  setTabOrder(EMagProv4, ETime5);
  setTabOrder(ETime5, ComboBox1);
}

void TfrmSkin::createResultGroup() {
  GrBRasVel = new QGroupBox(QStringLiteral("Расчетные величины"), pParam);
  GrBRasVel->setObjectName(QStringLiteral("GrBRasVel"));
  LGlubSloya = new QLabel(GrBRasVel);
  LGlubSloya->setObjectName(QStringLiteral("LGlubSloya"));
  LGlubSloya->move(40, 16);
  LOtnoshenie = new QLabel(GrBRasVel);
  LOtnoshenie->setObjectName(QStringLiteral("LOtnoshenie"));
  LOtnoshenie->move(40, 40);
}

void TfrmSkin::createStatusBar() {
  StatusBar1 = new StatusPanels(client_);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setAutoFillBackground(true);
  SetBackground(StatusBar1, kLight3D);
}

void TfrmSkin::createTimer() {
  GrafTime = new AnimationTimer(this);
  GrafTime->setObjectName(QStringLiteral("GrafTime"));
  GrafTime->setInterval(kTimerDesignInterval);
  connect(GrafTime, &QTimer::timeout, this, &TfrmSkin::GrafTimeTimer);
}

void TfrmSkin::FormCreate() {
  ArrangePanels();
  ArrangeParamControls();
  PbGrafPaint();
  frameCount_ = 0;
  setMinimumSize(size());
  const InputTexts defaults;
  ERadProv1->setText(QString::fromStdString(defaults.radius));
  EChastota2->setText(QString::fromStdString(defaults.frequency));
  EProvod3->setText(QString::fromStdString(defaults.conductivity));
  EMagProv4->setText(QString::fromStdString(defaults.permeability));
  ETime5->setText(QString::fromStdString(defaults.time));
  ComboBox1->setCurrentIndex(kFlatGeometry);
  ShowGeometryIndex();
}

bool TfrmSkin::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the selector's field would pick the item its text names; the
  // typed text stays a text of its own until an item is picked from the list.
  if (ComboBox1 && watched == ComboBox1->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }
  if (event->type() == QEvent::Resize) {
    if (watched == client_) FormResize();
    if (watched == pGraf) pGrafResize();
    if (watched == pParam) DockResultGroup();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace skin
