/*
 * Turns a text into a marker made of a fixed prefix and the lowercase hex of its UTF-8 bytes, and
 * later turns every marker in the written SVG back into its text.
 */
#include "picture/svg_text.h"

#include <QByteArray>
#include <QRegularExpression>

namespace skin {
namespace {

// Letters and digits only, which no engine splits or escapes.
const QString kMarkerPrefix = QStringLiteral("skintext");

}  // namespace

QString SvgTextMarker(const QString& text) {
  return kMarkerPrefix + QString::fromLatin1(text.toUtf8().toHex());
}

QString WithSvgTexts(const QString& svg) {
  static const QRegularExpression marker(kMarkerPrefix + QStringLiteral("([0-9a-f]*)"));
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : marker.globalMatch(svg)) {
    result += svg.mid(done, match.capturedStart() - done);
    // Hex back to bytes, bytes read as UTF-8, then escaped for XML.
    result += QString::fromUtf8(QByteArray::fromHex(match.captured(1).toLatin1())).toHtmlEscaped();
    done = match.capturedEnd();
  }
  return result + svg.mid(done);
}

}  // namespace skin
