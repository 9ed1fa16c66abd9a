// The «Материал» menu: presets that fill in the conductivity and the
// permeability, the check on the item the fields match, and the tips.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

namespace {

// The number of entries in the material menu, nine, as the caption list below shows; every loop
// over items runs over indices 0 to kPresets - 1.
constexpr int kPresets = 9;

// The window's state besides the two fields that a preset fills in.
struct OtherState {
  // Texts of the three untouched fields, the two result labels and the five status panels, in that
  // order, ten in all.
  QStringList texts;
  // The geometry selector's current index.
  int geometry;
  // The defaulted operator compares texts and geometry member by member, so a change in any of the
  // ten texts or in the index breaks equality.
  friend bool operator==(const OtherState&, const OtherState&) = default;
};

}  // namespace

class MaterialsTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  QAction* item(int index) {
    // Items are found by the object name kMaterialItem followed by the decimal index; index 6
    // gives the prefix with "6" appended.
    const QByteArray name = QByteArray(names::kMaterialItem) + QByteArray::number(index);
    return Find<QAction>(window_.get(), name.constData());
  }

  // Indices of the checked items.
  QList<int> checked() {
    QList<int> indices;
    for (int i = 0; i < kPresets; ++i) {
      if (item(i)->isChecked()) indices << i;
    }
    return indices;
  }

  // Takes the snapshot that a preset must leave alone; the conductivity and permeability fields
  // are left out because a preset writes them.
  OtherState otherState() {
    WindowDriver d(*window_);
    OtherState state{{}, d.selector()->currentIndex()};
    for (const char* field : {names::kRadiusField, names::kFrequencyField, names::kTimeField}) {
      state.texts << d.field(field)->text();
    }
    for (const char* label : {names::kSkinDepthLabel, names::kRatioLabel}) {
      state.texts << Find<QLabel>(window_.get(), label)->text();
    }
    for (int panel = 0; panel < 5; ++panel) state.texts << d.panel(panel);
    return state;
  }

 private slots:
  void theMenuListsThePresets() {
    QStringList captions;
    for (const QAction* action : Find<QMenu>(window_.get(), names::kMaterialMenu)->actions()) {
      // PlainCaption drops the access-key marks, so the comparison does not depend on which letter
      // each item got.
      captions << skin::PlainCaption(action->text());
    }
    QCOMPARE(captions, (QStringList{"Медь (отожжённая, 100 % IACS)",
                                    "Алюминий (электротехнический, 61 % IACS)", "Серебро", "Золото",
                                    "Латунь", "Бронза фосфористая", "Сталь малоуглеродистая",
                                    "Сталь нержавеющая (аустенитная)", "Нихром"}));
  }

  // The default conductivity 5,81E+7 is the program's own, no preset's.
  void noItemIsCheckedAtStart() { QCOMPARE(checked(), QList<int>{}); }

  void eachPresetFillsTheTwoFieldsOnly_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("conductivity");
    QTest::addColumn<QString>("permeability");
    QTest::newRow("copper") << 0 << "5,80E+7"
                            << "1";
    QTest::newRow("aluminium") << 1 << "3,54E+7"
                               << "1";
    QTest::newRow("silver") << 2 << "6,30E+7"
                            << "1";
    QTest::newRow("gold") << 3 << "4,10E+7"
                          << "1";
    QTest::newRow("brass") << 4 << "1,6E+7"
                           << "1";
    QTest::newRow("phosphor bronze") << 5 << "8,7E+6"
                                     << "1";
    QTest::newRow("mild steel") << 6 << "6,99E+6"
                                << "100";
    QTest::newRow("stainless steel") << 7 << "1,45E+6"
                                     << "1";
    QTest::newRow("nichrome") << 8 << "9,09E+5"
                              << "1";
  }
  void eachPresetFillsTheTwoFieldsOnly() {
    QFETCH(int, index);
    QFETCH(QString, conductivity);
    QFETCH(QString, permeability);
    WindowDriver d(*window_);
    // The comparison geometry and one started and stopped run put values into the result labels
    // and panels first, so the snapshot catches a preset that would clear or rewrite them.
    d.pick(2);
    d.click(names::kStartButton);
    d.click(names::kStopButton);
    const OtherState before = otherState();
    item(index)->trigger();
    QCOMPARE(d.field(names::kConductivityField)->text(), conductivity);
    QCOMPARE(d.field(names::kPermeabilityField)->text(), permeability);
    // Exactly one item, the triggered one, is checked; all the others are unchecked.
    QCOMPARE(checked(), QList<int>{index});
    QVERIFY(otherState() == before);
    // The tips must quote the conductivity in the same notation the field shows, for example
    // "6,99E+6" for mild steel.
    QVERIFY(item(index)->toolTip().contains(conductivity));
    QVERIFY(item(index)->statusTip().contains(conductivity));
  }

  // Choosing the checked item again keeps it checked.
  void theCheckedPresetStaysChecked() {
    item(3)->trigger();
    // The second trigger of an item that is already checked must not toggle it off.
    item(3)->trigger();
    QCOMPARE(checked(), QList<int>{3});
  }

  // The values decide, not the texts: a preset is checked in any notation of
  // its numbers and only while both fields hold them.
  void theCheckFollowsTheTypedValues_data() {
    // Values use a decimal comma, as the fields show them.
    QTest::addColumn<QString>("conductivity");
    QTest::addColumn<QString>("permeability");
    QTest::addColumn<QList<int>>("checkedItems");
    // 58000000 is 5,80E+7 and 1,0 is 1, copper's pair, so copper is checked though neither text
    // matches its own.
    QTest::newRow("copper in another notation") << "58000000"
                                                << "1,0" << QList<int>{0};
    // 6,99e6 with 1E2, that is 100, is mild steel's pair.
    QTest::newRow("lower-case exponent") << "6,99e6"
                                         << "1E2" << QList<int>{6};
    // Mild steel's conductivity with a permeability of 1 matches no preset, since steel's
    // permeability is 100.
    QTest::newRow("steel's conductivity, mu of 1") << "6,99E+6"
                                                   << "1" << QList<int>{};
    QTest::newRow("the default") << "5,81E+7"
                                 << "1" << QList<int>{};
    // A text that is no number matches nothing, so no item stays checked.
    QTest::newRow("no number") << "E"
                               << "1" << QList<int>{};
  }
  void theCheckFollowsTheTypedValues() {
    QFETCH(QString, conductivity);
    QFETCH(QString, permeability);
    QFETCH(QList<int>, checkedItems);
    WindowDriver d(*window_);
    // Nichrome is checked first, so each row also shows that typing moves or clears a check
    // already there.
    item(8)->trigger();
    d.type(names::kConductivityField, conductivity);
    d.type(names::kPermeabilityField, permeability);
    QCOMPARE(checked(), checkedItems);
  }

  void presetsAreDisabledWhileTheInputsAreLocked() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    // After Start, no preset can be chosen.
    for (int i = 0; i < kPresets; ++i) QVERIFY(!item(i)->isEnabled());
    item(0)->trigger();
    // The field still holds the default 5,81E+7, so the trigger on a disabled item changed
    // nothing.
    QCOMPARE(d.field(names::kConductivityField)->text(), QStringLiteral("5,81E+7"));
    d.click(names::kStopButton);
    for (int i = 0; i < kPresets; ++i) QVERIFY(item(i)->isEnabled());
  }

  // Every tip names the values, the temperature and a source; steel's says
  // that its permeability is no constant.
  void tipsNameValuesAndSource() {
    for (int i = 0; i < kPresets; ++i) {
      // Both kinds of tip are checked, each for the same two fragments.
      for (const QString& tip : {item(i)->toolTip(), item(i)->statusTip()}) {
        QVERIFY2(
            tip.contains(QStringLiteral("20 °C")) && tip.contains(QStringLiteral("Источник: ")),
            qPrintable(tip));
      }
    }
    // Only mild steel, index 6, is checked for the note about its permeability.
    QVERIFY(item(6)->toolTip().contains(QStringLiteral("зависит от поля")));
  }

  // A status tip covers the panels while its item is chosen in the open menu
  // and leaves their texts as they were.
  void theStatusTipShowsOverThePanels() {
    WindowDriver d(*window_);
    auto* message = Find<QLabel>(window_.get(), names::kStatusMessage);
    auto* menu = Find<QMenu>(window_.get(), names::kMaterialMenu);
    QMenuBar* bar = window_->menuBar();
    // Clicks the centre of the menu's title in the bar to open it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Down moves the highlight until item 6 is active; the bound of kPresets presses keeps the
    // loop finite if the item is never reached.
    for (int i = 0; i < kPresets && menu->activeAction() != item(6); ++i) {
      QTest::keyClick(menu, Qt::Key_Down);
    }
    // The message label appears only once the status tip has been handled, hence the retrying
    // check.
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->text(), item(6)->statusTip());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!message->isVisible());
    // After Escape closes the menu, panel 3 shows its earlier text again.
    QCOMPARE(d.panel(3), QStringLiteral("0-геометрия плоская"));
  }
};

SKIN_TEST_MAIN(MaterialsTest)
#include "main_window_material_test.moc"
