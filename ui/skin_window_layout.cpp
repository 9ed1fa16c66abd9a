// How the main window shares its client area: the button bar on top, the
// graph panel, the splitter and the parameter panel, the status bar at the
// bottom; and where the parameter controls stand on their panel.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "paint_box.h"
#include "skin_window.h"
#include "splitter_bar.h"
#include "status_panels.h"
#include "window_look.h"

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
constexpr int kFirstColumn = 10;
// The frequency and time labels are as wide as a column step; the selector too.
constexpr int kWideControlWidth = 140;

void FitLabel(QLabel* label) {
  label->adjustSize();
  label->resize(label->width(), kFieldHeight);
}

}  // namespace

void TfrmSkin::FormResize() {
  ArrangePanels();
  ArrangeParamControls();
}

void TfrmSkin::ArrangePanels() {
  if (!pParam->isHidden()) {
    const int statusTop = client_->height() - kStatusBarHeight;
    graphHeight_ = statusTop - kButtonBarHeight - kParamShare;
  }
  Realign();
}

void TfrmSkin::Realign() {
  const int w = client_->width();
  const int h = client_->height();
  pOptions->setGeometry(0, 0, w, kButtonBarHeight);
  StatusBar1->setGeometry(0, h - kStatusBarHeight, w, kStatusBarHeight);
  if (pParam->isHidden()) {
    Splitter1->hide();
    pGraf->setGeometry(0, kButtonBarHeight, w, h - kButtonBarHeight - kStatusBarHeight);
    return;
  }
  // The graph panel goes last: its resize handler may raise its height to the
  // floor and realign everything once more.
  const int splitterTop = kButtonBarHeight + graphHeight_;
  const int paramTop = splitterTop + kSplitterHeight;
  Splitter1->setGeometry(0, splitterTop, w, kSplitterHeight);
  Splitter1->show();
  pParam->setGeometry(0, paramTop, w, qMax(0, h - kStatusBarHeight - paramTop));
  pGraf->setGeometry(0, kButtonBarHeight, w, graphHeight_);
}

void TfrmSkin::pGrafResize() {
  PbGraf->setGeometry(pGraf->rect().adjusted(kGraphPanelInset, kGraphPanelInset, -kGraphPanelInset, -kGraphPanelInset));
  if (pGraf->height() <= kGraphFloor && !pParam->isHidden()) {
    graphHeight_ = kGraphFloor;
    Realign();
  }
}

void TfrmSkin::Splitter1Dragged(int dy) {
  const int room = client_->height() - kStatusBarHeight - kButtonBarHeight - kSplitterHeight;
  graphHeight_ = qBound(0, graphHeight_ + dy, room);
  Realign();
}

void TfrmSkin::SbCloseParClick() {
  pParam->setHidden(!pParam->isHidden());
  ArrangePanels();
}

void TfrmSkin::ArrangeParamControls() {
  const int hp = pParam->height();
  const int secondColumn = kFirstColumn + 2 * kColumnStep;

  FitLabel(LProvod3);
  LProvod3->move(kFirstColumn, hp - kRowStep);
  EProvod3->move(LProvod3->x() + kColumnStep, LProvod3->y());
  FitLabel(LMagProv4);
  LMagProv4->move(LProvod3->x(), hp - 2 * kRowStep);
  EMagProv4->move(EProvod3->x(), LMagProv4->y());
  FitLabel(LRadProv1);
  LRadProv1->move(LProvod3->x(), hp - 3 * kRowStep);
  ERadProv1->move(EProvod3->x(), LRadProv1->y());
  LChastota2->resize(kWideControlWidth, kFieldHeight);
  LChastota2->move(secondColumn, LRadProv1->y());
  EChastota2->move(LChastota2->x() + kColumnStep, LRadProv1->y());
  LTime5->resize(kWideControlWidth, kFieldHeight);
  LTime5->move(LChastota2->x(), LMagProv4->y());
  ETime5->move(EChastota2->x(), LTime5->y());
  ComboBox1->resize(kWideControlWidth, kFieldHeight);
  ComboBox1->move(EChastota2->x() - kColumnStep / 2, LProvod3->y());
  GrBRasVel->resize(pParam->width() - 4 * kColumnStep, GrBRasVel->height());
  DockResultGroup();
}

// The group of computed values keeps to the right side of the parameter
// panel, spanning its height; its width is set by ArrangeParamControls.
void TfrmSkin::DockResultGroup() {
  const int border = pParam->frameWidth();
  GrBRasVel->setGeometry(pParam->width() - border - GrBRasVel->width(), border, GrBRasVel->width(),
                         qMax(0, pParam->height() - 2 * border));
}

}  // namespace skin
