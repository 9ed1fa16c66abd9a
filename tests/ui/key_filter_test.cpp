// The key filter of the five number fields: the rule itself, from the counts
// it sees, and the same rule met by real key presses on the window's fields.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/key_filter.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::KeyVerdict;

// Registers KeyVerdict with the meta-type system so that it can be a data column and be read back
// by QFETCH.
Q_DECLARE_METATYPE(KeyVerdict)

class NumberFilterTest : public QObject {
  Q_OBJECT

 private slots:
  // Counts: length of the text, 1-based position of its comma (0: none) and
  // the insertion point.
  void rule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("insertion");
    QTest::addColumn<uint>("typed");
    QTest::addColumn<KeyVerdict>("verdict");
    // Each row stores the character as a uint. The verdict is what FilterNumberKey must answer for
    // the counts taken from the text and the insertion point.
    const auto row = [](const char* name, const char* text, int insertion, char32_t typed,
                        KeyVerdict verdict) {
      QTest::newRow(name) << QString::fromUtf8(text) << insertion << uint{typed} << verdict;
    };
    row("digit after the comma", "1,0", 3, U'5', KeyVerdict::Pass);
    // "1,5E-10" has length 7 and its comma at position 2, which leaves five characters after the
    // comma (the exponent letter and the sign count too); a sixth still passes at the end.
    row("five after the comma still take one more", "1,5E-10", 7, U'0', KeyVerdict::Pass);
    // With six characters after the comma, the next one at the end is discarded.
    row("six after the comma take no more", "1,5E-100", 8, U'1', KeyVerdict::Discard);
    // Insertion points 0 and 1 lie before the comma at position 2, so the count after the comma
    // does not limit them. At 2 the caret stands after the comma and the limit applies.
    row("before the comma always", "1,5E-100", 0, U'2', KeyVerdict::Pass);
    row("directly before the comma", "1,5E-100", 1, U'2', KeyVerdict::Pass);
    row("directly after the comma", "1,5E-100", 2, U'2', KeyVerdict::Discard);
    // A full stop is let through but turned into the comma, as long as the text has none.
    row("full stop becomes a comma", "50", 2, U'.', KeyVerdict::PassAsComma);
    // A comma is refused at insertion point 0, also when the field is empty.
    row("comma at the start", "50", 0, U',', KeyVerdict::Discard);
    row("comma into an empty field", "", 0, U',', KeyVerdict::Discard);
    row("second comma", "5,0", 1, U',', KeyVerdict::Discard);
    row("second full stop", "5,0", 3, U'.', KeyVerdict::Discard);
    // With nine digits and insertion point 1, the comma passes even though it leaves eight
    // characters after it.
    row("comma into digits", "123456789", 1, U',', KeyVerdict::PassAsComma);
    row("sign anywhere", "50", 2, U'-', KeyVerdict::Pass);
    row("exponent letter", "5", 1, U'E', KeyVerdict::Pass);
    // Backspace passes even where the limit refuses any other character.
    row("backspace", "1,5E-100", 8, U'\b', KeyVerdict::Pass);
    row("Latin letter", "5", 1, U'A', KeyVerdict::Discard);
    // The Cyrillic capital Е, which looks like the Latin exponent letter, is refused.
    row("Cyrillic E", "5", 1, U'Е', KeyVerdict::Discard);
    row("space", "5", 1, U' ', KeyVerdict::Discard);
    // Enter arrives as '\r' and the rule discards it.
    row("Enter", "5", 1, U'\r', KeyVerdict::Discard);
  }
  void rule() {
    QFETCH(QString, text);
    QFETCH(int, insertion);
    QFETCH(uint, typed);
    QFETCH(KeyVerdict, verdict);
    // indexOf gives -1 when there is no comma, so adding 1 yields the 0 that means none. In
    // "1,5E-100" it yields 2.
    const auto comma = static_cast<std::uint8_t>(text.indexOf(QLatin1Char(',')) + 1);
    // The length, the comma position and the insertion point are all narrowed to 8 bits before the
    // call, as the rule takes them.
    QCOMPARE(skin::FilterNumberKey(typed, static_cast<std::uint8_t>(text.size()), comma,
                                   static_cast<std::uint8_t>(insertion), skin::kDecimalsLimit),
             verdict);
  }

  // The counts are 8-bit: a comma at position 257 counts as 1.
  void countsWrapAt256() {
    // Length 4 with the comma at 1 leaves three characters after it, below the limit of 5.
    QCOMPARE(skin::FilterNumberKey(U'7', 4, 1, 3, 5), KeyVerdict::Pass);
    // 263 narrows to 7, so the rule sees six characters after the comma and discards the key.
    QCOMPARE(skin::FilterNumberKey(U'7', static_cast<std::uint8_t>(263), 1, 3, 5),
             KeyVerdict::Discard);
  }

  // Each row types its characters at the end of the named field's text and compares the result.
  void typingIntoTheWindowsFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("full stop as comma") << names::kFrequencyField << "50"
                                        << "."
                                        << "50,";
    QTest::newRow("one comma only") << names::kRadiusField << "5,0"
                                    << ",."
                                    << "5,0";
    // From "1," the first six digits go in, and the seventh and eighth are refused.
    QTest::newRow("six decimals at most") << names::kTimeField << "1,"
                                          << "12345678"
                                          << "1,123456";
    // 'a', the space and 'Б' are refused; the lowercase 'e' goes in.
    QTest::newRow("letters and spaces refused") << names::kConductivityField << "5"
                                                << "a Бe"
                                                << "5e";
    // Both the capital and the small Cyrillic Е are refused, so only "1" remains.
    QTest::newRow("Cyrillic letters refused") << names::kRadiusField << ""
                                              << "Ее1"
                                              << "1";
    QTest::newRow("exponent and sign") << names::kPermeabilityField << "1"
                                       << "E-3"
                                       << "1E-3";
  }
  void typingIntoTheWindowsFields() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = skin::testing::Find<QLineEdit>(&window, field.toLatin1().constData());
    edit->setText(before);
    edit->setFocus();
    // Puts the caret at the end with nothing selected, so the typed characters are appended to the
    // starting text.
    edit->end(false);
    skin::testing::TypeText(edit, typed);
    QCOMPARE(edit->text(), after);
  }

  // Tab leaves the field: "50000", Tab, "77" puts the digits after Tab into
  // the next field, which Tab has selected whole.
  void tabLeavesTheField() {
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* frequency = skin::testing::Find<QLineEdit>(&window, names::kFrequencyField);
    frequency->setFocus(Qt::TabFocusReason);
    // The keys are sent to the window rather than to the field, so after Tab the digits reach the
    // widget that then holds focus.
    skin::testing::PressKeys(&window, QStringLiteral("Ctrl+A, 5, 0, 0, 0, 0, Tab, 7, 7"));
    QCOMPARE(frequency->text(), QStringLiteral("50000"));
    QCOMPARE(skin::testing::Find<QLineEdit>(&window, names::kConductivityField)->text(),
             QStringLiteral("77"));
  }

  // Keys that produce no character move the caret as usual, Delete deletes,
  // and the editing shortcuts of any line edit work; other characters typed
  // with Ctrl are refused. The keys come with the characters a real keyboard
  // gives them.
  void editingKeys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard");  // after the keys; the test puts "9" there first
    // Home and Right put the caret after "1", so Delete removes the comma.
    QTest::newRow("arrows and Delete") << "1,0"
                                       << "Home, Right, Delete"
                                       << "10"
                                       << "9";
    // The first Delete removes "1" and the second removes the comma, which leaves "0".
    QTest::newRow("Delete at the start") << "1,0"
                                         << "Home, Delete, Delete"
                                         << "0"
                                         << "9";
    // After the copy the caret moves to the end. "81E+7" is five characters after the comma, so a
    // sixth, "1", still goes in.
    QTest::newRow("select all and copy") << "5,81E+7"
                                         << "Ctrl+A, Ctrl+C, End, 1"
                                         << "5,81E+71"
                                         << "5,81E+7";
    QTest::newRow("cut") << "1,0"
                         << "Ctrl+A, Ctrl+X"
                         << ""
                         << "1,0";
    QTest::newRow("copy, then paste at the end") << "12"
                                                 << "Ctrl+A, Ctrl+C, End, Ctrl+V"
                                                 << "1212"
                                                 << "12";
    QTest::newRow("undo typing") << "1"
                                 << "End, 5, Ctrl+Z"
                                 << "1"
                                 << "9";
    // Ctrl+Shift+Z redoes the "5" that Ctrl+Z undid.
    QTest::newRow("undo and redo") << "1"
                                   << "End, 5, Ctrl+Z, Ctrl+Shift+Z"
                                   << "15"
                                   << "9";
    // None of these Ctrl letters puts a character in or touches the clipboard, which keeps its
    // "9".
    QTest::newRow("other Ctrl letters type nothing") << "1"
                                                     << "End, Ctrl+E, Ctrl+B, Ctrl+Q"
                                                     << "1"
                                                     << "9";
  }
  void editingKeys() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    auto* edit = skin::testing::Find<QLineEdit>(&window, names::kRadiusField);
    edit->setText(before);
    edit->setFocus();
    skin::testing::PressKeys(&window, keys);
    QCOMPARE(edit->text(), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  // A paste goes in whole, as the field reads it (blanks around it trimmed,
  // "." as the comma, the minus sign as "-"), or not at all: never thinned
  // out to the characters typing would let through. The same by the keyboard,
  // by the context menu and by a middle click.
  void pasting_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");  // else the caret stands at the end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // Each row is added once for every route, tagged "route: name", with the route as its first
    // column.
    for (const char* route : {"Ctrl+V", "context menu", "middle click"}) {
      // Returning the QTestData reference lets each row stream its remaining columns after the
      // route.
      const auto row = [route](const char* name) -> QTestData& {
        return QTest::addRow("%s: %s", route, name) << QString::fromLatin1(route);
      };
      row("digits at the caret") << "1" << false << "2,5"
                                 << "12,5";
      row("blanks trimmed, full stop as comma") << "" << false << " \t1.5E-3 \n"
                                                << "1,5E-3";
      row("minus sign") << "" << false << "\u22122"
                        << "-2";
      // A middle click pastes where it clicks, not over the selection.
      if (qstrcmp(route, "middle click") != 0) {
        row("replaces the selection") << "5,81E+7" << true << "3.54E+7"
                                      << "3,54E+7";
      }
      // Pasting "2.5" after "1,5" would bring in a second comma, so nothing of the paste goes in.
      row("a second comma refuses it all") << "1,5" << false << "2.5"
                                           << "1,5";
      // Two full stops, each read as a comma, refuse the whole paste.
      row("thousands separators refused") << "" << false << "1.234.567"
                                          << "";
      row("another notation refused") << "7" << false << "5,81·10^7"
                                      << "7";
      row("inner blank refused") << "" << false << "1 000"
                                 << "";
      row("letters refused") << "7" << false << "12a"
                             << "7";
    }
  }
  void pasting() {
    QFETCH(QString, route);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The middle-button route needs a selection clipboard; where there is none, the row is
    // skipped.
    if (route == QLatin1String("middle click") && !clipboard->supportsSelection()) {
      QSKIP("this platform keeps no selection to paste with the middle button");
    }
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = skin::testing::Find<QLineEdit>(&window, names::kConductivityField);
    edit->setText(before);
    edit->setFocus();
    edit->end(false);
    if (selectAll) edit->selectAll();
    // A point 4 pixels inside the right edge and halfway down, so the middle click and the context
    // menu land past the end of the text.
    const QPoint end(edit->width() - 4, edit->height() / 2);

    if (route == QLatin1String("Ctrl+V")) {
      clipboard->setText(pasted);
      skin::testing::PressKey(edit, Qt::ControlModifier | Qt::Key_V);
    } else if (route == QLatin1String("context menu")) {
      clipboard->setText(pasted);
      // A context menu event with the mouse as its reason, at that point, is expected to open a
      // menu as the active popup.
      QContextMenuEvent request(QContextMenuEvent::Mouse, end, edit->mapToGlobal(end));
      QApplication::sendEvent(edit, &request);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QAction* item = nullptr;
      for (QAction* action : menu->actions()) {
        // The label is compared with Qt's own translation of QLineEdit's "&Paste", so the item is
        // found under any installed Qt translation. The label may go on after that text.
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
          item = action;
      }
      QVERIFY(item);
      // Clicks the middle of the item's rectangle in the menu.
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
      // Waits until the menu has closed, so the paste has happened before the text is compared.
      QTRY_VERIFY(!QApplication::activePopupWidget());
    } else {
      // A middle click pastes from the selection clipboard, so the text is put there rather than
      // on the ordinary clipboard.
      clipboard->setText(pasted, QClipboard::Selection);
      QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
    }
    QCOMPARE(edit->text(), after);
  }
};

SKIN_TEST_MAIN(NumberFilterTest)
#include "key_filter_test.moc"
