/*
 * Keeps number fields to what typing can give: FilterNumberKey judges each typed character from
 * three counts alone, and NumberKeyFilter, installed on a line edit, feeds it those counts and
 * takes over every way of pasting, letting a paste in only when the resulting text may still be
 * held.
 */
#include "ui/key_filter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "model/field_text.h"
#include "run/inputs.h"
#include "ui/interface_language.h"

namespace skin {
namespace {

constexpr char32_t kBackspace = 8;

// The shortcuts that edit a line edit without typing a character into it.
constexpr QKeySequence::StandardKey kEditingShortcuts[] = {QKeySequence::Copy, QKeySequence::Cut,
                                                           QKeySequence::SelectAll,
                                                           QKeySequence::Undo, QKeySequence::Redo};

}  // namespace

KeyVerdict FilterNumberKey(char32_t c, std::uint8_t length, std::uint8_t commaPosition,
                           std::uint8_t insertionPoint, std::uint8_t limit) {
  if (c == kBackspace) return KeyVerdict::Pass;
  if (IsNumberCharacter(c)) {
    const int afterComma = int{length} - int{commaPosition};
    // With limit 3, "3,1415" (length 6, comma at 2) has 4 characters after the comma: a digit
    // typed at the end (insertion 6) or just after the comma (2) is discarded, one at insertion 0
    // or 1 passes because the comma lies after it.
    if (commaPosition == 0 || afterComma <= int{limit} || commaPosition > insertionPoint) {
      return KeyVerdict::Pass;
    }
    return KeyVerdict::Discard;
  }
  if (c == U',' || c == U'.') {
    // A separator never leads the text: an empty text or an insertion point of 0 refuses it, as
    // does a comma already present.
    if (commaPosition != 0 || insertionPoint == 0 || length == 0) return KeyVerdict::Discard;
    return KeyVerdict::PassAsComma;
  }
  return KeyVerdict::Discard;
}

// Parented to the field, the filter is deleted with it. Drops are turned off so no text enters
// outside the paste rule. The separator is read once, from the translation installed now.
NumberKeyFilter::NumberKeyFilter(QLineEdit* field, std::uint8_t limit)
    : QObject(field),
      field_(field),
      limit_(limit),
      separator_(QLatin1Char(InterfaceDecimalSeparator())) {
  field->setAcceptDrops(false);
  field->installEventFilter(this);
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return filterKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
      return pasteSelection(*static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
      showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

bool NumberKeyFilter::filterKey(const QKeyEvent& key) {
  // Paste and the editing shortcuts are handled before the Ctrl rule below, which would otherwise
  // refuse them.
  if (key.matches(QKeySequence::Paste)) {
    paste(QGuiApplication::clipboard()->text());
    return true;
  }
  for (const QKeySequence::StandardKey editing : kEditingShortcuts) {
    if (key.matches(editing)) return false;
  }
  const QString text = key.text();
  if (text.isEmpty() || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
      key.key() == Qt::Key_Delete || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    return false;
  }
  if (key.modifiers() & Qt::ControlModifier) return true;

  const QString current = field_->text();
  const int insertion =
      field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
  // Keeps the low 8 bits that FilterNumberKey's counts hold: a 300-character text counts as 44.
  const auto wrap = [](qsizetype n) { return static_cast<std::uint8_t>(n & 0xFF); };
  switch (FilterNumberKey(text.toUcs4().value(0), wrap(current.size()),
                          wrap(current.indexOf(separator_) + 1), wrap(insertion), limit_)) {
    case KeyVerdict::Pass:
      return false;
    case KeyVerdict::PassAsComma:
      // Writes the interface's separator whether a point or a comma was typed, and swallows the
      // key itself.
      field_->insert(separator_);
      return true;
    case KeyVerdict::Discard:
      return true;
  }
  return true;
}

// A middle click pastes the desktop's selection where the press has put the
// caret, as a line edit does, but through the paste rule.
bool NumberKeyFilter::pasteSelection(const QMouseEvent& mouse) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (mouse.button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
      !field_->rect().contains(mouse.position().toPoint())) {
    return false;
  }
  // Deselects so the paste lands at the caret rather than replacing the selection; consuming the
  // release keeps the line edit from pasting by itself.
  field_->deselect();
  paste(clipboard->text(QClipboard::Selection));
  return true;
}

// The line edit's own menu, its paste item going through the paste rule. The
// item is known by its caption, before the tab that leads its shortcut, as
// the line edit translates it.
void NumberKeyFilter::showContextMenu(const QPoint& globalPosition) {
  QMenu* menu = field_->createStandardContextMenu();
  // popup does not wait, so the menu deletes itself once closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* item : menu->actions()) {
    if (item->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption) continue;
    // Drops the item's link to the line edit's own paste, then routes it through paste().
    disconnect(item, &QAction::triggered, field_, nullptr);
    connect(item, &QAction::triggered, this,
            [this] { paste(QGuiApplication::clipboard()->text()); });
  }
  menu->popup(globalPosition);
}

void NumberKeyFilter::paste(const QString& clipboardText) {
  const std::optional<std::string> pasted = PastedFieldText(clipboardText.toStdString());
  if (!pasted) return;
  const char separator = separator_.toLatin1();
  const QString insert = ShownFieldText(*pasted, separator);
  QString result = field_->text();
  if (field_->hasSelectedText()) {
    result.replace(field_->selectionStart(), field_->selectedText().size(), insert);
  } else {
    result.insert(field_->cursorPosition(), insert);
  }
  // The check runs on the text as it would stand after the paste, the selection replaced as insert
  // replaces it; only a text that may be held is inserted.
  if (MayHoldFieldText(HeldFieldText(result, separator))) field_->insert(insert);
}

}  // namespace skin
