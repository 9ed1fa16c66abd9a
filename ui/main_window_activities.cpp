// The «Занятия» menu and the «Занятие» panel: a guided activity sets the
// inputs, the views and a paused frame step by step, locks the inputs where
// a step asks it, hides the values that would answer a step's prediction
// until the student has made it, and gives the student's own setup back
// when it ends.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QStyle>

#include "files/activity_file.h"
#include "files/builtin_activities.h"
#include "picture/picture_style.h"
#include "picture/section.h"
#include "run/run_controller.h"
#include "ui/activity_panel.h"
#include "ui/file_dialogs.h"
#include "ui/frequency_window.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/parameter_panel.h"
#include "ui/section_window.h"
#include "ui/speed_button.h"
#include "ui/switch_on_window.h"
#include "ui/teaching_documents.h"
#include "ui/tube_window.h"
#include "ui/winding_window.h"
#include "ui/window_look.h"

namespace skin {
namespace {

// The panel's width beside the window and its height below the window's
// content, for the program's font; the window grows by it where the screen
// allows.
constexpr int kActivityPanelWidth = 320;
constexpr int kActivityPanelHeight = 220;

}  // namespace

// Grows the window by `extra`, moving it left or up where it would leave the
// screen, as far as the screen's size allows.
void MainWindow::growBy(QSize extra) {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize added(qBound(0, room.width() - frame.width(), extra.width()),
                    qBound(0, room.height() - frame.height(), extra.height()));
  const int overhangX = frame.right() + added.width() - room.right();
  const int overhangY = frame.bottom() + added.height() - room.bottom();
  if (overhangX > 0 || overhangY > 0) {
    move(qMax(room.left(), frame.left() - qMax(0, overhangX)),
         qMax(room.top(), frame.top() - qMax(0, overhangY)));
  }
  resize(size() + added);
}

// The panel in the text size of the window's panels, beside the window where
// the screen leaves it room with the window's content at its designed width,
// else below the content (a 1280 x 800 projector in the lecture-hall style):
// the results box keeps its width either way.
void MainWindow::placeActivityPanel() {
  const int textSize = pictureStyle().panelTextSize;
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * textSize / kNormalStyle.panelTextSize);
  activityDock_->setFont(font);
  const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  // The window as it is without the panel.
  if (activityDock_->isVisible()) {
    const bool beside = dockWidgetArea(activityDock_) == Qt::RightDockWidgetArea;
    activityDock_->hide();
    resize(size() - (beside ? QSize(activityDock_->width() + separator, 0)
                            : QSize(0, activityDock_->height() + separator)));
  }
  const int width = ScaledForText(kActivityPanelWidth, textSize);
  const QScreen* screen = this->screen();
  const int spare =
      (screen ? screen->availableGeometry().width() - frameGeometry().width() : width) +
      client_->width() - designedClientSize().width();
  activityDock_->setMinimumSize(0, 0);
  activityDock_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (spare >= width + separator) {
    addDockWidget(Qt::RightDockWidgetArea, activityDock_);
    activityDock_->setFixedWidth(width);
    growBy({width + separator, 0});
  } else {
    const int height = ScaledForText(kActivityPanelHeight, textSize);
    addDockWidget(Qt::BottomDockWidgetArea, activityDock_);
    activityDock_->setFixedHeight(height);
    growBy({0, height + separator});
  }
  activityDock_->show();
}

void MainWindow::createActivityItems() {
  constexpr int kDigitKeys = 9;
  // The access keys from the tenth activity on, in the interface's alphabet,
  // none of them a key of the menu's other items.
  const QString letters = tr("АБВГДЕЖИКМНП", "access keys of the tenth activity and on");
  const QStringList paths = BuiltInActivities(ShownLanguage() == InterfaceLanguage::English);
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    const QString title = BuiltInActivityTitle(path);
    const QString letter = letters.mid(i - kDigitKeys, 1);
    const QString caption = i < kDigitKeys     ? tr("&%1 %2").arg(i + 1).arg(title)
                            : letter.isEmpty() ? tr("%1 %2").arg(i + 1).arg(title)
                                               : tr("%1 %2 (&%3)").arg(i + 1).arg(title, letter);
    QAction* item = AddItem(activityMenu_, names::kActivityItem, caption);
    item->setObjectName(QLatin1String(names::kActivityItem) + QString::number(i));
    connect(item, &QAction::triggered, this, [this, path] {
      const ActivityReading reading = ReadBuiltInActivity(path);
      if (!reading.activity) {
        showError(reading.problem);
        return;
      }
      startActivity(*reading.activity, BuiltInActivityNumber(path));
    });
  }
  AddSeparator(activityMenu_, names::kActivitySeparator);
  connect(AddItem(activityMenu_, names::kOpenActivityItem, tr("&Открыть занятие…")),
          &QAction::triggered, this, &MainWindow::onOpenActivityTriggered);
  activitySheetItem_ =
      AddItem(activityMenu_, names::kActivitySheetItem, tr("&Листок задания (PDF)"));
  activitySheetItem_->setEnabled(false);
  connect(activitySheetItem_, &QAction::triggered, this, &MainWindow::onActivitySheetTriggered);
  // The tooltip says why a lecturer's own activity has no sheet.
  activityMenu_->setToolTipsVisible(true);
  endActivityItem_ = AddItem(activityMenu_, names::kEndActivityItem, tr("&Закончить занятие"));
  endActivityItem_->setEnabled(false);
  connect(endActivityItem_, &QAction::triggered, this, &MainWindow::endActivity);
}

void MainWindow::onOpenActivityTriggered() {
  const QString path =
      AskFileName(this, {names::kOpenActivityDialog,
                         tr("Открыть занятие"),
                         {tr("Занятия (*.%1)").arg(QLatin1String(kActivityFileSuffix))},
                         {},
                         false});
  if (!path.isEmpty()) openActivityFile(path);
}

bool MainWindow::openActivityFile(const QString& path) {
  const ActivityReading reading = ReadActivityFile(path);
  if (!reading.activity) {
    showError(reading.problem);
    return false;
  }
  startActivity(*reading.activity, 0);
  return true;
}

// The student's setup is kept once, when the first activity opens; another
// activity chosen meanwhile replaces the one on the panel.
void MainWindow::startActivity(Activity activity, int sheet) {
  if (!activityDock_) {
    activityDock_ = new QDockWidget(tr("Занятие"), this);
    activityDock_->setObjectName(QLatin1String(names::kActivityDock));
    activityDock_->setFeatures(QDockWidget::DockWidgetClosable);
    activityDock_->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    activityPanel_ = new ActivityPanel(*inputs_, activityDock_);
    activityDock_->setWidget(activityPanel_);
    activityDock_->installEventFilter(this);
    addDockWidget(Qt::RightDockWidgetArea, activityDock_);
    activityDock_->hide();
    connect(activityPanel_, &ActivityPanel::stepEntered, this, &MainWindow::enterActivityStep);
    connect(activityPanel_, &ActivityPanel::checkRequested, this, &MainWindow::checkActivityStep);
  }
  if (!studentSetup_) {
    studentSetup_ = StudentSetup{inputs_->texts(),
                                 inputs_->geometry(),
                                 envelopeItem_->isChecked(),
                                 legendItem_->isChecked(),
                                 sectionWindow_ && sectionWindow_->isVisible(),
                                 sectionWindow_ ? static_cast<int>(sectionWindow_->mode()) : 0,
                                 frequencyWindow_ && frequencyWindow_->isVisible(),
                                 tubeWindow_ && tubeWindow_->isVisible(),
                                 windingWindow_ && windingWindow_->isVisible(),
                                 switchOnWindow_ && switchOnWindow_->isVisible(),
                                 paramPanel_->resultsInput(),
                                 run_->holdsInputs() ? run_->shownFrame() : std::nullopt,
                                 pos(),
                                 size()};
    placeActivityPanel();
  }
  endActivityItem_->setEnabled(true);
  activitySheet_ = sheet;
  activitySheetItem_->setEnabled(sheet > 0);
  activitySheetItem_->setToolTip(
      sheet > 0 ? QString()
                : tr("Листок задания есть только у встроенных занятий: листки набираются "
                     "вместе с документами программы."));
  activityPanel_->start(std::move(activity));
}

// The sheet set with the documents, opened as «Файл › Теория» opens them.
void MainWindow::onActivitySheetTriggered() {
  const QString sheet = QString::fromLatin1(documents::kActivitySheet).arg(activitySheet_);
  if (!opener_(sheet)) {
    showError(tr("Листок задания «%1» не открыт: нет программы для просмотра PDF или нет самого "
                 "файла (листки набираются вместе с документами программы).")
                  .arg(sheet));
  }
}

// A step begins with its inputs and geometry in the fields, their results
// computed, the run stopped and, where it asks, the inputs locked; a step
// that asks for a prediction hides its answer, and lets the student run only
// where it asks to observe.
void MainWindow::enterActivityStep(const ActivityStep& step) {
  run_->stop();
  inputs_->unlock(InputLock::Activity);
  inputs_->setTexts(step.inputs);
  inputs_->setGeometry(step.geometry);
  showGeometryRemark();
  if (step.locked) inputs_->lock(InputLock::Activity);
  setAnswersHidden(step.prediction.kind != Prediction::Kind::None);
  if (step.observe) startButton_->setEnabled(true);
  showResultsOf(step.inputs);
}

void MainWindow::openStepWindow(StepWindow window) {
  switch (window) {
    case StepWindow::Tube:
      onTubeTriggered();
      break;
    case StepWindow::Winding:
      onWindingTriggered();
      break;
    case StepWindow::SwitchOn:
      onSwitchOnTriggered();
      break;
  }
}

// The main picture's curves (no run is possible), the results, the status
// panels' values and the analysis windows' readouts and markers.
void MainWindow::setAnswersHidden(bool hidden) {
  answersHidden_ = hidden;
  startButton_->setEnabled(!hidden);
  paramPanel_->setResultsHidden(hidden);
  if (hidden) clearStatusValues();
  hideAnswersInWindows();
  showSectionFrame();
}

void MainWindow::hideAnswersInWindows() {
  if (frequencyWindow_) frequencyWindow_->setAnswersHidden(answersHidden_);
  if (tubeWindow_) tubeWindow_->setAnswersHidden(answersHidden_);
  if (windingWindow_) windingWindow_->setAnswersHidden(answersHidden_);
  if (switchOnWindow_) switchOnWindow_->setAnswersHidden(answersHidden_);
}

// «Проверить»: everything shown, the views and the window the step names,
// and the run of the inputs on screen paused at its frame, or their results.
void MainWindow::checkActivityStep(const ActivityStep& step) {
  setAnswersHidden(false);
  const StepViews& views = step.views;
  if (views.envelope) envelopeItem_->setChecked(*views.envelope);
  if (views.legend) legendItem_->setChecked(*views.legend);
  if (views.frequencyWindow && *views.frequencyWindow) onFrequencyResponseTriggered();
  if (views.frequencyWindow && !*views.frequencyWindow && frequencyWindow_) {
    frequencyWindow_->hide();
  }
  if (views.section) {
    onSectionTriggered();
    sectionWindow_->setMode(static_cast<SectionMode>(*views.section));
  }
  if (views.window) openStepWindow(*views.window);
  if (step.frame) {
    run_->showPausedAt(inputs_->texts(), *step.frame);
  } else {
    showResultsOf(inputs_->texts());
  }
  activateWindow();
}

void MainWindow::endActivity() {
  if (!studentSetup_) return;
  const StudentSetup setup = *studentSetup_;
  studentSetup_.reset();
  setAnswersHidden(false);
  run_->stop();
  inputs_->unlock(InputLock::Activity);
  inputs_->setTexts(setup.texts);
  inputs_->setGeometry(setup.geometry);
  showGeometryRemark();
  envelopeItem_->setChecked(setup.envelope);
  legendItem_->setChecked(setup.legend);
  if (sectionWindow_) {
    sectionWindow_->setMode(static_cast<SectionMode>(setup.sectionMode));
    sectionWindow_->setVisible(setup.sectionShown);
  }
  if (frequencyWindow_) frequencyWindow_->setVisible(setup.frequencyShown);
  if (tubeWindow_) tubeWindow_->setVisible(setup.tubeShown);
  if (windingWindow_) windingWindow_->setVisible(setup.windingShown);
  if (switchOnWindow_) switchOnWindow_->setVisible(setup.switchOnShown);
  endActivityItem_->setEnabled(false);
  activitySheetItem_->setEnabled(false);
  activitySheetItem_->setToolTip({});
  activityDock_->hide();
  resize(setup.size);
  move(setup.position);
  // Drawn into the picture as laid out for the window's own size.
  if (setup.pausedFrame) {
    run_->showPausedAt(setup.texts, *setup.pausedFrame);
  } else if (setup.resultsInput) {
    showResultsOf(*setup.resultsInput);
  } else {
    paramPanel_->clearResults();
    clearStatusValues();
  }
}

}  // namespace skin
