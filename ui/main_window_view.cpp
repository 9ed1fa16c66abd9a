// The «Вид» menu: the views of the field drawn with the animation, stepping
// through the frames while paused, and the conductor's cross-section.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>

#include "model/compute_parameters.h"
#include "model/model_error.h"
#include "run/run_controller.h"
#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/remembered_settings.h"
#include "ui/section_window.h"
#include "ui/switch_on_window.h"
#include "ui/tube_window.h"
#include "ui/winding_window.h"
#include "ui/window_placement.h"

namespace skin {
namespace {

const QString kEnvelopeKey = QStringLiteral("views/envelope");
const QString kLegendKey = QStringLiteral("views/legend");
const QString kLectureHallKey = QStringLiteral("views/lectureHall");

// The check comes from the stored flag, unchecked when none is stored; no handler is connected
// yet, so this first setChecked writes nothing back and redraws nothing.
QAction* AddRememberedItem(QMenu* menu, const char* name, const QString& caption,
                           const QString& key) {
  QAction* item = AddItem(menu, name, caption);
  item->setCheckable(true);
  item->setChecked(RememberedFlag(key).value_or(false));
  return item;
}

}  // namespace

void MainWindow::createViewItems() {
  envelopeItem_ =
      AddRememberedItem(viewMenu_, names::kEnvelopeItem, tr("&Огибающая"), kEnvelopeKey);
  connect(envelopeItem_, &QAction::toggled, this, &MainWindow::onEnvelopeToggled);
  legendItem_ =
      AddRememberedItem(viewMenu_, names::kLegendItem, tr("&Легенда и время"), kLegendKey);
  connect(legendItem_, &QAction::toggled, this, &MainWindow::onLegendToggled);
  AddSeparator(viewMenu_, names::kViewSeparator1);
  // Both stepping items start disabled; showRunState enables each as the run controller allows
  // that direction.
  nextFrameItem_ = AddItem(viewMenu_, names::kNextFrameItem, tr("&Следующий кадр"));
  nextFrameItem_->setShortcut(Qt::Key_Right);
  nextFrameItem_->setEnabled(false);
  connect(nextFrameItem_, &QAction::triggered, this, &MainWindow::onNextFrameTriggered);
  previousFrameItem_ = AddItem(viewMenu_, names::kPreviousFrameItem, tr("&Предыдущий кадр"));
  previousFrameItem_->setShortcut(Qt::Key_Left);
  previousFrameItem_->setEnabled(false);
  connect(previousFrameItem_, &QAction::triggered, this, &MainWindow::onPreviousFrameTriggered);
  AddSeparator(viewMenu_, names::kViewSeparator2);
  connect(AddItem(viewMenu_, names::kSectionItem, tr("Се&чение проводника…")), &QAction::triggered,
          this, &MainWindow::onSectionTriggered);
  AddSeparator(viewMenu_, names::kLectureHallSeparator);
  lectureHallItem_ =
      AddRememberedItem(viewMenu_, names::kLectureHallItem, tr("&Для проектора"), kLectureHallKey);
  connect(lectureHallItem_, &QAction::toggled, this, &MainWindow::onLectureHallToggled);
}

const PictureStyle& MainWindow::pictureStyle() const {
  // Reads lectureHallItem_, so it is valid only after createViewItems has run.
  return lectureHallItem_->isChecked() ? kLectureHallStyle : kNormalStyle;
}

// The picture is laid out anew in the new style, for the size the panels
// leave it, and the frame on show, if any, drawn again into it.
void MainWindow::onLectureHallToggled(bool on) {
  QSettings().setValue(kLectureHallKey, on);
  // Read before paintScene, which repaints the graph box empty, so the frame on show can be drawn
  // again into the new picture.
  const std::optional<int> frame = run_->shownFrame();
  showPanelsStyle();
  paintScene();
  if (frame) run_->redrawFrame(*frame);
  // Each child window that was ever opened takes the new style; one never opened is null and
  // skipped.
  if (frequencyWindow_) frequencyWindow_->setPictureStyle(pictureStyle());
  if (sectionWindow_) sectionWindow_->setPictureStyle(pictureStyle());
  if (tubeWindow_) tubeWindow_->setPictureStyle(pictureStyle());
  if (windingWindow_) windingWindow_->setPictureStyle(pictureStyle());
  if (switchOnWindow_) switchOnWindow_->setPictureStyle(pictureStyle());
  // Grown, the open windows are placed anew beside this one.
  if (!on) return;
  for (QWidget* window : std::initializer_list<QWidget*>{
           frequencyWindow_, sectionWindow_, tubeWindow_, windingWindow_, switchOnWindow_}) {
    // Only on turning the style on, and only visible windows are moved; hidden ones keep their
    // place.
    if (window && window->isVisible())
      OpenBeside(window, this, {paintBox_, paramPanel_->resultGroup()});
  }
}

FrameViews MainWindow::frameViews() const {
  // Envelope first, legend second, in the order FrameViews is initialised.
  return {envelopeItem_->isChecked(), legendItem_->isChecked()};
}

void MainWindow::onEnvelopeToggled(bool on) {
  // The choice is stored at once, so the next start of the program opens with it.
  QSettings().setValue(kEnvelopeKey, on);
  run_->redrawShownFrame();
}

void MainWindow::onLegendToggled(bool on) {
  QSettings().setValue(kLegendKey, on);
  run_->redrawShownFrame();
}

void MainWindow::onSectionTriggered() {
  // The window is created, styled and placed only the first time; later opens keep wherever it was
  // moved, and onLectureHallToggled keeps its style current.
  if (!sectionWindow_) {
    sectionWindow_ = new SectionWindow(this);
    sectionWindow_->setPictureStyle(pictureStyle());
    OpenBeside(sectionWindow_, this, {paintBox_, paramPanel_->resultGroup()});
  }
  sectionWindow_->show();
  sectionWindow_->raise();
  sectionWindow_->activateWindow();
  // Fills the window with the current instant right away instead of waiting for the next frame.
  showSectionFrame();
}

MainWindow::ShownInstant MainWindow::shownInstant() const {
  // Three cases in order: hidden answers give only a message, a frame on show gives the run's
  // parameters and that frame, and otherwise the typed inputs are computed afresh.
  if (answersHidden_) return {{}, 0, tr("Поле будет показано после «Проверить».")};
  if (const std::optional<int> frame = run_->shownFrame()) return {run_->params(), *frame, {}};
  ModelParams params;
  ComputeTrace trace;
  try {
    ComputeParameters(inputs_->texts(), params, trace);
    // With no frame yet, the section shows the field at the start: model time zero, frame 0.
    params.ModelTime = 0;
    return {params, 0, {}};
  } catch (const ModelError& error) {
    return {{}, 0, QString::fromStdString(error.UserText())};
  }
}

// Every window that follows the run is handed the instant here.
void MainWindow::showSectionFrame() {
  // The tube window is updated first and whether or not the section window is open, since the
  // early return below concerns only the section window.
  showTubeFrame();
  if (!sectionWindow_ || !sectionWindow_->isVisible()) return;
  const Geometry index = inputs_->geometry();
  const ShownInstant instant = shownInstant();
  if (instant.message.isEmpty()) {
    sectionWindow_->showInstant(instant.params, index, instant.frame);
  } else {
    sectionWindow_->showMessage(instant.message, index);
  }
}

}  // namespace skin
