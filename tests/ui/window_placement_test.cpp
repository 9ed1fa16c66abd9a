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

  // A work area of 1920 x 1080 or 1280 x 800; the anchor with its picture
  // on its left and its results in its lower right corner.
  void besideTheAnchor_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("place");
    const QRect wide(0, 0, 1920, 1080);
    const QRect small(0, 0, 1280, 800);
    QTest::newRow("room on the right")
        << wide << QRect(0, 0, 800, 400) << QSize(780, 560) << QRect(800, 0, 780, 560);
    QTest::newRow("no room on the right: below")
        << wide << QRect(1000, 100, 800, 400) << QSize(780, 560) << QRect(1000, 500, 780, 560);
    QTest::newRow("room on the left only")
        << wide << QRect(1000, 100, 800, 900) << QSize(780, 560) << QRect(220, 100, 780, 560);
    QTest::newRow("centred: the corner clear of the picture and the results")
        << wide << QRect(560, 340, 800, 400) << QSize(780, 560) << QRect(1140, 0, 780, 560);
    QTest::newRow("room below only")
        << wide << QRect(0, 0, 1920, 400) << QSize(780, 560) << QRect(0, 400, 780, 560);
    QTest::newRow("larger than the area: cut to it")
        << wide << QRect(0, 0, 800, 400) << QSize(2000, 1200) << QRect(0, 0, 1920, 1080);
    // The main window at the top left of a projector's screen, hardly any
    // room beside it: the lower right corner, off the picture as far as it goes,
    // never the left edge over the picture.
    QTest::newRow("1280 x 800: no room, lower right corner")
        << small << QRect(0, 0, 1229, 560) << QSize(900, 520) << QRect(380, 280, 900, 520);
    QTest::newRow("1280 x 800: room below")
        << small << QRect(0, 0, 1229, 400) << QSize(780, 400) << QRect(0, 400, 780, 400);
  }
  void besideTheAnchor() {
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(QSize, window);
    QFETCH(QRect, place);
    const QRect parts[] = {QRect(anchor.left(), anchor.top(), anchor.width() / 2, anchor.height()),
                           QRect(anchor.right() - 230, anchor.bottom() - 100, 230, 100)};
    QCOMPARE(skin::PlaceBeside(area, anchor, parts, window), place);
  }
};

SKIN_TEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
