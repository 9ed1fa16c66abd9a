// The secondary windows on the screen they open on, driven on the real main
// window: each fits the screen's free area in the normal and the lecture
// hall's style, takes back its size when that style is turned off, and
// opens clear of the main window's picture as far as the screen allows.
// ctest runs it on screens of 1280 x 800 and 1920 x 1080.
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

namespace {

struct Secondary {
  const char* item;
  const char* window;
};

constexpr Secondary kWindows[] = {{names::kFrequencyResponseItem, names::kFrequencyWindow},
                                  {names::kTubeItem, names::kTubeWindow},
                                  {names::kWindingItem, names::kWindingWindow},
                                  {names::kSwitchOnItem, names::kSwitchOnWindow}};

}  // namespace

class WindowLookTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<skin::MainWindow> window_;

  // Every window inside the screen's free area, none at its left edge over
  // the main window's picture unless it is as wide as the screen.
  void expectInsideTheScreen(const QList<QWidget*>& shown, const char* style) {
    const QRect area = window_->screen()->availableGeometry();
    auto* picture = Find<QWidget>(window_.get(), names::kPicture);
    const QRect pictureOnScreen(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    for (const QWidget* window : shown) {
      const QString name = window->objectName() + QStringLiteral(", ") + QLatin1String(style);
      QVERIFY2(area.contains(window->frameGeometry()), qPrintable(name));
      const bool overThePictureAtTheLeftEdge =
          window->frameGeometry().left() == area.left() &&
          window->frameGeometry().intersects(pictureOnScreen) &&
          window->frameGeometry().width() < area.width();
      QVERIFY2(!overThePictureAtTheLeftEdge, qPrintable(name));
    }
  }

 private slots:
  void init() {
    QSettings().clear();
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void everyWindowFitsTheScreenInBothStyles() {
    QList<QWidget*> shown;
    QList<QSize> sizes;
    for (const Secondary& secondary : kWindows) {
      shown << skin::testing::OpenFromAnalysisMenu<QWidget>(*window_, secondary.item,
                                                            secondary.window);
      sizes << shown.back()->size();
    }
    WindowDriver(*window_).clickViewItem(names::kSectionItem);
    shown << Find<QWidget>(window_.get(), names::kSectionWindow);
    QVERIFY(QTest::qWaitForWindowExposed(shown.back()));
    sizes << shown.back()->size();
    expectInsideTheScreen(shown, "normal");

    WindowDriver(*window_).clickViewItem(names::kLectureHallItem);
    expectInsideTheScreen(shown, "lecture hall");
    for (const QWidget* window : shown) {
      QVERIFY2(window->minimumSizeHint().width() <= window->width() &&
                   window->minimumSizeHint().height() <= window->height(),
               qPrintable(window->objectName()));
    }

    WindowDriver(*window_).clickViewItem(names::kLectureHallItem);
    for (int k = 0; k < shown.size(); ++k) QCOMPARE(shown[k]->size(), sizes[k]);
  }
};

SKIN_TEST_MAIN(WindowLookTest)

#include "window_look_test.moc"
