// «Сохранить…» of the hollow conductor, the winding and the switch-on on the
// real main window: the pictures as shown in PNG and SVG, and the tables as
// the command line writes the same points.
#include <charconv>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "model/switch_on_table.h"
#include "model/tube_response.h"
#include "picture/winding_picture.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/object_names.h"
#include "ui/switch_on_window.h"
#include "ui/tube_window.h"
#include "ui/winding_window.h"

namespace names = skin::names;

using skin::testing::Find;

namespace {

// std::to_chars with no format writes the shortest text that reads back as the same double, so the
// command line gets exactly the window's values; 32 bytes hold any such text.
QString Shortest(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return QString::fromLatin1(buffer, end - buffer);
}

// What the command line prints for these arguments, with status 0.
QByteArray CommandLine(const QStringList& arguments) {
  // Waits up to 60 seconds; on a timeout or a nonzero status it returns this fixed text instead of
  // the output, so the comparison in the test fails and shows it.
  QProcess cli;
  cli.start(QStringLiteral(SKIN_EFFECT_CLI), arguments);
  if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return "the command line failed";
  return cli.readAllStandardOutput();
}

// The rectangle that holds the window's pictures.
QSize PicturesSize(QWidget* window, const QStringList& pictures) {
  // Starts as a null rectangle, which the first union replaces; each picture's rectangle is taken
  // in the window's coordinates, so gaps between pictures count toward the size. For pictures at
  // (0,0) 400x300 and (0,300) 400x200 the size is 400x500.
  QRect bounds;
  for (const QString& name : pictures) {
    auto* picture = Find<QWidget>(window, name.toLatin1().constData());
    bounds |= QRect(picture->mapTo(window, QPoint(0, 0)), picture->size());
  }
  return bounds.size();
}

}  // namespace

class WindowSavingTest : public QObject {
  Q_OBJECT

 private:
  // Find stops the test with qFatal when the menu item or the window is missing.
  QWidget* open(const char* item, const char* windowName) {
    return skin::testing::OpenFromAnalysisMenu<QWidget>(*window_, item, windowName);
  }

  // Saves through the window's «Сохранить…» and its file dialog.
  void save(QWidget* window, const QString& path) {
    // The click opens the file dialog inside the click's own event loop; the one handler types the
    // path and presses Enter, and any further modal window is closed with Escape.
    skin::testing::AnswerDialogs(
        [window] {
          QTest::mouseClick(Find<QPushButton>(window, names::kExportButton), Qt::LeftButton);
        },
        {skin::testing::ChooseFile(path)});
  }

  // The table of the window as the command line writes the same points.
  QByteArray expectedTable(QWidget* window) {
    // The first and last sample's frequencies and the sample count make the command line compute
    // the same frequency points as the window.
    if (auto* tube = qobject_cast<skin::TubeWindow*>(window)) {
      const std::vector<skin::TubeComparison>& samples = tube->response().samples;
      return CommandLine({"tube", "--inner-radius", Shortest(tube->tubeFrame().bore), "--from",
                          Shortest(samples.front().frequency), "--to",
                          Shortest(samples.back().frequency), "--points",
                          QString::number(samples.size())});
    }
    // The ratios come from the plot frame at the plot's current pixel size, so the expected table
    // depends on how large the window is drawn.
    if (auto* winding = qobject_cast<skin::WindingWindow*>(window)) {
      const skin::WindingContent content = *winding->content();
      auto* plot = Find<QWidget>(winding, names::kWindingPlot);
      QStringList arguments{"winding", "--layers", QString::number(content.layers)};
      for (const double ratio :
           skin::WindingPlotRatios(skin::WindingPlotFrame(content, plot->width(), plot->height())))
        arguments << "--ratio" << Shortest(ratio);
      return CommandLine(arguments);
    }
    // Any other window is taken as the switch-on window; its table is built in the test's own
    // process with 101 points rather than by the command line.
    auto* switchOn = qobject_cast<skin::SwitchOnWindow*>(window);
    return QByteArray::fromStdString(skin::SwitchOnProfileCsv(switchOn->profiles().time, 101));
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    // Clearing the stored settings keeps a value stored by an earlier run from changing the window
    // under test.
    QSettings().clear();
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Each header is only checked as the start of the saved table; the winding row checks just the
  // first columns.
  void savesPicturesAndTable_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("tube") << QByteArray(names::kTubeItem) << QByteArray(names::kTubeWindow)
                          << QStringList{names::kTubeMap, names::kTubeProfile, names::kTubeResponse}
                          << QByteArray(names::kTubeStatus)
                          << QByteArray("frequency,ratio,wall_ratio,rac_rdc,wli_rdc\n");
    QTest::newRow("winding") << QByteArray(names::kWindingItem) << QByteArray(names::kWindingWindow)
                             << QStringList{names::kWindingLayersView, names::kWindingPlot}
                             << QByteArray(names::kWindingStatusLine)
                             << QByteArray("frequency,ratio,fr,layer_1,");
    QTest::newRow("switch-on") << QByteArray(names::kSwitchOnItem)
                               << QByteArray(names::kSwitchOnWindow)
                               << QStringList{names::kSwitchOnPlot}
                               << QByteArray(names::kStatusLine)
                               << QByteArray("position,flat,cylinder\n");
  }
  // The three saves differ only in the file name's suffix; all go into one folder.
  void savesPicturesAndTable() {
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, window);
    QFETCH(QStringList, pictures);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, header);
    QWidget* shown = open(item.constData(), window.constData());
    auto* statusLine = Find<QLabel>(shown, status.constData());
    // The folder and the saved files are removed when it goes out of scope.
    QTemporaryDir folder;

    save(shown, folder.filePath(QStringLiteral("picture.png")));
    QCOMPARE(QImage(folder.filePath(QStringLiteral("picture.png"))).size(),
             PicturesSize(shown, pictures));
    // The status line names the path with the platform's separators.
    QCOMPARE(statusLine->text(), QStringLiteral("Сохранено: ") +
                                     QDir::toNativeSeparators(folder.filePath("picture.png")));

    save(shown, folder.filePath(QStringLiteral("picture.svg")));
    QVERIFY(QSvgRenderer(folder.filePath(QStringLiteral("picture.svg"))).isValid());

    save(shown, folder.filePath(QStringLiteral("table.csv")));
    QFile table(folder.filePath(QStringLiteral("table.csv")));
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray saved = table.readAll();
    // The prefix check comes first so that a wrong table shows its first 80 bytes in the failure
    // message.
    QVERIFY2(saved.startsWith(header), saved.left(80).constData());
    QCOMPARE(saved, expectedTable(shown));
  }
};

SKIN_TEST_MAIN(WindowSavingTest)

#include "window_saving_test.moc"
