#include "text_objects.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextFormat>

#include "figure_catalog.h"

namespace skin::docs {

TextObjects::TextObjects(const MathObjects& math, QPaintDevice& device, QString styleSheet)
    : math_(math), device_(device), styleSheet_(std::move(styleSheet)) {}

void TextObjects::Prepare(QTextDocument& document, const QFont& font) {
  document.documentLayout()->setPaintDevice(&device_);
  document.documentLayout()->registerHandler(QTextFormat::ImageObject, this);
  document.setUseDesignMetrics(true);
  document.setDefaultFont(font);
  document.setDefaultStyleSheet(styleSheet_);
}

double TextObjects::PointSize() const { return device_.logicalDpiY() / 72.0; }

std::unique_ptr<QTextDocument> TextObjects::NewDocument(const QString& html, const QFont& font) {
  auto document = std::make_unique<QTextDocument>();
  Prepare(*document, font);
  document->setDocumentMargin(0);
  document->setHtml(QStringLiteral("<span>") + html + QStringLiteral("</span>"));
  document->setTextWidth(document->idealWidth());
  return document;
}

const MathLayout& TextObjects::LayoutOf(const MathObject& object, const QString& name, const QFont& font) {
  const QString key = name + u'|' + font.toString();
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    const double xHeight = QFontMetricsF(font, &device_).xHeight();
    auto factory = [this](const QString& html, const QFont& partFont) { return NewDocument(html, partFont); };
    found = layouts_.emplace(key, std::make_unique<MathLayout>(object, font, xHeight, factory)).first;
  }
  return *found->second;
}

QSizeF TextObjects::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const QTextImageFormat image = format.toImageFormat();
  const QString name = image.name();
  if (const MathObject* object = math_.Find(name)) return LayoutOf(*object, name, image.font()).Size();
  if (const Figure* figure = FindFigure(FigureNameOfImage(name))) return figure->sizePt * PointSize();
  return {};  // the sources are checked for unknown names before they are laid out
}

void TextObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
  const QTextImageFormat image = format.toImageFormat();
  const QString name = image.name();
  if (const MathObject* object = math_.Find(name)) {
    LayoutOf(*object, name, image.font()).Draw(*painter, rect.topLeft());
  } else if (const Figure* figure = FindFigure(FigureNameOfImage(name))) {
    painter->save();
    figure->draw(*painter, rect, PointSize());
    painter->restore();
  }
}

}  // namespace skin::docs
