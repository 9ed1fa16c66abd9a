#include "ui/status_panels.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "picture/program_font.h"
#include "ui/object_names.h"

namespace skin {
namespace {

// Gap between two panels, and the panels' distance from the bar's edges.
constexpr int kGap = 2;

// A sunken panel that never cuts its text silently: a text wider than the
// panel is painted cut short with "…", and the whole of it is the tooltip.
// The label's text stays whole; screen readers get it as the panel's name.
class Panel final : public QLabel {
 public:
  explicit Panel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
  }

  void showText(const QString& text) {
    setText(text);
    setAccessibleName(text);
    updateToolTip();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
  }

  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    updateToolTip();
  }

 private:
  // Where QLabel puts the text of a framed label: half an "x" in from the frame.
  QRect textRoom() const {
    const int indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return contentsRect().adjusted(indent, 0, -indent, 0);
  }

  void updateToolTip() {
    const bool cut = fontMetrics().horizontalAdvance(text()) > textRoom().width();
    setToolTip(cut ? text() : QString());
  }
};

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new Panel(this);
    panels_[i]->setObjectName(QLatin1String(names::kStatusPanel) + QString::number(i));
  }
  message_ = new Panel(this);
  message_->setObjectName(QLatin1String(names::kStatusMessage));
  message_->setAutoFillBackground(true);
  message_->hide();
}

void StatusPanels::setText(int index, const QString& text) {
  static_cast<Panel*>(panel(index))->showText(text);
}

void StatusPanels::showMessage(const QString& text) {
  static_cast<Panel*>(message_)->showText(text);
  message_->setVisible(!text.isEmpty());
  message_->raise();
}

QString StatusPanels::text(int index) const { return panel(index)->text(); }

void StatusPanels::resizeEvent(QResizeEvent*) { arrange(); }

void StatusPanels::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) arrange();
}

void StatusPanels::arrange() {
  int left = 0;
  const int h = height() - 2 * kGap;
  const int base = ProgramFont().pixelSize();
  const int textSize = std::max(base, font().pixelSize());
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    const int panelWidth = kWidths[i] * textSize / base;
    panels_[i]->setGeometry(left, kGap, panelWidth - kGap, h);
    left += panelWidth;
  }
  panels_.back()->setGeometry(left, kGap, qMax(0, width() - left), h);
  message_->setGeometry(0, kGap, width(), h);
}

}  // namespace skin
