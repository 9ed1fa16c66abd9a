#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "picture/canvas.h"

class QFrame;
class QLabel;
class QPainter;
class QRect;
class QSize;
class QWidget;

namespace skin {

inline constexpr int kFieldHeight = 21;  // edit fields, labels beside them and the selector
// The graph panel's border and bevel: the paint box fills what lies inside.
inline constexpr int kGraphPanelInset = 3;
inline constexpr Rgb kFieldColor{240, 240, 240};  // the edit fields' menu-like colour

void SetBackground(QWidget* widget, Rgb color, QPalette::ColorRole role = QPalette::Window);

// The mark of the keyboard focus: a dotted outline just inside `rect`, in
// the widget's text colour. It adds no fill and no bevel, so that a focused
// control never looks pressed.
void DrawFocusOutline(QPainter& painter, const QWidget* widget, QRect rect);

// Screen readers hear `window` as a window (a plain widget is a "filler"
// to them), named by its title. Call it before anything asks for the
// window's accessible interface.
void AnnounceAsWindow(QWidget* window);

// Escape closes the window, as it closes a dialog, wherever the focus is in
// it (the information windows, which hold no controls, take the key in their
// own keyPressEvent).
void CloseWithEscape(QWidget* window);

// A line of text below a plot, wrapped to the window's width; screen readers
// hear its text as its name, and what the line is for (`purpose`) as its
// description.
QLabel* MakeLine(QWidget* parent, const char* name, const QString& purpose);

// A new text for a line; the change of its name is announced to screen readers.
void ShowLine(QLabel* line, const QString& text);

// Grows the window to at least `size`, as far as its screen's free area
// allows; it never shrinks.
void GrowWithinScreen(QWidget* window, QSize size);

// Sizes a secondary window designed at `designed` for the text size of
// `pixels`: at the program's own size it takes back the size it had before
// the text grew; at a larger one it grows to `designed` grown in proportion
// to the text. Either way it stays within its screen's free area, its
// pictures made smaller than their designed least size where the window
// would not fit otherwise.
void SizeForText(QWidget* window, QSize designed, int pixels);

// A size of a window made for the program's font, grown in proportion to
// the text size of `pixels`.
QSize GrownForText(QSize designed, int pixels);
// A length of a layout made for the program's font, at the text size of
// `pixels`.
int ScaledForText(int length, int pixels);

// A panel of the main window: a plain line around a face of kLight3D.
void SetPanelLook(QFrame* panel);

}  // namespace skin
