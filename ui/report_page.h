#pragma once

#include <functional>

#include <QRect>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

namespace skin {

// What a printed page shows: a title, a picture drawn at its own size in
// pixels by `paint`, and lines of text.
struct ReportPage {
  QString title;
  QSize pictureSize;
  std::function<void(QPainter&)> paint;
  QStringList lines;
};

// Lays the page out in `area` of the painter's device, top to bottom: the
// title, the picture scaled to the area's width (or less, so that the lines
// still fit below it) with its proportions kept, and the lines. Text sizes are
// in points, so that the page looks the same on every printer.
void PaintReportPage(QPainter& painter, const QRect& area, const ReportPage& page);

// The print dialog for a printer made with QPrinter::HighResolution, so that
// the page is drawn as finely as it prints, given margins a page can be filed
// and read with. Returns whether the user chose to print.
bool AskPrinter(QPrinter& printer, QWidget* parent);

}  // namespace skin
