// How the main window shares its client area: the button bar on top, the
// graph panel, the splitter and the parameter panel, the status bar at the
// bottom.
#include "ui/main_window.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/splitter_bar.h"
#include "ui/status_panels.h"
#include "ui/window_look.h"

namespace skin {
namespace {

constexpr int kButtonBarHeight = 30;
constexpr int kStatusBarHeight = 25;
constexpr int kSplitterHeight = 2;
// The parameter panel's share of the height, splitter included.
constexpr int kParamShare = 100;
constexpr int kGraphFloor = 50;
// Dragging the splitter down leaves the parameter panel at least one row of
// fields high, so that the first row stays in view.
constexpr int kParamFloor = ParameterPanel::kRowStep;

}  // namespace

int MainWindow::scaled(int pixels) const {
  return ScaledForText(pixels, statusPanels_->font().pixelSize());
}

void MainWindow::onClientResized() {
  arrangePanels();
  paramPanel_->arrangeControls();
}

void MainWindow::arrangePanels() {
  if (!paramPanel_->isHidden()) {
    const int statusTop = client_->height() - scaled(kStatusBarHeight);
    graphHeight_ = statusTop - kButtonBarHeight - scaled(kParamShare);
  }
  realign();
}

void MainWindow::realign() {
  const int w = client_->width();
  const int h = client_->height();
  const int statusHeight = scaled(kStatusBarHeight);
  buttonBar_->setGeometry(0, 0, w, kButtonBarHeight);
  statusPanels_->setGeometry(0, h - statusHeight, w, statusHeight);
  if (paramPanel_->isHidden()) {
    splitter_->hide();
    graphPanel_->setGeometry(0, kButtonBarHeight, w, h - kButtonBarHeight - statusHeight);
    return;
  }
  // The graph panel goes last: its resize handler may raise its height to the
  // floor and realign everything once more.
  const int splitterTop = kButtonBarHeight + graphHeight_;
  const int paramTop = splitterTop + kSplitterHeight;
  splitter_->setGeometry(0, splitterTop, w, kSplitterHeight);
  splitter_->show();
  paramPanel_->setGeometry(0, paramTop, w, qMax(0, h - statusHeight - paramTop));
  graphPanel_->setGeometry(0, kButtonBarHeight, w, graphHeight_);
}

void MainWindow::onGraphPanelResized() {
  paintBox_->setGeometry(graphPanel_->rect().adjusted(kGraphPanelInset, kGraphPanelInset,
                                                      -kGraphPanelInset, -kGraphPanelInset));
  if (graphPanel_->height() <= kGraphFloor && !paramPanel_->isHidden()) {
    graphHeight_ = kGraphFloor;
    realign();
  }
}

void MainWindow::onSplitterDragged(int dy) {
  const int room =
      client_->height() - scaled(kStatusBarHeight) - kButtonBarHeight - kSplitterHeight;
  graphHeight_ = qBound(0, graphHeight_ + dy, room - scaled(kParamFloor));
  realign();
}

void MainWindow::onParamPanelClicked() {
  paramPanel_->setHidden(!paramPanel_->isHidden());
  arrangePanels();
}

}  // namespace skin
