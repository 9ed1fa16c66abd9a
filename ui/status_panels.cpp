#include "ui/status_panels.h"

#include <QLabel>

#include "ui/object_names.h"

namespace skin {
namespace {

// Gap between two panels, and the panels' distance from the bar's edges.
constexpr int kGap = 2;

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* panel = new QLabel(this);
    panel->setObjectName(QLatin1String(names::StatusPanel) + QString::number(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panels_[i] = panel;
  }
  message_ = new QLabel(this);
  message_->setObjectName(QLatin1String(names::StatusMessage));
  message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  message_->setTextFormat(Qt::PlainText);
  message_->setAutoFillBackground(true);
  message_->hide();
}

void StatusPanels::setText(int index, const QString& text) {
  panel(index)->setText(text);
  panel(index)->setAccessibleName(text);
}

void StatusPanels::showMessage(const QString& text) {
  message_->setText(text);
  message_->setAccessibleName(text);
  message_->setVisible(!text.isEmpty());
  message_->raise();
}

QString StatusPanels::text(int index) const { return panel(index)->text(); }

void StatusPanels::resizeEvent(QResizeEvent*) {
  int left = 0;
  const int h = height() - 2 * kGap;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    panels_[i]->setGeometry(left, kGap, kWidths[i] - kGap, h);
    left += kWidths[i];
  }
  panels_.back()->setGeometry(left, kGap, qMax(0, width() - left), h);
  message_->setGeometry(0, kGap, width(), h);
}

}  // namespace skin
