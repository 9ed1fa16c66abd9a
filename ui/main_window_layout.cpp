// How the main window shares its client area: the button bar on top, the
// graph panel, the splitter and the parameter panel, the status bar at the
// bottom; and where the parameter controls stand on their panel.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "picture/scene.h"
#include "ui/main_window.h"
#include "ui/paint_box.h"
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
constexpr int kColumnStep = 140;
constexpr int kRowStep = 30;
// Dragging the splitter down leaves the parameter panel at least one row of
// fields high, so that the first row stays in view.
constexpr int kParamFloor = kRowStep;
constexpr int kFirstColumn = 10;
// The frequency and time labels are as wide as a column step; the selector too.
constexpr int kWideControlWidth = 140;
// The result labels: the first one 16 pixels from the group's top, or further
// down when the title and the frame line need more room, the second one a
// row further down.
constexpr int kResultLabelTop = 16;
constexpr int kResultLabelGap = 4;  // below the frame line
constexpr int kResultLabelStep = 24;

void FitLabel(QLabel* label, int height) {
  label->adjustSize();
  label->resize(label->width(), height);
}

}  // namespace

int MainWindow::scaled(int pixels) const { return RoundHalfEven(pixels * panelScale_); }

void MainWindow::onClientResized() {
  arrangePanels();
  arrangeParamControls();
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

void MainWindow::arrangeParamControls() {
  const int hp = paramPanel_->height();
  const int columnStep = scaled(kColumnStep);
  const int rowStep = scaled(kRowStep);
  const int fieldHeight = scaled(kFieldHeight);
  const int wideWidth = scaled(kWideControlWidth);
  const int firstColumn = scaled(kFirstColumn);
  const int secondColumn = firstColumn + 2 * columnStep;

  // Where each input stands: its column, and its row counted from the
  // panel's bottom. The first column's labels fit their texts; the second's
  // take a fixed width.
  struct Place {
    std::string InputTexts::*field;
    int column;
    int row;
  };
  constexpr Place kPlaces[] = {{&InputTexts::radius, 0, 3},
                               {&InputTexts::frequency, 1, 3},
                               {&InputTexts::conductivity, 0, 1},
                               {&InputTexts::permeability, 0, 2},
                               {&InputTexts::time, 1, 2}};
  for (const Place& place : kPlaces) {
    const InputRow& row = inputRow(place.field);
    if (place.column == 0) {
      FitLabel(row.label, fieldHeight);
    } else {
      row.label->resize(wideWidth, fieldHeight);
    }
    const int left = place.column == 0 ? firstColumn : secondColumn;
    row.label->move(left, hp - place.row * rowStep);
    row.field->resize(scaled(row.field->baseSize().width()), fieldHeight);
    row.field->move(left + columnStep, row.label->y());
  }
  geometrySelector_->resize(wideWidth, fieldHeight);
  geometrySelector_->move(secondColumn + columnStep / 2, hp - rowStep);
  resultGroup_->resize(paramPanel_->width() - 4 * columnStep, resultGroup_->height());
  dockResultGroup();
}

void MainWindow::placeResultLabels(int left) {
  const int top =
      qMax(scaled(kResultLabelTop), resultGroup_->contentsRect().top() + scaled(kResultLabelGap));
  resultLabelLeft_ = left;
  depthLabel_->move(scaled(left), top);
  ratioLabel_->move(scaled(left), top + scaled(kResultLabelStep));
}

// The group of computed values keeps to the right side of the parameter
// panel, spanning its height; its width is set by arrangeParamControls.
void MainWindow::dockResultGroup() {
  const int border = paramPanel_->frameWidth();
  resultGroup_->setGeometry(paramPanel_->width() - border - resultGroup_->width(), border,
                            resultGroup_->width(), qMax(0, paramPanel_->height() - 2 * border));
}

}  // namespace skin
