#include "picture/picture_file.h"

#include <cerrno>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>

#include "picture/canvas.h"
#include "picture/program_font.h"
#include "picture/qpainter_canvas.h"
#include "picture/svg_text.h"

namespace skin {
namespace {

constexpr int kScreenDotsPerInch = 96;

// Qt's SVG generator writes neither the canvas's aliased thick lines nor a
// generic font family. A viewer that antialiases every shape leaves grey
// seams where the switch's bars are erased by drawing them again in the
// background colour, so lines wider than 2 pixels get crisp edges, as the
// canvas draws them. The texts name the font that drew the picture here,
// then a sans-serif one for a viewer without it, and are whole again in
// place of the canvas's markers. Qt opens a group for every change of pen
// and writes each line as a polyline of its own.
QByteArray ForViewers(const QByteArray& generated) {
  static const QRegularExpression strokeWidth(QStringLiteral("^<g .*stroke-width=\"(\\d+)\""));
  const QLatin1String polyline("<polyline ");
  QStringList lines = QString::fromUtf8(generated).split(QLatin1Char('\n'));
  int width = 1;
  for (QString& line : lines) {
    const QRegularExpressionMatch group = strokeWidth.match(line);
    if (group.hasMatch()) width = group.captured(1).toInt();
    if (width > 2 && line.startsWith(polyline)) {
      line.insert(polyline.size(), QLatin1String("shape-rendering=\"crispEdges\" "));
    }
  }
  static const QRegularExpression family(QStringLiteral("font-family=\"[^\"]*\""));
  const QString usedFamily =
      QStringLiteral("font-family=\"'%1', sans-serif\"").arg(ProgramFontFamily());
  return WithSvgTexts(lines.join(QLatin1Char('\n')).replace(family, usedFamily)).toUtf8();
}

// Empty when the image cannot be allocated.
QByteArray PngBytes(QSize size, const std::function<void(QPainter&)>& paint, Rgb background) {
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(ToQColor(background));
  {
    QPainter painter(&image);
    paint(painter);
  }
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  if (!image.save(&encoded, "PNG")) return {};
  return encoded.data();
}

}  // namespace

QByteArray SvgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint,
                    Rgb background) {
  QBuffer generated;
  QSvgGenerator svg;
  svg.setOutputDevice(&generated);
  svg.setResolution(kScreenDotsPerInch);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  {
    QPainter painter(&svg);
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(background));
    paint(painter);
  }
  return ForViewers(generated.data());
}

QString FrameTitle(int frame) { return QStringLiteral("Скин-эффект, кадр %1").arg(frame); }

int WritePictureFile(const QString& path, PictureFormat format, QSize size, const QString& title,
                     const std::function<void(QPainter&)>& paint, StreamTarget streams,
                     Rgb background) {
  const QByteArray bytes = format == PictureFormat::Svg ? SvgBytes(size, title, paint, background)
                                                        : PngBytes(size, paint, background);
  if (bytes.isEmpty()) return ENOMEM;
  return WriteWholeFile(path, bytes, streams);
}

PictureFormat FormatOfName(const QString& path) {
  return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg
                                                                   : PictureFormat::Png;
}

}  // namespace skin
