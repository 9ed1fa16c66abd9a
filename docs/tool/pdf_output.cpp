#include "pdf_output.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>
#include <stdexcept>

#include "text_objects.h"

namespace skin::docs {
namespace {

constexpr int kResolution = 1200;  // device units per inch
constexpr double kBodyFontPt = 11;
constexpr double kHeadFontPt = 8;
// Space kept for the running head above the text and for the page number below it.
constexpr double kHeadSpacePt = 24;
constexpr double kFootSpacePt = 24;
const QMarginsF kMarginsMm(22, 14, 18, 14);

const QString kProgramName = QStringLiteral("Моделирование скин-эффекта");

void DrawRunningHead(QPainter& painter, const QRectF& page, const QString& title, int pageNumber, double pt) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(kHeadFontPt);
  painter.setFont(font);
  painter.setPen(QColor(90, 90, 90));
  const double headBaseline = QFontMetricsF(font, painter.device()).ascent();
  painter.drawText(QPointF(page.left(), page.top() + headBaseline), title);
  const QString program = kProgramName;
  const double programWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(program);
  painter.drawText(QPointF(page.right() - programWidth, page.top() + headBaseline), program);
  painter.setPen(QPen(QColor(150, 150, 150), 0.5 * pt));
  const double ruleY = page.top() + headBaseline + 4 * pt;
  painter.drawLine(QPointF(page.left(), ruleY), QPointF(page.right(), ruleY));
  painter.setPen(QColor(90, 90, 90));
  const QString number = QString::number(pageNumber);
  const double numberWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(number);
  painter.drawText(QPointF(page.center().x() - numberWidth / 2, page.bottom()), number);
}

// Qt's rich text reads lengths other than font sizes (margins, padding,
// borders) only in CSS pixels, 1/96 inch, which it scales to the paint
// device. The style sheet is written in points; this turns them into pixels.
constexpr double kCssPixelsPerPoint = 96.0 / 72.0;

QString PixelStyleSheet(const QString& styleSheet) {
  static const QRegularExpression declaration(QString::fromUtf8(R"re(([a-z-]+)\s*:\s*([^;}]*))re"));
  static const QRegularExpression points(QString::fromUtf8(R"re((\d+(?:\.\d+)?)pt)re"));
  QString result;
  qsizetype done = 0;
  for (const auto& match : declaration.globalMatch(styleSheet)) {
    if (match.captured(1) == u"font-size") continue;
    result += styleSheet.mid(done, match.capturedStart(2) - done);
    QString value = match.captured(2);
    QString converted;
    qsizetype valueDone = 0;
    for (const auto& length : points.globalMatch(value)) {
      converted += value.mid(valueDone, length.capturedStart() - valueDone);
      converted += QString::number(length.captured(1).toDouble() * kCssPixelsPerPoint, 'f', 2) + QStringLiteral("px");
      valueDone = length.capturedEnd();
    }
    result += converted + value.mid(valueDone);
    done = match.capturedEnd(2);
  }
  return result + styleSheet.mid(done);
}

// Whether the block must stay on the page of the block after it: headings,
// and the caption line above a table of data (a displayed formula is a table
// of one row).
bool KeepsWithNext(const QTextBlock& block) {
  const QTextBlock next = block.next();
  if (!next.isValid() || QTextCursor(block).currentTable()) return false;
  const QTextTable* nextTable = QTextCursor(next).currentTable();
  return block.blockFormat().headingLevel() > 0 || (nextTable && nextTable->rows() > 1);
}

// Page breaks that the layout of Qt's rich text does not make by itself.
class PageBreaks {
 public:
  PageBreaks(QTextDocument& document, double pageHeight)
      : document_(document), layout_(*document.documentLayout()), pageHeight_(pageHeight) {}

  // Moves to the next page every heading or table caption left at the foot of
  // a page apart from what it introduces, every paragraph with a line cut by
  // the page's edge, and every displayed formula (a one-row table) cut by it.
  // Each move shifts what follows, so the first problem is fixed and the
  // document laid out again, until none is left.
  void Fix() {
    constexpr int kMaxMoves = 100;
    for (int move = 0; move < kMaxMoves && MoveFirstProblem(); ++move) {
      // After format changes the incremental relayout leaves later blocks
      // undrawn; a full relayout puts every block on its final page.
      document_.markContentsDirty(0, document_.characterCount());
    }
  }

 private:
  int PageOf(double y) const { return static_cast<int>(std::floor(y / pageHeight_)); }

  // A block in a table cell has its rectangle in the table's coordinates; the
  // table frame's rectangle is in the document's.
  double TopOf(const QTextBlock& block) const {
    QTextTable* table = QTextCursor(block).currentTable();
    return table ? layout_.frameBoundingRect(table).top() : layout_.blockBoundingRect(block).top();
  }

  bool CutByPageEdge(double top, double bottom) const { return PageOf(top) != PageOf(bottom - 1); }

  bool LineCut(const QTextBlock& block) const {
    const double top = layout_.blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      if (CutByPageEdge(top + line.y(), top + line.y() + line.height())) return true;
    }
    return false;
  }

  // Breaks the page before the block, or before the headings and captions
  // that lead into it on the same page, so that they move with it.
  void BreakBefore(QTextBlock block) {
    const int page = PageOf(TopOf(block));
    for (QTextBlock previous = block.previous(); previous.isValid() && KeepsWithNext(previous) &&
                                                 PageOf(TopOf(previous)) == page;
         previous = previous.previous()) {
      block = previous;
    }
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
  }

  // Adds a page break before the first problem; returns whether there was one.
  bool MoveFirstProblem() {
    QTextTable* lastTable = nullptr;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      QTextTable* table = QTextCursor(block).currentTable();
      if (table) {
        if (table == lastTable) continue;
        lastTable = table;
        const QRectF frame = layout_.frameBoundingRect(table);
        if (table->rows() == 1 && CutByPageEdge(frame.top(), frame.bottom())) {
          QTextTableFormat format = table->format();
          format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
          table->setFormat(format);
          return true;
        }
        continue;
      }
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      if (LineCut(block) || (KeepsWithNext(block) && PageOf(TopOf(block)) != PageOf(TopOf(block.next())))) {
        BreakBefore(block);
        return true;
      }
    }
    return false;
  }

  QTextDocument& document_;
  QAbstractTextDocumentLayout& layout_;
  double pageHeight_;
};

}  // namespace

int WritePdf(const QString& path, const DocumentContent& content, const InlineObjects& inlineObjects) {
  QPdfWriter writer(path);
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                                   QPageLayout::Millimeter));
  writer.setTitle(content.title);
  writer.setCreator(kProgramName);

  const double pt = kResolution / 72.0;
  const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());
  const QRectF body(page.left(), page.top() + kHeadSpacePt * pt, page.width(),
                    page.height() - (kHeadSpacePt + kFootSpacePt) * pt);

  TextObjects objects(inlineObjects, writer, PixelStyleSheet(content.styleSheet));
  QTextDocument document;
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPointSizeF(kBodyFontPt);
  objects.Prepare(document, font);
  document.setDocumentMargin(0);
  document.setPageSize(body.size());
  document.setHtml(content.html);
  PageBreaks(document, body.height()).Fix();

  QPainter painter;
  if (!painter.begin(&writer)) throw std::runtime_error("cannot write " + path.toStdString());
  const int pages = document.pageCount();
  for (int index = 0; index < pages; ++index) {
    if (index > 0) writer.newPage();
    const QRectF visible(0, index * body.height(), body.width(), body.height());
    painter.save();
    painter.translate(body.left(), body.top() - visible.top());
    painter.setClipRect(visible);
    QAbstractTextDocumentLayout::PaintContext context;
    // A line that ends exactly at the page's edge belongs to this page only.
    context.clip = visible.adjusted(0, 1, 0, -1);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    DrawRunningHead(painter, page, content.runningHead, index + 1, pt);
  }
  painter.end();
  return pages;
}

}  // namespace skin::docs
