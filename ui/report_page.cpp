#include "ui/report_page.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/object_names.h"

namespace skin {
namespace {

constexpr int kTitlePoints = 14;
constexpr int kTextPoints = 11;
const QMarginsF kPrintMargins(20, 15, 15, 15);  // mm: left, top, right, bottom

QFont PageFont(int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"), points);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  return font;
}

}  // namespace

void PaintReportPage(QPainter& painter, const QRect& area, const ReportPage& page) {
  painter.save();
  const QFont titleFont = PageFont(kTitlePoints, true);
  const QFont textFont = PageFont(kTextPoints, false);
  const QFontMetrics titleMetrics(titleFont, painter.device());
  const QFontMetrics textMetrics(textFont, painter.device());
  const int gap = textMetrics.height();

  int y = area.top();
  painter.setFont(titleFont);
  painter.setPen(Qt::black);
  painter.drawText(QRect(area.left(), y, area.width(), titleMetrics.height()),
                   Qt::AlignLeft | Qt::AlignTop, page.title);
  y += titleMetrics.height() + gap;

  const int textHeight = static_cast<int>(page.lines.size()) * textMetrics.height();
  const int room = area.bottom() - y - gap - textHeight;
  const double scale = std::min(double(area.width()) / page.pictureSize.width(),
                                double(std::max(room, 1)) / page.pictureSize.height());
  const QRectF picture(area.left(), y, page.pictureSize.width() * scale,
                       page.pictureSize.height() * scale);
  painter.save();
  painter.setClipRect(picture);
  painter.translate(picture.topLeft());
  painter.scale(scale, scale);
  page.paint(painter);
  painter.restore();
  y += static_cast<int>(picture.height()) + gap;

  painter.setFont(textFont);
  painter.setPen(Qt::black);
  for (const QString& line : page.lines) {
    painter.drawText(QRect(area.left(), y, area.width(), textMetrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, line);
    y += textMetrics.height();
  }
  painter.restore();
}

bool AskPrinter(QPrinter& printer, QWidget* parent) {
  printer.setPageMargins(kPrintMargins, QPageLayout::Millimeter);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QLatin1String(names::kPrintDialog));
  dialog.setAccessibleName(QCoreApplication::translate("skin::MainWindow", "Печать"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace skin
