/*
 * Turns a window's canvas views into savable content and writes it out. ViewsPicture builds a
 * SavedContent whose paint callback redraws the views into one picture. SaveContent asks for a
 * path and filter and passes them to WriteContent, which encodes PNG, SVG or CSV bytes, writes
 * them and returns the status text.
 */
#include "ui/window_saving.h"

#include <cerrno>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "files/file_output.h"
#include "files/system_error.h"
#include "picture/picture_file.h"
#include "picture/qpainter_canvas.h"
#include "ui/canvas_view.h"
#include "ui/file_dialogs.h"
#include "ui/object_names.h"

// The texts are translated as the frequency window's, which saved first.
namespace skin {
namespace {

const QString kSvg = QStringLiteral("svg");
const QString kCsv = QStringLiteral("csv");

QByteArray PngBytes(const SavedContent& content) {
  QImage image(content.size, QImage::Format_RGB32);
  // Format_RGB32 has no alpha, so the background fill decides what shows wherever the views leave
  // pixels undrawn.
  image.fill(ToQColor(kLight3D));
  {
    // The inner scope ends the painter, so all drawing is finished before the image is encoded.
    QPainter painter(&image);
    content.paint(painter);
  }
  QByteArray bytes;
  QBuffer png(&bytes);
  png.open(QIODevice::WriteOnly);
  // If encoding fails, `bytes` stays empty, which WriteContent reports as a failure.
  image.save(&png, "PNG");
  return bytes;
}

}  // namespace

SavedContent ViewsPicture(const QWidget* window, std::initializer_list<const CanvasView*> views) {
  // A default QRect is null, and uniting with it yields the other rectangle. Views at (10,20) and
  // (10,80), each 100×50, give bounds at (10,20) sized 100×110. No views give a 0×0 size.
  QRect bounds;
  for (const CanvasView* view : views)
    bounds |= QRect(view->mapTo(window, QPoint(0, 0)), view->size());
  // The callback needs its own copy, because an initializer_list's array does not outlive this
  // call.
  std::vector<const CanvasView*> drawn(views);
  return {bounds.size(),
          [window, drawn, origin = bounds.topLeft()](QPainter& painter) {
            for (const CanvasView* view : drawn) {
              painter.save();
              // Each view is shifted by its offset from the bounds' corner, so in the example the
              // views draw at (0,0) and (0,60). Positions are read again at paint time.
              painter.translate(view->mapTo(window, QPoint(0, 0)) - origin);
              // Clipping keeps each view from drawing over its neighbours.
              painter.setClipRect(view->rect());
              QPainterCanvas canvas(painter);
              view->drawOn(canvas);
              painter.restore();
            }
          },
          {}};
}

QPushButton* MakeSaveButton(QWidget* window, const QString& what) {
  auto* button =
      new QPushButton(QCoreApplication::translate("skin::FrequencyWindow", "&Сохранить…"), window);
  button->setObjectName(QLatin1String(names::kExportButton));
  button->setAccessibleName(what);
  button->setToolTip(
      QCoreApplication::translate("skin::FrequencyWindow", "рисунок PNG или SVG, таблица CSV"));
  return button;
}

QString SaveContent(QWidget* window, const QString& caption, const SavedContent& content) {
  const QStringList filters{
      QCoreApplication::translate("skin::FrequencyWindow", "Рисунок PNG (*.png)"),
      QCoreApplication::translate("skin::FrequencyWindow", "Рисунок SVG (*.svg)"),
      QCoreApplication::translate("skin::FrequencyWindow", "Таблица CSV (*.csv)")};
  QString chosenFilter;
  const QString path =
      AskFileName(window, {names::kExportDialog, caption, filters, QString(), true}, &chosenFilter);
  // An empty path means the dialog was cancelled, so the status text is empty too.
  if (path.isEmpty()) return {};
  return WriteContent(path, SavedType(path, filters, chosenFilter), window->windowTitle(), content);
}

// An image that could not be made or encoded leaves nothing to write.
QString WriteContent(const QString& path, const QString& type, const QString& title,
                     const SavedContent& content) {
  QByteArray bytes;
  // Any type other than "csv" or "svg" is written as PNG.
  if (type == kCsv) {
    bytes = QByteArray::fromStdString(content.table());
  } else if (type == kSvg) {
    bytes = SvgBytes(content.size, title, content.paint);
  } else {
    bytes = PngBytes(content);
  }
  // Error 0 means the write succeeded; empty bytes skip the write and are reported as ENOMEM.
  const int error = bytes.isEmpty() ? ENOMEM : WriteWholeFile(path, bytes, StreamTarget::Refuse);
  return error == 0 ? QCoreApplication::translate("skin::FrequencyWindow", "Сохранено: %1")
                          .arg(QDir::toNativeSeparators(path))
                    : QCoreApplication::translate("skin::FrequencyWindow",
                                                  "Не удалось сохранить «%1»: %2.")
                          .arg(QDir::toNativeSeparators(path), SystemErrorText(error));
}

}  // namespace skin
