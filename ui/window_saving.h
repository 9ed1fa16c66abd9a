#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include <QSize>
#include <QString>

class QPainter;
class QPushButton;
class QWidget;

namespace skin {

class CanvasView;

// What a window's «Сохранить…» writes: its picture as it is shown (`size`
// pixels that `paint` draws) or its table as CSV.
struct SavedContent {
  QSize size;
  std::function<void(QPainter&)> paint;
  std::function<std::string()> table;
};

// The pictures of `views` as they lie in `window`, in the smallest rectangle
// that holds them all.
SavedContent ViewsPicture(const QWidget* window, std::initializer_list<const CanvasView*> views);

// The button «Сохранить…» of a window that saves its picture and its table;
// `what` is its accessible name.
QPushButton* MakeSaveButton(QWidget* window, const QString& what);

// Asks for a file in the dialog titled `caption` and writes there the
// picture (PNG or SVG, titled with the window's title) or the table (CSV),
// as WriteWholeFile does: an old file is replaced only by a complete one.
// Gives the text for the window's status line, empty when the user cancels.
QString SaveContent(QWidget* window, const QString& caption, const SavedContent& content);
// The same without asking, to the file `path` as a file of `type` ("png",
// "svg" or "csv").
QString WriteContent(const QString& path, const QString& type, const QString& title,
                     const SavedContent& content);

}  // namespace skin
