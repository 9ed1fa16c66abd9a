// Where the panels and the parameter controls of the main window stand, at the
// designed size and after the user has resized, split or folded the window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;

class LayoutTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  QWidget* widget(const char* name) { return Find<QWidget>(window_.get(), name); }
  QWidget* client() { return window_->centralWidget(); }

 private slots:
  void panelsAtTheDesignedSize() {
    // The five stacked parts add up to the client height: 30 run panel + 173 graph + 2 splitter +
    // 98 parameters + 25 status bar = 328, each starting at the y where the one above ends.
    QCOMPARE(client()->size(), QSize(789, 328));
    QCOMPARE(widget(names::kRunPanel)->geometry(), QRect(0, 0, 789, 30));
    QCOMPARE(widget(names::kPicturePanel)->geometry(), QRect(0, 30, 789, 173));
    QCOMPARE(widget(names::kSplitter)->geometry(), QRect(0, 203, 789, 2));
    QCOMPARE(widget(names::kParameterPanel)->geometry(), QRect(0, 205, 789, 98));
    QCOMPARE(widget(names::kStatusBar)->geometry(), QRect(0, 303, 789, 25));
    // The paint box fills the graph panel inside its border.
    QCOMPARE(widget(names::kPicture)->size(), QSize(783, 167));
    QCOMPARE(window_->geometry().CenterX, 392);
  }

  // Each row names a control by its object name and gives the top-left point it must have in its
  // parent; fields sit at x 150 and 430 and labels at x 10 and 290, a column step of 280, while
  // rows sit at y 8, 38 and 68, a row step of 30.
  void parameterControlsAtTheDesignedSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("radius row") << names::kRadiusField << QPoint(150, 8);
    QTest::newRow("frequency") << names::kFrequencyField << QPoint(430, 8);
    QTest::newRow("frequency label") << names::kFrequencyLabel << QPoint(290, 8);
    QTest::newRow("permeability row") << names::kPermeabilityField << QPoint(150, 38);
    QTest::newRow("time") << names::kTimeField << QPoint(430, 38);
    QTest::newRow("time label") << names::kTimeLabel << QPoint(290, 38);
    QTest::newRow("conductivity row") << names::kConductivityField << QPoint(150, 68);
    QTest::newRow("conductivity label") << names::kConductivityLabel << QPoint(10, 68);
    QTest::newRow("selector") << names::kGeometrySelector << QPoint(360, 68);
  }
  void parameterControlsAtTheDesignedSize() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    // The name column is a QString, so it is turned back into bytes for Find, which takes the
    // object name as a const char*.
    QCOMPARE(widget(name.toLatin1().constData())->pos(), topLeft);
  }

  void resultGroupTakesTheRightSide() {
    QWidget* group = widget(names::kResultGroup);
    QCOMPARE(group->width(), 229);
    // QRect::right() is x + width - 1, so a right edge at panel width - 2 leaves one free pixel
    // column at the panel's right border; with width 229 the group's left edge is at panel width -
    // 230.
    QCOMPARE(group->geometry().right(), widget(names::kParameterPanel)->width() - 2);
  }

  // No label reaches into its field: the first column's labels end before the
  // fields begin, the second column's are as wide as the column step.
  void labelsEndBeforeTheirFields() {
    for (const char* label :
         {names::kRadiusLabel, names::kConductivityLabel, names::kPermeabilityLabel}) {
      // A right edge below 150 keeps each first-column label clear of the fields, which start at x
      // 150.
      QVERIFY2(widget(label)->geometry().right() < 150, label);
      auto* text = Find<QLabel>(window_.get(), label);
      // The text's advance must also fit inside the label, so no caption is clipped even when the
      // label's box ends in time.
      QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= text->width(), label);
    }
    for (const char* label : {names::kFrequencyLabel, names::kTimeLabel}) {
      auto* text = Find<QLabel>(window_.get(), label);
      // 140 is the distance from the second label column at x 290 to its fields at x 430.
      QCOMPARE(text->width(), 140);
      QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <= 140, label);
    }
  }

  void theWindowCannotShrinkBelowItsStartSize() {
    const QSize start = window_->size();
    QCOMPARE(window_->minimumSize(), start);
    // Qt clamps a resize below the minimum size, so asking for 100 pixels less each way must leave
    // the size as it was.
    window_->resize(start - QSize(100, 100));
    QCOMPARE(window_->size(), start);
  }

  void extraHeightGoesToTheGraph() {
    window_->resize(window_->width() + 40, window_->height() + 60);
    // The layout settles only after the resize events are processed, hence the retrying compare;
    // 60 extra pixels give 328 + 60 = 388.
    QTRY_COMPARE(client()->height(), 388);
    // All 60 pixels go to the graph, 173 + 60 = 233, while the parameter panel keeps its 98.
    QCOMPARE(widget(names::kPicturePanel)->height(), 233);
    QCOMPARE(widget(names::kParameterPanel)->height(), 98);
    // The 40 extra pixels of width go to the result group: 229 + 40 = 269.
    QCOMPARE(widget(names::kResultGroup)->width(), 269);
  }

  void theParameterPanelFoldsAndUnfolds() {
    skin::testing::WindowDriver d(*window_);
    // Folding hides the parameter panel, and the graph then gets everything but the 30-pixel run
    // panel and the 25-pixel status bar: 328 - 55 = 273.
    d.click(names::kParameterPanelToggle);
    QVERIFY(widget(names::kParameterPanel)->isHidden());
    QCOMPARE(widget(names::kPicturePanel)->height(), 328 - 55);
    d.click(names::kParameterPanelToggle);
    QVERIFY(!widget(names::kParameterPanel)->isHidden());
    // Unfolded, the graph returns to its designed 173, that is 328 minus 30 + 2 + 98 + 25 = 155.
    QCOMPARE(widget(names::kPicturePanel)->height(), 328 - 155);
    QCOMPARE(widget(names::kParameterPanel)->height(), 98);
  }

  void theSplitterStopsTheGraphAt50Pixels() {
    QWidget* splitter = widget(names::kSplitter);
    // The press at y 0 of the splitter and moves to negative y drag it upward; 60 pixels up leaves
    // the graph 173 - 60 = 113.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 0));
    QTest::mouseMove(splitter, QPoint(100, -60));
    QCOMPARE(widget(names::kPicturePanel)->height(), 113);
    // Another 240 pixels would take the graph below zero, so it stops at its 50-pixel floor.
    QTest::mouseMove(splitter, QPoint(100, -300));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, -300));
    QCOMPARE(widget(names::kPicturePanel)->height(), 50);
    // The parameter panel takes what is left: 328 - 25 - 30 - 50 - 2 = 221.
    QCOMPARE(widget(names::kParameterPanel)->height(), 328 - 25 - 30 - 50 - 2);
    // The next change of the window's size restores the designed split.
    window_->resize(window_->width() + 1, window_->height());
    // The designed split comes back only once the resize has been processed, so the compare
    // retries.
    QTRY_COMPARE(widget(names::kPicturePanel)->height(), 173);
  }

  // Dragged down, the splitter leaves the parameter panel one row of fields
  // high, 30 pixels, with the first row still in view.
  void theSplitterKeepsOneRowOfFields() {
    QWidget* splitter = widget(names::kSplitter);
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 0));
    // A drag of 300 pixels down is more than the parameter panel's 98, so the drag ends at the
    // panel's 30-pixel floor.
    QTest::mouseMove(splitter, QPoint(100, 300));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, 300));
    QWidget* panel = widget(names::kParameterPanel);
    QCOMPARE(panel->height(), 30);
    // The graph takes what the others leave: 328 - 25 status - 30 run - 2 splitter - 30 parameters
    // = 241.
    QCOMPARE(widget(names::kPicturePanel)->height(), 328 - 25 - 30 - 2 - 30);
    for (const char* field : {names::kRadiusField, names::kFrequencyField}) {
      // Radius and frequency share the first row, so both lying inside the panel's contents shows
      // that the row is in view.
      QVERIFY2(panel->contentsRect().contains(widget(field)->geometry()), field);
    }
  }

  // The result labels stand inside the group's frame, below its title, with
  // each of the fonts the set-up installs.
  void resultLabelsStandInsideTheGroupsFrame_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("Liberation Sans") << "Liberation Sans";
    QTest::newRow("DejaVu Sans") << "DejaVu Sans";
  }
  void resultLabelsStandInsideTheGroupsFrame() {
    QFETCH(QString, family);
    QFont font(family);
    font.setPixelSize(11);
    // If the family is not installed, Qt falls back to another font and the row would pass without
    // testing the named one; this check rules that out.
    QVERIFY(QFontInfo(font).family() == family);
    window_->setFont(font);
    // A click on Start puts text into the result labels, so their geometry is checked with real
    // contents.
    skin::testing::WindowDriver(*window_).click(names::kStartButton);
    auto* group = Find<QGroupBox>(window_.get(), names::kResultGroup);
    for (const char* name : {names::kSkinDepthLabel, names::kRatioLabel}) {
      auto* label = Find<QLabel>(group, name);
      QVERIFY2(group->contentsRect().contains(label->geometry()),
               qPrintable(QStringLiteral("%1 at (%2, %3) %4x%5")
                              .arg(name)
                              .arg(label->x())
                              .arg(label->y())
                              .arg(label->width())
                              .arg(label->height())));
    }
    // The skin-depth label keeps its 10-pixel left margin inside the group with each font.
    QCOMPARE(Find<QLabel>(group, names::kSkinDepthLabel)->x(), 10);
  }
};

SKIN_TEST_MAIN(LayoutTest)
#include "main_window_layout_test.moc"
