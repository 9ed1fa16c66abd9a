#pragma once

#include <cstdint>

#include <QObject>

#include "model/field_text.h"

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPoint;

namespace skin {

enum class KeyVerdict { Pass, PassAsComma, Discard };

// The rule every number field applies to a typed character c, from three
// counts held, like the limit, as 8-bit values (texts longer than 255
// characters wrap): the text's length, the 1-based position of its first comma
// (0 when there is none) and the insertion point (characters before the
// selection or the caret).
//   backspace                -> pass
//   digit, + - E e           -> pass unless a comma stands before the insertion
//                               point with more than `limit` characters after it
//   , or .                   -> the decimal separator, unless there is one
//                               already or the insertion point or the text is
//                               empty at the start
//   anything else            -> discard
KeyVerdict FilterNumberKey(char32_t c, std::uint8_t length, std::uint8_t commaPosition,
                           std::uint8_t insertionPoint, std::uint8_t limit);

// Applies FilterNumberKey to the characters typed into a line edit, the
// decimal separator being the interface's (the comma, or the point in
// English). Keys that
// produce no character (arrows, Home, End, Delete), Tab, and Return and Enter,
// which finish the typing, pass untouched, and
// so do the editing shortcuts of any line edit: copy, cut, select all, undo
// and redo. Other characters typed with Ctrl are refused.
//
// Text that arrives by paste (the paste shortcut, the context menu's item, or
// a middle click where the desktop keeps a selection) goes in whole, as
// PastedFieldText reads it, when the field may still be held afterwards, and
// is refused whole otherwise; nothing is dropped into the field: the field
// never holds a text that typing could not give.
class NumberKeyFilter final : public QObject {
  Q_OBJECT

 public:
  NumberKeyFilter(QLineEdit* field, std::uint8_t limit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool filterKey(const QKeyEvent& key);
  bool pasteSelection(const QMouseEvent& mouse);
  void showContextMenu(const QPoint& globalPosition);
  void paste(const QString& clipboardText);

  QLineEdit* field_;
  std::uint8_t limit_;
  QChar separator_;
};

}  // namespace skin
