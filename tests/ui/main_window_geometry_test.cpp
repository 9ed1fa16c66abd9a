// The geometry selector, the status panels that follow it and the curves it
// steers.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::WindowDriver;

class GeometrySelectorTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  void pick(int index) { WindowDriver(*window_).pick(index); }

  bool pictureHas(QColor color) {
    const QImage& picture = window_->picture();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y) == color) return true;
      }
    }
    return false;
  }

 private slots:
  void atStartTheFlatGeometryIsShown() {
    WindowDriver d(*window_);
    QCOMPARE(d.panel(3), QStringLiteral("0-геометрия плоская"));
    for (int panel : {0, 1, 2, 4}) QCOMPARE(d.panel(panel), QString());
  }

  // The selector has no label beside it: screen readers hear its own name,
  // and the geometry, picked or typed, as its value.
  void theSelectorIsNamedForScreenReaders() {
    WindowDriver d(*window_);
    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(d.selector());
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Геометрия проводника"));
    QCOMPARE(selector->text(QAccessible::Value), QStringLiteral("плоская"));
    pick(2);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Геометрия проводника"));
    QCOMPARE(selector->text(QAccessible::Value), QStringLiteral("сравнение"));
  }

  // Open or closed, the selector's list is its accessible child, with the
  // three geometries as items and the one chosen selected.
  void theSelectorsListIsInTheAccessibilityTree() {
    WindowDriver d(*window_);
    QComboBox* selector = d.selector();
    const QStringList items{"плоская", "цилиндрическая", "сравнение"};
    QCOMPARE(skin::testing::AccessibleItems(selector), items);
    QCOMPARE(skin::testing::AccessibleChoice(selector), QStringLiteral("плоская"));
    pick(1);
    selector->showPopup();
    QTRY_VERIFY(selector->view()->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(selector);
    QVERIFY(accessible->state().expanded);
    QAccessibleInterface* list = accessible->child(0);
    QCOMPARE(list->object(), static_cast<QObject*>(selector->view()));
    QCOMPARE(list->parent(), accessible);
    QCOMPARE(accessible->indexOfChild(list), 0);
    QCOMPARE(skin::testing::AccessibleItems(selector), items);
    QCOMPARE(skin::testing::AccessibleChoice(selector), QStringLiteral("цилиндрическая"));
    selector->hidePopup();
  }

  void pickingAnItemRewritesBothPanels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("geometry");
    QTest::addColumn<QString>("remark");
    QTest::newRow("cylinder") << 1 << "1-геометрия цилиндрическая"
                              << "";
    QTest::newRow("comparison") << 2 << "2-геометрия сравнение"
                                << "сравнение двух геометрий";
  }
  void pickingAnItemRewritesBothPanels() {
    QFETCH(int, index);
    QFETCH(QString, geometry);
    QFETCH(QString, remark);
    WindowDriver d(*window_);
    pick(index);
    QCOMPARE(d.panel(3), geometry);
    QCOMPARE(d.panel(4), remark);
    pick(0);
    QCOMPARE(d.panel(3), QStringLiteral("0-геометрия плоская"));
    QCOMPARE(d.panel(4), QStringLiteral("по умолчанию"));
  }

  // A text of one's own selects no item: the index is -1, the text stays as
  // typed, nothing is added to the list, and both curves are drawn.
  void typingSelectsNoItem() {
    WindowDriver d(*window_);
    QComboBox* selector = d.selector();
    selector->lineEdit()->selectAll();
    skin::testing::TypeText(selector->lineEdit(), QStringLiteral("плоская"));
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->currentText(), QStringLiteral("плоская"));
    QCOMPARE(d.panel(3), QStringLiteral("-1-геометрия "));
    QCOMPARE(d.panel(4), QStringLiteral("по умолчанию"));
    QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
    QCOMPARE(selector->count(), 3);

    d.click(names::kStartButton);
    d.tick();
    QVERIFY(pictureHas(Qt::red));
    QVERIFY(pictureHas(Qt::blue));
  }

  // A typed text too long for the field shows from its start once the focus
  // has left the selector, not its tail with the first letter cut.
  void aLongTypedTextShowsFromItsStart() {
    WindowDriver d(*window_);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QComboBox* selector = d.selector();
    selector->setFocus(Qt::TabFocusReason);
    skin::testing::PressKeys(window_.get(), QStringLiteral("Ctrl+A, Backspace"));
    const QString text = QStringLiteral("Моя собственная геометрия");
    skin::testing::TypeText(window_->focusWidget(), text);
    QLineEdit* edit = selector->lineEdit();
    QVERIFY(edit->fontMetrics().horizontalAdvance(text) > edit->width());
    skin::testing::PressKeys(window_.get(), QStringLiteral("Tab"));
    QVERIFY(!selector->hasFocus());
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), 0);
  }

  // The name of an item typed and then Return, Enter or Tab: the text stays
  // a text of its own, no item is picked, and the status panels keep -1.
  // The keys go where the keyboard sends them: to the focused selector.
  void aTypedItemNameStaysATextOfItsOwn_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Tab") << "Tab";
  }
  void aTypedItemNameStaysATextOfItsOwn() {
    QFETCH(QString, key);
    WindowDriver d(*window_);
    QComboBox* selector = d.selector();
    selector->setFocus(Qt::TabFocusReason);
    skin::testing::PressKeys(window_.get(), QStringLiteral("Ctrl+A, Backspace"));
    skin::testing::TypeText(window_->focusWidget(), QStringLiteral("сравнение"));
    QCOMPARE(selector->currentIndex(), -1);
    skin::testing::PressKeys(window_.get(), key);
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->currentText(), QStringLiteral("сравнение"));
    QCOMPARE(d.panel(3), QStringLiteral("-1-геометрия "));
    QCOMPARE(selector->count(), 3);
  }

  void theCurvesFollowTheGeometry_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("blue");
    QTest::newRow("flat") << 0 << true << false;
    QTest::newRow("cylinder") << 1 << false << true;
    QTest::newRow("comparison") << 2 << true << true;
  }
  void theCurvesFollowTheGeometry() {
    QFETCH(int, index);
    QFETCH(bool, red);
    QFETCH(bool, blue);
    WindowDriver d(*window_);
    pick(index);
    d.click(names::kStartButton);
    QVERIFY(!d.selector()->isEnabled());
    d.tick();
    QCOMPARE(pictureHas(Qt::red), red);
    QCOMPARE(pictureHas(Qt::blue), blue);
  }
};

SKIN_TEST_MAIN(GeometrySelectorTest)
#include "main_window_geometry_test.moc"
