// What leaves the window: the picture and the profile of the frame on
// screen, the results on the clipboard and on a printed page. The files match
// what skin-effect-cli writes for the same inputs and frame.
#include <optional>

#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::AnswerDialogs;
using skin::testing::ChooseFile;
using skin::testing::Find;
using skin::testing::ReadBox;
using skin::testing::WindowDriver;

namespace {

const QKeySequence kSavePicture(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kSaveProfile(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
const QKeySequence kCopyResults(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// What skin-effect-cli prints, or nothing when it fails.
std::optional<QByteArray> RunCli(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(SKIN_EFFECT_CLI), arguments);
  if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit ||
      cli.exitCode() != 0) {
    qWarning("skin-effect-cli %s: %s", qPrintable(arguments.join(' ')),
             cli.readAllStandardError().constData());
    return std::nullopt;
  }
  return cli.readAllStandardOutput();
}

QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A handler for AnswerDialogs: the picture size dialog answered by typing the
// size into its two fields and pressing Enter; an empty size keeps the one
// offered.
std::function<void(QWidget*)> ChooseSize(QSize size) {
  return [size](QWidget* dialog) {
    QVERIFY(dialog->objectName() == QLatin1String(names::kPictureSizeDialog));
    if (!size.isEmpty()) {
      for (const auto& [name, value] : {std::pair{names::kPictureWidthBox, size.width()},
                                        std::pair{names::kPictureHeightBox, size.height()}}) {
        auto* side = Find<QSpinBox>(dialog, name);
        side->setFocus();
        side->selectAll();
        QTest::keyClicks(side, QString::number(value));
      }
    }
    QTest::keyClick(dialog, Qt::Key_Return);
  };
}

}  // namespace

class ExportTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  QString path(const QString& name) const { return folder_.filePath(name); }

 private slots:
  // The frame in the graph box, with the inputs of its run; while the box is
  // empty (before the first run, and once a run has ended) t = 0 for what the
  // fields hold.
  void theProfileIsTheCliProfileOfTheFrameOnScreen_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("stopAndRetype");
    QTest::addColumn<QStringList>("cliArguments");
    QTest::newRow("before the first run") << 0 << false << QStringList{"--radius", "2,5"};
    QTest::newRow("paused in a run")
        << 5 << false << QStringList{"--radius", "2,5", "--frame", "4"};
    QTest::newRow("after the run, fields changed") << 3 << true << QStringList{"--radius", "7"};
  }
  void theProfileIsTheCliProfileOfTheFrameOnScreen() {
    QFETCH(int, frames);
    QFETCH(bool, stopAndRetype);
    QFETCH(QStringList, cliArguments);
    WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("2,5"));
    if (frames > 0) d.runAndPause(frames);
    if (stopAndRetype) {
      d.click(names::kStopButton);
      d.type(names::kRadiusField, QStringLiteral("7"));
    }
    const QString csv = path(QTest::currentDataTag() + QStringLiteral(".csv"));
    QCOMPARE(AnswerDialogs([&] { press(kSaveProfile); }, {ChooseFile(csv)}), 1);
    const std::optional<QByteArray> expected = RunCli(QStringList{"profile"} + cliArguments);
    QVERIFY(expected);
    QCOMPARE(Read(csv), *expected);
  }

  // At the paint box's size the picture is the one on screen, pixel for
  // pixel, with the views shown there: the empty box before the first run and
  // once a run has ended, whatever the fields hold; otherwise the frame in the
  // box, the one skin-effect-cli renders for that frame. In the lecture
  // hall's style the background is its white, not the normal grey.
  void thePictureIsTheOneOnScreen_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("stopAndRetype");
    QTest::addColumn<bool>("views");
    QTest::addColumn<QStringList>("cliViews");
    QTest::addColumn<bool>("lectureHall");
    QTest::newRow("before the first run") << 0 << false << false << QStringList{} << false;
    QTest::newRow("no view") << 4 << false << false << QStringList{} << false;
    QTest::newRow("envelope and legend")
        << 4 << false << true << QStringList{"--envelope", "--legend"} << false;
    QTest::newRow("after the run, fields changed") << 4 << true << true << QStringList{} << false;
    QTest::newRow("lecture hall, before the first run")
        << 0 << false << false << QStringList{} << true;
  }
  void thePictureIsTheOneOnScreen() {
    QFETCH(int, frames);
    QFETCH(bool, stopAndRetype);
    QFETCH(bool, views);
    QFETCH(QStringList, cliViews);
    QFETCH(bool, lectureHall);
    const auto forgetViews = qScopeGuard([] { QSettings().clear(); });
    WindowDriver d(*window_);
    if (lectureHall) d.clickViewItem(names::kLectureHallItem);
    d.pick(2);
    if (frames > 0) d.runAndPause(frames);
    if (views) {
      for (const char* item : {names::kEnvelopeItem, names::kLegendItem}) d.clickViewItem(item);
    }
    if (stopAndRetype) {
      d.click(names::kStopButton);
      d.type(names::kRadiusField, QStringLiteral("7"));
    }
    const QString shown = path(QTest::currentDataTag() + QStringLiteral(".png"));
    QCOMPARE(AnswerDialogs([&] { press(kSavePicture); }, {ChooseFile(shown), ChooseSize({})}), 2);
    const QImage saved(shown);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             window_->picture().convertToFormat(QImage::Format_RGB32));
    if (frames == 0 || stopAndRetype) return;  // the empty box, which no command draws
    const QSize size = saved.size();
    const QString rendered = path(QTest::currentDataTag() + QStringLiteral("-cli.png"));
    QVERIFY(RunCli(QStringList{"render", "--geometry", "comparison", "--frame",
                               QString::number(frames - 1), "--size",
                               QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                               "--output", rendered} +
                   cliViews));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             QImage(rendered).convertToFormat(QImage::Format_RGB32));
  }

  // A larger size lays the scene out anew, as skin-effect-cli does for it
  // when told the size on screen.
  void aLargerPictureIsLaidOutForItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "large.png";
    QTest::newRow("SVG") << "large.svg";
  }
  void aLargerPictureIsLaidOutForItsSize() {
    QFETCH(QString, name);
    WindowDriver(*window_).runAndPause(2);
    const QSize size(1200, 700);
    QCOMPARE(
        AnswerDialogs([&] { press(kSavePicture); }, {ChooseFile(path(name)), ChooseSize(size)}), 2);
    const QSize screen = window_->picture().size();
    QVERIFY(RunCli({"render", "--frame", "1", "--size", "1200x700", "--screen-size",
                    QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), "--output",
                    path("cli-" + name)}));
    if (name.endsWith(QLatin1String(".svg"))) {
      const QSvgRenderer svg(path(name));
      QVERIFY(svg.isValid());
      QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
      QCOMPARE(Read(path(name)), Read(path("cli-" + name)));
    } else {
      const QImage saved(path(name));
      QCOMPARE(saved.size(), size);
      QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
               QImage(path("cli-" + name)).convertToFormat(QImage::Format_RGB32));
    }
  }

  // The type follows the filter chosen, unless the name's suffix names the
  // other type the dialog offers.
  void thePictureTypeFollowsTheFilterOrTheSuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("head");
    const QString svg = QStringLiteral("Рисунок SVG (*.svg)");
    QTest::newRow("unknown suffix, SVG chosen") << "as-svg.txt" << svg << QByteArray("<?xml");
    QTest::newRow("PNG named, SVG chosen") << "named.PNG" << svg << QByteArray("\x89PNG\r");
    QTest::newRow("unknown suffix, PNG chosen")
        << "as-png.txt" << QStringLiteral("Рисунок PNG (*.png)") << QByteArray("\x89PNG\r");
  }
  void thePictureTypeFollowsTheFilterOrTheSuffix() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QByteArray, head);
    QCOMPARE(AnswerDialogs([&] { press(kSavePicture); },
                           {ChooseFile(path(name), filter), ChooseSize({})}),
             2);
    QCOMPARE(Read(path(name)).left(head.size()), head);
  }

  // Twice the size on screen draws lines twice as wide: the bottom wire,
  // crossed by a column a quarter of the way across.
  void aLargerPictureGrowsItsLines() {
    WindowDriver(*window_).runAndPause(2);
    const QImage screen = window_->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(AnswerDialogs([&] { press(kSavePicture); },
                           {ChooseFile(path("double.png")), ChooseSize(screen.size() * 2)}),
             2);
    const QImage twice = QImage(path("double.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(twice.size(), screen.size() * 2);
    const auto wire = [](const QImage& image) {
      int black = 0;
      for (int y = image.height() * 3 / 4; y < image.height(); ++y) {
        if (image.pixel(image.width() / 4, y) == qRgb(0, 0, 0)) ++black;
      }
      return black;
    };
    QVERIFY(wire(screen) > 0);
    QCOMPARE(wire(twice), 2 * wire(screen));
  }

  void refusedInputsAreReportedBeforeAnyDialog() {
    WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("0"));
    QString message;
    QCOMPARE(AnswerDialogs([&] { press(kSaveProfile); }, {ReadBox(message)}), 1);
    QCOMPARE(message, QStringLiteral("Floating point division by zero."));
  }

  // The results as the window shows them, named as those of the inputs they
  // were computed from, also when the fields hold others since; before the
  // first run only the inputs.
  void theResultsGoToTheClipboardAsShown_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("stopAndRetype");
    QTest::addColumn<QString>("results");
    const QString inputs = QStringLiteral(
        "R или h проводника,мм: 1,0\n"
        "Частота тока, Гц: 50000\n"
        "Проводимость, См/м: 5,81E+7\n"
        "Магнитная проницаемость: 1\n"
        "Время процесса, с: 2,000\n"
        "Геометрия проводника: плоская\n");
    const QString results = QStringLiteral(
                                "Глубина скин-слоя d= 0,2953 мм\n"
                                "Отношение d/R= 0,2953\n"
                                "R/d= 3,387\n"
                                "EzMax_p= 2,959E+01 В/м\n"
                                "EzMax_c= 5,489E+00 В/м\n"
                                "по расчёту для:\n") +
                            inputs;
    QTest::newRow("before the first run") << 0 << false << inputs;
    QTest::newRow("paused in a run") << 1 << false << results;
    QTest::newRow("after the run, fields changed") << 1 << true << results;
  }
  void theResultsGoToTheClipboardAsShown() {
    QFETCH(int, frames);
    QFETCH(bool, stopAndRetype);
    QFETCH(QString, results);
    WindowDriver d(*window_);
    if (frames > 0) d.runAndPause(frames);
    if (stopAndRetype) {
      d.click(names::kStopButton);
      d.type(names::kRadiusField, QStringLiteral("7"));
      d.pick(1);
    }
    press(kCopyResults);
    QCOMPARE(QGuiApplication::clipboard()->text(), results);
  }

  // The printed page, at a printer's resolution as «Печать…» sets it up,
  // carries the title, the inputs and the results; its text is read back
  // from the PDF by pdftotext.
  void thePrintedPageCarriesTheResults() {
    WindowDriver(*window_).runAndPause(2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("page.pdf"));
    window_->printReport(printer);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-layout", path("page.pdf"), "-"});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& line :
         {QStringLiteral("Моделирование скин-эффекта"), QStringLiteral("Частота тока, Гц: 50000"),
          QStringLiteral("Геометрия проводника: плоская"),
          QStringLiteral("Глубина скин-слоя d= 0,2953 мм"),
          QStringLiteral("EzMax_c= 5,489E+00 В/м")}) {
      QVERIFY2(text.contains(line), qPrintable(text));
    }
  }
};

SKIN_TEST_MAIN(ExportTest)
#include "main_window_files_test.moc"
