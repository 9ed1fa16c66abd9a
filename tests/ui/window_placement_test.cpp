// Where a window is placed: centred on the screen's work area, or beside
// another window.
#include <QRect>
#include <QTest>

#include "tests/qt_test_main.h"
#include "ui/window_placement.h"

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void centring_data() {
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("even") << QSize(1280, 1024) << QSize(329, 279) << QPoint(476, 373);
    QTest::newRow("odd halves truncate") << QSize(1279, 1023) << QSize(233, 93) << QPoint(523, 465);
    QTest::newRow("window wider than the area")
        << QSize(200, 100) << QSize(329, 279) << QPoint(-64, -89);
  }
  void centring() {
    QFETCH(QSize, workArea);
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(skin::CentredTopLeft(workArea, window), topLeft);
  }

  // A 1920 x 1080 work area; the anchor 800 x 400 with its results in its
  // lower right corner.
  void besideTheAnchor_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("place");
    QTest::newRow("room on the right")
        << QRect(0, 0, 800, 400) << QSize(780, 560) << QRect(800, 0, 780, 560);
    QTest::newRow("room on the left only")
        << QRect(1000, 100, 800, 400) << QSize(780, 560) << QRect(220, 100, 780, 560);
    QTest::newRow("centred: the side away from the results, moved in")
        << QRect(560, 340, 800, 400) << QSize(780, 560) << QRect(0, 340, 780, 560);
    QTest::newRow("room below only")
        << QRect(0, 0, 1920, 400) << QSize(780, 560) << QRect(0, 400, 780, 560);
    QTest::newRow("larger than the area: cut to it")
        << QRect(0, 0, 800, 400) << QSize(2000, 1200) << QRect(0, 0, 1920, 1080);
  }
  void besideTheAnchor() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, window);
    QFETCH(QRect, place);
    const QRect area(0, 0, 1920, 1080);
    const QRect results(anchor.right() - 230, anchor.bottom() - 100, 230, 100);
    QCOMPARE(skin::PlaceBeside(area, anchor, results, window), place);
  }
};

SKIN_TEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
