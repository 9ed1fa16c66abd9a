// The «Вид» menu on the real window: the views drawn with the frames and
// remembered between runs, stepping through the frames while paused, and the
// window «Сечение проводника» in step with the main window.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "picture/frame_views.h"
#include "run/run_controller.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_window.h"

namespace names = skin::names;

using skin::MainWindow;
using skin::testing::Find;
using skin::testing::WindowDriver;

namespace {

std::unique_ptr<MainWindow> ShownWindow() {
  auto window = std::make_unique<MainWindow>();
  window->show();
  if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not come up");
  return window;
}

QString Description(MainWindow& window) {
  return Find<QWidget>(&window, names::kSectionMap)->accessibleDescription();
}

}  // namespace

class ViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings().clear(); }

  void viewItemsStartOffAndAreRemembered_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::newRow("envelope") << names::kEnvelopeItem << "views/envelope";
    QTest::newRow("legend") << names::kLegendItem << "views/legend";
    QTest::newRow("lecture hall") << names::kLectureHallItem << "views/lectureHall";
  }
  void viewItemsStartOffAndAreRemembered() {
    QFETCH(QString, item);
    QFETCH(QString, key);
    const QByteArray name = item.toLatin1();
    {
      const auto window = ShownWindow();
      QAction* action = Find<QAction>(window.get(), name.constData());
      QVERIFY(action->isCheckable());
      QVERIFY(!action->isChecked());
      WindowDriver(*window).clickViewItem(name.constData());
      QVERIFY(action->isChecked());
      QCOMPARE(QSettings().value(key).toBool(), true);
    }
    {
      const auto window = ShownWindow();
      QVERIFY(Find<QAction>(window.get(), name.constData())->isChecked());
      WindowDriver(*window).clickViewItem(name.constData());
    }
    const auto window = ShownWindow();
    QVERIFY(!Find<QAction>(window.get(), name.constData())->isChecked());
  }

  // «Для проектора» takes effect at once: the panels' text grows, the
  // window with it within the screen, and the paused frame is drawn again on
  // white; switched off, the text is its old size again.
  void lectureHallModeGrowsThePanelsAtOnce() {
    const auto window = ShownWindow();
    WindowDriver driver(*window);
    driver.runAndPause(5);
    auto* field = Find<QLineEdit>(window.get(), names::kRadiusField);
    auto* panel = Find<QLabel>(window.get(), QByteArray(names::kStatusPanel).append('0'));
    const int fieldText = field->fontInfo().pixelSize();
    const int panelWidth = panel->width();
    const int width = window->width();

    driver.clickViewItem(names::kLectureHallItem);
    QCOMPARE(window->picture().pixel(1, 1), QColor(Qt::white).rgb());
    QCOMPARE(window->run().shownFrame(), std::optional<int>(4));
    QVERIFY(field->fontInfo().pixelSize() > fieldText);
    QVERIFY(field->height() > field->fontMetrics().height());
    QVERIFY(panel->width() > panelWidth);
    QVERIFY(window->width() > width);
    QVERIFY(window->frameGeometry().width() <= window->screen()->availableGeometry().width());

    driver.clickViewItem(names::kLectureHallItem);
    QCOMPARE(field->fontInfo().pixelSize(), fieldText);
    QCOMPARE(panel->width(), panelWidth);
  }

  // In a window that already fills the screen the window keeps its size:
  // switched off, the paused frame is exactly the one drawn before it was on.
  void lectureHallModeOffRestoresThePictureExactly() {
    const auto window = ShownWindow();
    window->resize(window->screen()->availableGeometry().size());
    WindowDriver driver(*window);
    driver.runAndPause(5);
    const QImage plain = window->picture().copy();
    driver.clickViewItem(names::kLectureHallItem);
    QVERIFY(window->picture() != plain);
    QCOMPARE(window->run().shownFrame(), std::optional<int>(4));
    driver.clickViewItem(names::kLectureHallItem);
    QCOMPARE(window->picture(), plain);
  }

  // A view switched on shows at once in the paused frame; switched off, the
  // frame is again exactly the one drawn without it.
  void switchingAViewOffRestoresThePictureExactly() {
    const auto window = ShownWindow();
    WindowDriver(*window).runAndPause(5);
    const QImage plain = window->picture().copy();
    for (const char* item : {names::kEnvelopeItem, names::kLegendItem}) {
      WindowDriver(*window).clickViewItem(item);
      QVERIFY(window->picture() != plain);
      WindowDriver(*window).clickViewItem(item);
      QCOMPARE(window->picture(), plain);
    }
  }

  void stepsOnlyWhilePaused() {
    const auto window = ShownWindow();
    WindowDriver d(*window);
    QAction* next = Find<QAction>(window.get(), names::kNextFrameItem);
    QAction* previous = Find<QAction>(window.get(), names::kPreviousFrameItem);
    QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_Right));
    QCOMPARE(previous->shortcut(), QKeySequence(Qt::Key_Left));
    QVERIFY(!next->isEnabled() && !previous->isEnabled());  // idle
    d.click(names::kStartButton);
    d.tick();
    d.tick();
    QVERIFY(!next->isEnabled() && !previous->isEnabled());  // running
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->frameCount(), 2);
    d.click(names::kPauseButton);
    QVERIFY(next->isEnabled() && previous->isEnabled());
    d.click(
        names::kStartButton);  // resumed: the clock runs while the caption still reads «Продолжить»
    QVERIFY(!next->isEnabled() && !previous->isEnabled());
    d.click(names::kPauseButton);
    d.click(names::kPauseButton);
    QVERIFY(next->isEnabled());
    d.click(names::kStopButton);
    QVERIFY(!next->isEnabled() && !previous->isEnabled());
  }

  // Forward draws frame FrameCount and counts it; back draws FrameCount - 2.
  // Each stepped picture is the one the clock draws for that frame.
  void stepsDrawTheFramesTheClockDraws() {
    QList<QImage> clockFrames;  // frame k after ticks 0..k
    for (int frames = 1; frames <= 5; ++frames) {
      const auto window = ShownWindow();
      WindowDriver(*window).runAndPause(frames);
      clockFrames << window->picture().copy();
    }
    const auto window = ShownWindow();
    WindowDriver(*window).runAndPause(3);  // frames 0, 1, 2 drawn; FrameCount 3
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->frameCount(), 4);
    QCOMPARE(window->picture(), clockFrames[3]);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->picture(), clockFrames[4]);
    for (const int frame : {3, 2, 1, 0}) {
      QTest::keyClick(window.get(), Qt::Key_Left);
      QCOMPARE(window->picture(), clockFrames[frame]);
      QCOMPARE(window->frameCount(), frame + 1);
    }
    QVERIFY(!Find<QAction>(window.get(), names::kPreviousFrameItem)->isEnabled());  // never below 0
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(window->frameCount(), 1);
    // the run goes on from the frame after the one on show
    WindowDriver d(*window);
    d.click(names::kPauseButton);
    d.tick();
    QCOMPARE(window->picture(), clockFrames[1]);
  }

  // With the observation time 0 frame 0 is the last within it: no step past it.
  void noStepPastTheObservationTime() {
    const auto window = ShownWindow();
    WindowDriver(*window).type(names::kTimeField, QStringLiteral("0"));
    WindowDriver(*window).runAndPause(1);
    QCOMPARE(window->frameCount(), 1);
    QVERIFY(!Find<QAction>(window.get(), names::kNextFrameItem)->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->frameCount(), 1);
  }

  void sectionWindowIsOneNonModalInstanceThatEscapeCloses() {
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    auto* section = Find<skin::SectionWindow>(window.get(), names::kSectionWindow);
    QVERIFY(QTest::qWaitForWindowExposed(section));
    QVERIFY(!section->isModal());
    QCOMPARE(section->size(), QSize(400, 400));
    QCOMPARE(section->windowTitle(), QStringLiteral("Сечение проводника"));
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    QCOMPARE(window->findChildren<skin::SectionWindow*>().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(section));
    QTest::keyClick(section, Qt::Key_Escape);
    QVERIFY(!section->isVisible());
    QVERIFY(!Find<QWidget>(section, names::kSectionModeSelector)->accessibleName().isEmpty());
    QVERIFY(!Find<QWidget>(section, names::kSectionMap)->accessibleName().isEmpty());
    QVERIFY(!Find<QWidget>(section, names::kSectionPlot)->accessibleName().isEmpty());
  }

  // The window cannot shrink below the size where both pictures stay
  // legible (the map 300 x 110, the plot 300 x 130).
  void sectionWindowKeepsBothPicturesLegible() {
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    auto* section = Find<skin::SectionWindow>(window.get(), names::kSectionWindow);
    section->resize(60, 60);
    QCoreApplication::processEvents();
    QVERIFY(section->width() >= 300);
    const QSize map = Find<QWidget>(section, names::kSectionMap)->size();
    const QSize plot = Find<QWidget>(section, names::kSectionPlot)->size();
    QVERIFY2(map.width() >= 300 && map.height() >= 110,
             qPrintable(QStringLiteral("%1 x %2").arg(map.width()).arg(map.height())));
    QVERIFY2(plot.width() >= 300 && plot.height() >= 130,
             qPrintable(QStringLiteral("%1 x %2").arg(plot.width()).arg(plot.height())));
  }

  // At twice the scale, as on a screen with QT_SCALE_FACTOR=2, both pictures
  // cover every pixel of their place: no pixel is left to show what lay
  // there before.
  void sectionPicturesCoverTheirPlaceAtTwiceTheScale() {
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    auto* section = Find<skin::SectionWindow>(window.get(), names::kSectionWindow);
    for (const char* name : {names::kSectionMap, names::kSectionPlot}) {
      auto* view = Find<QWidget>(section, name);
      QImage image(view->size() * 2, QImage::Format_RGB32);
      image.setDevicePixelRatio(2);
      image.fill(Qt::magenta);
      view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          QVERIFY2(image.pixelColor(x, y) != QColor(Qt::magenta),
                   qPrintable(QStringLiteral("%1 at (%2, %3)").arg(name).arg(x).arg(y)));
        }
      }
    }
  }

  // Screen readers hear a window by its title and the mode selector by its
  // name, with the mode as its value.
  void sectionWindowSpeaksAsAWindow() {
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    auto* section = Find<skin::SectionWindow>(window.get(), names::kSectionWindow);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(section);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Сечение проводника"));
    auto* mode = Find<QComboBox>(section, names::kSectionModeSelector);
    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(mode);
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Режим"));
    QCOMPARE(selector->text(QAccessible::Value), mode->currentText());
    QStringList items;
    for (int i = 0; i < mode->count(); ++i) items << mode->itemText(i);
    QCOMPARE(skin::testing::AccessibleItems(mode), items);
    QCOMPARE(skin::testing::AccessibleChoice(mode), mode->currentText());
    // «Режим:» takes the mode's list with Alt+Р.
    QCOMPARE(skin::testing::AccessKeys(section), QStringList{QStringLiteral("Alt+Р")});
  }

  // The cross-section shows the frame on show in the main window; before the
  // first start and once the box is empty, t = 0 of the inputs as typed.
  void sectionFollowsTheMainWindowsFrame() {
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    const QString atRest = QStringLiteral("мгновенная плотность тока Jz/Jmax;  ") +
                           QString::fromStdString(skin::TimeReadout(0, 0));
    QCOMPARE(Description(*window), atRest);
    WindowDriver d(*window);
    d.type(names::kRadiusField, QStringLiteral("1E+9"));
    QCOMPARE(Description(*window), QStringLiteral("Floating point overflow."));
    d.type(names::kRadiusField, QStringLiteral("1,0"));
    QCOMPARE(Description(*window), atRest);
    d.click(names::kStartButton);
    for (int k = 0; k < 13; ++k) d.tick();
    QVERIFY(Description(*window).endsWith(
        QString::fromStdString(skin::TimeReadout(window->params().ModelTime, 12))));
    QVERIFY(Description(*window).contains(QStringLiteral("ωt = 90,0°,  кадр 12")));
    d.click(names::kPauseButton);
    QTest::keyClick(window.get(), Qt::Key_Left);
    QVERIFY(Description(*window).endsWith(QStringLiteral("кадр 11")));
    d.click(names::kStopButton);
    QCOMPARE(Description(*window), atRest);
  }

  // A remembered choice the program could not have written is ignored: the
  // window starts with its default.
  void oddRememberedChoicesGiveTheDefaults_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a word") << "yes";
    QTest::newRow("a fraction") << "0.5";
    QTest::newRow("a mode past the list") << "3";
    QTest::newRow("a negative mode") << "-1";
  }
  void oddRememberedChoicesGiveTheDefaults() {
    QFETCH(QString, text);
    for (const char* key : {"views/envelope", "views/legend", "section/mode"}) {
      QSettings().setValue(QLatin1String(key), text);
    }
    const auto window = ShownWindow();
    QVERIFY(!Find<QAction>(window.get(), names::kEnvelopeItem)->isChecked());
    QVERIFY(!Find<QAction>(window.get(), names::kLegendItem)->isChecked());
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    QCOMPARE(Find<skin::SectionWindow>(window.get(), names::kSectionWindow)->mode(),
             skin::SectionMode::Instantaneous);
  }

  void sectionModeIsRemembered() {
    {
      const auto window = ShownWindow();
      WindowDriver(*window).clickViewItem(names::kSectionItem);
      auto* mode = Find<QComboBox>(window.get(), names::kSectionModeSelector);
      QCOMPARE(mode->currentIndex(), 0);
      mode->setFocus();
      QTest::keyClick(mode, Qt::Key_Down);
      QCOMPARE(mode->currentIndex(), 1);
      QVERIFY(Description(*window).startsWith(QStringLiteral("амплитуда плотности тока")));
      QCOMPARE(Find<skin::SectionWindow>(window.get(), names::kSectionWindow)->mode(),
               skin::SectionMode::Amplitude);
    }
    const auto window = ShownWindow();
    WindowDriver(*window).clickViewItem(names::kSectionItem);
    QCOMPARE(Find<QComboBox>(window.get(), names::kSectionModeSelector)->currentIndex(), 1);
    QCOMPARE(Find<skin::SectionWindow>(window.get(), names::kSectionWindow)->mode(),
             skin::SectionMode::Amplitude);
  }
};

SKIN_TEST_MAIN(ViewsTest)
#include "main_window_view_test.moc"
