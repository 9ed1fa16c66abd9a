#include "docs/tool/html_text.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <memory>

namespace skin::docs {
namespace {

std::unique_ptr<QTextDocument> HtmlDocument(QPainter& painter, const QString& html, double fontPt) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(painter.device());
  document->setUseDesignMetrics(true);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(fontPt);
  document->setDefaultFont(font);
  document->setDocumentMargin(0);
  document->setHtml(html);
  document->setTextWidth(document->idealWidth());
  return document;
}

}  // namespace

QRectF DrawHtml(QPainter& painter, const QString& html, const QPointF& anchor,
                Qt::Alignment alignment, double fontPt) {
  const auto document = HtmlDocument(painter, html, fontPt);
  const QSizeF size = document->documentLayout()->documentSize();
  double left = anchor.x() - size.width() / 2;
  if (alignment & Qt::AlignLeft) left = anchor.x();
  if (alignment & Qt::AlignRight) left = anchor.x() - size.width();
  double top = anchor.y() - size.height() / 2;
  if (alignment & Qt::AlignTop) top = anchor.y();
  if (alignment & Qt::AlignBottom) top = anchor.y() - size.height();
  painter.save();
  painter.translate(left, top);
  document->drawContents(&painter);
  painter.restore();
  return {QPointF(left, top), size};
}

}  // namespace skin::docs
