#pragma once

// Drives the real main window the way a student does and reads its state
// back from its controls.
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/status_panels.h"

namespace skin::testing {

template <typename T>
T* Find(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QLatin1String(name));
  if (!child) qFatal("no child %s", name);
  return child;
}

// Opens a window of «Анализ» as a student does: a click on the menu in the
// bar, then on the item; returns the window once it shows.
template <typename W>
W* OpenFromAnalysisMenu(MainWindow& window, const char* item, const char* windowName) {
  QMenuBar* bar = window.menuBar();
  auto* analysis = Find<QMenu>(&window, names::kAnalysisMenu);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(analysis->menuAction()).center());
  QAction* action = Find<QAction>(&window, item);
  QTest::mouseClick(analysis, Qt::LeftButton, {}, analysis->actionGeometry(action).center());
  auto* opened = Find<W>(&window, windowName);
  if (!QTest::qWaitForWindowExposed(opened)) qFatal("the window did not show");
  return opened;
}

// A key with a Cyrillic letter, as a Russian keyboard sends it.
inline void PressLetter(QWidget* widget, QChar letter, Qt::KeyboardModifiers modifiers) {
  const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
  QTest::sendKeyEvent(QTest::Press, widget, key, QString(letter), modifiers);
  QTest::sendKeyEvent(QTest::Release, widget, key, QString(letter), modifiers);
}

// The entries of the window's menus (the bar's included) that have no access
// key, or one that an entry before them in the same menu has.
inline QStringList EntriesWithoutOwnAccessKey(MainWindow& window) {
  QList<QWidget*> menus{window.menuBar()};
  for (QMenu* menu : window.findChildren<QMenu*>()) menus << menu;
  QStringList entries;
  for (const QWidget* menu : menus) {
    QStringList keys;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString key = QKeySequence::mnemonic(action->text()).toString();
      if (key.isEmpty() || keys.contains(key)) entries << action->text();
      keys << key;
    }
  }
  return entries;
}

// Closes the next modal box that opens while `action` runs, by a click on its
// button `button` (or with the Escape key when none is given), and returns the
// box's text; empty when no box opened.
inline QString CloseNextBox(const std::function<void()>& action,
                            QMessageBox::StandardButton button = QMessageBox::NoButton) {
  QString text;
  QTimer::singleShot(0, [&text, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    if (button == QMessageBox::NoButton) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      QTest::mouseClick(box->button(button), Qt::LeftButton);
    }
  });
  action();
  return text;
}

// Closes every modal message box that opens while it lives, with the Escape
// key from inside the box's own event loop, and keeps the boxes' texts.
class BoxCloser {
 public:
  BoxCloser() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    timer_.start();
  }

  const QStringList& texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};
// Answers the modal windows that open while `action` runs, in the order they
// open, also those that open while a handler answers another: each handler
// gets the window and must close it. A window left over when the handlers
// are used up is closed with Escape. Returns how many windows opened.
inline int AnswerDialogs(const std::function<void()>& action,
                         const std::vector<std::function<void(QWidget*)>>& handlers) {
  int opened = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    const auto next = static_cast<std::size_t>(opened++);
    if (next < handlers.size()) {
      handlers[next](modal);
    } else {
      QTest::keyClick(modal, Qt::Key_Escape);
    }
  });
  poll.start(10);
  action();
  return opened;
}

// Picks a name filter in a file dialog's list of file types with the arrow
// keys, as a user does with the list closed.
inline void ChooseFilter(QFileDialog* dialog, const QString& filter) {
  auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QVERIFY(filters);
  filters->setFocus();
  for (int k = 0; k < filters->count() && filters->currentText() != filter; ++k) {
    QTest::keyClick(filters, Qt::Key_Down);
  }
  QCOMPARE(filters->currentText(), filter);
}

// A handler for AnswerDialogs: a file dialog answered with `path`, typed into
// its name field and confirmed with Enter.
inline std::function<void(QWidget*)> ChooseFile(const QString& path, const QString& filter = {}) {
  return [path, filter](QWidget* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    QVERIFY2(dialog, "a file dialog was expected");
    if (!filter.isEmpty()) ChooseFilter(dialog, filter);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

// A handler for AnswerDialogs that keeps the message box's text and closes
// the box with Escape.
inline std::function<void(QWidget*)> ReadBox(QString& text) {
  return [&text](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    QVERIFY2(box, "a message box was expected");
    text = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
  };
}

// Types text key by key into a widget; unlike QTest::keyClicks it takes any
// character, Cyrillic ones too.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key =
        c.isLetter() && c.unicode() > 0x7F ? int(Qt::Key_unknown) : int(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// Presses and releases a key on a widget, with the character an X keyboard
// gives the key: none for arrows, Home and End, "\t" for Tab, "\x7f" for
// Delete, "\r" for Return and Enter, the control character for Ctrl with a
// letter. (QTest::keyClick gives Delete no character and Ctrl+C the letter.)
inline void PressKey(QWidget* widget, QKeyCombination combination) {
  const Qt::Key key = combination.key();
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  QString text;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const int letter = key - Qt::Key_A;
    if (modifiers & Qt::ControlModifier) {
      text = QChar(letter + 1);
    } else {
      text = QChar((modifiers & Qt::ShiftModifier ? 'A' : 'a') + letter);
    }
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    text = QStringLiteral("\t");
  } else if (key == Qt::Key_Delete) {
    text = QChar(0x7F);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    text = QStringLiteral("\r");
  } else if (key == Qt::Key_Escape) {
    text = QChar(0x1B);
  } else if (key == Qt::Key_Backspace) {
    text = QStringLiteral("\b");
  } else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    text = QChar(key);
  }
  QTest::sendKeyEvent(QTest::Press, widget, key, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, widget, key, text, modifiers);
}

// Presses each key of a text such as "Home, Ctrl+A, Delete" in turn, on the
// widget that has the focus in `window`, as the keyboard does.
inline void PressKeys(QWidget* window, const QString& keys) {
  for (const QString& name : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QKeySequence sequence = QKeySequence::fromString(name.trimmed());
    if (sequence.isEmpty()) qFatal("no key %s", qPrintable(name));
    QWidget* focus = window->focusWidget();
    if (!focus) qFatal("no focus for %s", qPrintable(name));
    PressKey(focus, sequence[0]);
  }
}

// Whether two pictures of one widget differ, and only on the outline of
// `rect`, as the mark of the keyboard focus does.
inline bool DifferOnlyOnOutline(const QImage& without, const QImage& with, QRect rect) {
  bool differ = false;
  for (int y = 0; y < without.height(); ++y) {
    for (int x = 0; x < without.width(); ++x) {
      if (without.pixel(x, y) == with.pixel(x, y)) continue;
      const bool onOutline = rect.contains(x, y) && (x == rect.left() || x == rect.right() ||
                                                     y == rect.top() || y == rect.bottom());
      if (!onOutline) return false;
      differ = true;
    }
  }
  return differ;
}

class WindowDriver {
 public:
  explicit WindowDriver(MainWindow& window) : window_(window) {}

  QToolButton* button(const char* name) const { return Find<QToolButton>(&window_, name); }
  QLineEdit* field(const char* name) const { return Find<QLineEdit>(&window_, name); }
  QComboBox* selector() const { return Find<QComboBox>(&window_, names::kGeometrySelector); }
  QTimer* timer() const { return Find<QTimer>(&window_, names::kAnimationTimer); }
  QString panel(int index) const {
    return Find<StatusPanels>(&window_, names::kStatusBar)->text(index);
  }

  void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

  // Picks a geometry as a student does with the list closed: arrow keys.
  void pick(int index) const {
    QComboBox* list = selector();
    list->setFocus();
    const Qt::Key key = index < list->currentIndex() ? Qt::Key_Up : Qt::Key_Down;
    while (list->currentIndex() != index) QTest::keyClick(list, key);
  }

  // Clicks and returns the text of the error box it raised, closing the box.
  QString clickExpectingBox(const char* name) const {
    return CloseNextBox([&] { click(name); });
  }

  void type(const char* name, const QString& text) const {
    QLineEdit* edit = field(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  // One expiry of the animation clock, without waiting for it.
  void tick() const {
    QVERIFY2(timer()->isActive(), "a tick needs the clock on");
    QMetaObject::invokeMethod(timer(), "timeout");
  }

  // Starts a run, lets `frames` ticks draw frames 0 to frames - 1, and
  // pauses: the frame on screen is frames - 1.
  void runAndPause(int frames) const {
    click(names::kStartButton);
    for (int k = 0; k < frames; ++k) tick();
    click(names::kPauseButton);
  }

  // Picks an item of «Вид» with the mouse, the menu opened as from the bar.
  void clickViewItem(const char* item) const {
    auto* menu = Find<QMenu>(&window_, names::kViewMenu);
    QAction* action = Find<QAction>(&window_, item);
    menu->popup(window_.mapToGlobal(QPoint(0, 0)));
    if (!QTest::qWaitForWindowExposed(menu)) qFatal("the menu did not open");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  }

  // Picks an item of a menu of the bar with the mouse: the menu's title,
  // then the item.
  void clickMenuItem(const char* menuName, const char* item) const {
    QMenuBar* bar = window_.menuBar();
    auto* menu = Find<QMenu>(&window_, menuName);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QAction* action = Find<QAction>(&window_, item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  }

  bool inputsEnabled() const {
    for (const char* name : {names::kRadiusField, names::kFrequencyField, names::kConductivityField,
                             names::kPermeabilityField, names::kTimeField}) {
      if (!field(name)->isEnabled()) return false;
    }
    return selector()->isEnabled();
  }

 private:
  MainWindow& window_;
};

// The items of a list's box as screen readers find them: the names of the
// children of the box's first accessible child, its list.
inline QStringList AccessibleItems(QWidget* box) {
  QStringList items;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box)->child(0);
  for (int i = 0; list && i < list->childCount(); ++i)
    items << list->child(i)->text(QAccessible::Name);
  return items;
}

// The item of a list's box that screen readers find selected in its list.
inline QString AccessibleChoice(QWidget* box) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box)->child(0);
  for (int i = 0; list && i < list->childCount(); ++i) {
    if (list->child(i)->state().selected) return list->child(i)->text(QAccessible::Name);
  }
  return {};
}

// The access keys of a window's labels and buttons, in the order of its
// children, each as the letter typed with Alt.
inline QStringList AccessKeys(QWidget* window) {
  QStringList keys;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(child)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(child)) text = button->text();
    const QString key = QKeySequence::mnemonic(text).toString();
    if (!key.isEmpty()) keys << key;
  }
  return keys;
}

// A test whose every function starts from a freshly shown main window.
class ShownWindowTest : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<MainWindow> window_;

  // A key pressed in the radius field of the window, made active again after
  // a dialog.
  void press(QKeySequence key) {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keySequence(WindowDriver(*window_).field(names::kRadiusField), key);
  }

 private slots:
  void init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }
};

}  // namespace skin::testing
