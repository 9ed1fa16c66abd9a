// The window «Частотные характеристики» on the real main window: opened from
// the menu, following what the student types, remembering its range and its
// approximations, reading out values under the pointer and saving its picture
// and table.
#include <charconv>
#include <variant>

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "model/frequency_response.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/frequency_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;

namespace {

// The frequency window's width as it opens where the screen has room.
constexpr int kDefaultWidth = 780;

QString Shortest(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return QString::fromLatin1(buffer, end - buffer);
}

// Saves through the export button's file dialog: the kind chosen in its
// list of filters, where one is given, the path in its name field (set, not
// typed, so that no completion list covers the dialog), and a click on its
// save button to accept it.
void SaveThroughDialog(QPushButton* button, const QString& path, const QString& filter = {}) {
  skin::testing::AnswerDialogs(
      [button] { QTest::mouseClick(button, Qt::LeftButton); }, {[path, filter](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        QVERIFY(dialog);
        if (!filter.isEmpty()) skin::testing::ChooseFilter(dialog, filter);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
      }});
}

}  // namespace

class FrequencyWindowTest : public QObject {
  Q_OBJECT

 private:
  // Opens the window as a student does: «Анализ», then its item.
  skin::FrequencyWindow* open() {
    return skin::testing::OpenFromAnalysisMenu<skin::FrequencyWindow>(
        *window_, names::kFrequencyResponseItem, names::kFrequencyWindow);
  }

  template <typename T>
  T* control(skin::FrequencyWindow* frequency, const char* name) {
    return Find<T>(frequency, name);
  }

  QString status(skin::FrequencyWindow* frequency) {
    return control<QLabel>(frequency, names::kStatusLine)->text();
  }

  // Types a value into one of the range's spin boxes and confirms it.
  void typeRatio(skin::FrequencyWindow* frequency, const char* name, const QString& text) {
    auto* box = control<QDoubleSpinBox>(frequency, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    QSettings().clear();
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void opensFromTheAnalysisMenuOnce() {
    QStringList bar;
    for (const QAction* top : window_->menuBar()->actions()) bar << skin::PlainCaption(top->text());
    QCOMPARE(bar, (QStringList{"Файл", "Вид", "Материал", "Анализ", "Занятия", "Помощь"}));
    QCOMPARE(
        skin::PlainCaption(Find<QAction>(window_.get(), names::kFrequencyResponseItem)->text()),
        QStringLiteral("Частотные характеристики…"));
    skin::FrequencyWindow* frequency = open();
    QCOMPARE(frequency->windowTitle(), QStringLiteral("Частотные характеристики"));
    QVERIFY(frequency->isVisible());
    QVERIFY(!frequency->isModal());
    QTest::keyClick(frequency, Qt::Key_Escape);
    QVERIFY(!frequency->isVisible());
    QCOMPARE(open(), frequency);
    QCOMPARE(window_->findChildren<skin::FrequencyWindow*>().size(), 1);
  }

  // The default inputs: the marker at 50 kHz, R/delta as the model computes
  // it, the curves from 0,05 to 100.
  void showsTheCurvesOfTheInputs() {
    skin::FrequencyWindow* frequency = open();
    QVERIFY(frequency->plotData());
    const skin::FrequencyPlotData& data = *frequency->plotData();
    const auto point = std::get<skin::OperatingPoint>(skin::ReadOperatingPoint(skin::InputTexts{}));
    QCOMPARE(*data.marker.frequency, 50000.0);
    QCOMPARE(data.marker.ratio, point.ratio);
    QVERIFY(qAbs(data.samples.front().ratio / 0.05 - 1) < 1e-12);
    QVERIFY(qAbs(data.samples.back().ratio / 100 - 1) < 1e-12);
    QVERIFY(!data.approximations);
    QCOMPARE(status(frequency), QString());
    QVERIFY(control<QPushButton>(frequency, names::kExportButton)->isEnabled());
  }

  void followsTheInputsAsTheyAreTyped() {
    skin::FrequencyWindow* frequency = open();
    skin::testing::WindowDriver d(*window_);
    d.type(names::kFrequencyField, QStringLiteral("2E+6"));
    QCOMPARE(*frequency->plotData()->marker.frequency, 2e6);
    d.type(names::kRadiusField, QStringLiteral("0,5"));
    d.type(names::kPermeabilityField, QStringLiteral("100"));
    const skin::InputTexts typed{"0,5", "2E+6", "5,81E+7", "100", "2,000"};
    QCOMPARE(frequency->plotData()->marker.ratio,
             std::get<skin::OperatingPoint>(skin::ReadOperatingPoint(typed)).ratio);
    // The time is not read: a text the animation refuses changes nothing here.
    d.type(names::kTimeField, QStringLiteral("E"));
    QCOMPARE(status(frequency), QString());
  }

  void invalidInputKeepsTheCurvesAndSaysWhy_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty frequency") << names::kFrequencyField << ""
                                     << "Кривые не обновлены: в поле «Частота тока» не число.";
    QTest::newRow("zero radius") << names::kRadiusField << "0"
                                 << "Кривые не обновлены: значение в поле «R или h проводника» "
                                    "должно быть больше нуля.";
    QTest::newRow("negative conductivity")
        << names::kConductivityField << "-5"
        << "Кривые не обновлены: проводимость и магнитная проницаемость должны быть отличны от "
           "нуля и одного знака.";
    QTest::newRow("huge permeability") << names::kPermeabilityField << "1E+999"
                                       << "Кривые не обновлены: число в поле «Магнитная "
                                          "проницаемость» слишком велико.";
  }
  void invalidInputKeepsTheCurvesAndSaysWhy() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    skin::FrequencyWindow* frequency = open();
    skin::testing::WindowDriver d(*window_);
    const QByteArray name = field.toLatin1();
    const QString valid = d.field(name.constData())->text();
    // The curves of the text before the last key, which makes the input
    // invalid, settled with Enter.
    d.type(name.constData(), text.chopped(qMin(1, text.size())));
    QTest::keyClick(d.field(name.constData()), Qt::Key_Return);
    const skin::FrequencyPlotData before = *frequency->plotData();
    if (text.isEmpty()) {
      d.type(name.constData(), text);
    } else {
      QTest::keyClicks(d.field(name.constData()), text.right(1));
    }
    QCOMPARE(status(frequency), reason);
    QCOMPARE(frequency->plotData()->marker.ratio, before.marker.ratio);
    QCOMPARE(frequency->plotData()->samples.size(), before.samples.size());
    d.type(name.constData(), valid);
    QCOMPARE(status(frequency), QString());
  }

  // A conductivity and a frequency at the edges of the double range once
  // sent the painting into an endless tick loop: the window now draws the
  // curves, with the value axis within the normal doubles.
  void extremeInputsStillDraw() {
    skin::FrequencyWindow* frequency = open();
    skin::testing::WindowDriver d(*window_);
    d.type(names::kConductivityField, QStringLiteral("1E-30"));
    d.type(names::kFrequencyField, QStringLiteral("1E-300"));
    QCOMPARE(status(frequency), QString());
    QCOMPARE(*frequency->plotData()->marker.frequency, 1e-300);
    QVERIFY(frequency->plotFrame().y.min >= 1e-307);
    const QImage picture = control<QWidget>(frequency, names::kFrequencyPlot)->grab().toImage();
    QVERIFY(!picture.isNull());
  }

  // A range that leaves the operating point out is widened to reach twice
  // and half its R/delta; the last range that could be drawn is there again
  // in the next session.
  void rangeBracketsTheOperatingPointAndIsRemembered() {
    skin::FrequencyWindow* frequency = open();
    typeRatio(frequency, names::kRangeToBox, QStringLiteral("1000"));
    typeRatio(frequency, names::kRangeFromBox, QStringLiteral("10"));
    const skin::FrequencyPlotData& data = *frequency->plotData();
    QVERIFY(qAbs(data.samples.front().ratio / (data.marker.ratio / 2) - 1) < 1e-12);
    QVERIFY(qAbs(data.samples.back().ratio / 1000 - 1) < 1e-12);
    typeRatio(frequency, names::kRangeToBox, QStringLiteral("5"));
    QCOMPARE(status(frequency),
             QStringLiteral("Кривые не обновлены: начало диапазона R/δ должно быть меньше конца."));

    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    skin::FrequencyWindow* next = open();
    QCOMPARE(control<QDoubleSpinBox>(next, names::kRangeFromBox)->value(), 10.0);
    QCOMPARE(control<QDoubleSpinBox>(next, names::kRangeToBox)->value(), 1000.0);
  }

  // A remembered range the boxes cannot hold, or one the wrong way round,
  // gives way to the default range, and the curves are drawn.
  void anOddRememberedRangeGivesTheDefault_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("ends the wrong way round") << "200"
                                              << "100";
    QTest::newRow("equal ends") << "10"
                                << "10";
    QTest::newRow("not a number") << "nan"
                                  << "100";
    QTest::newRow("infinite") << "0,05"
                              << "inf";
    QTest::newRow("below the boxes' range") << "1e-9"
                                            << "100";
    QTest::newRow("above it") << "0,05"
                              << "1e+9";
    QTest::newRow("a word") << "от"
                            << "до";
  }
  void anOddRememberedRangeGivesTheDefault() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QSettings settings;
    settings.setValue(QStringLiteral("frequencyWindow/ratioFrom"), from);
    settings.setValue(QStringLiteral("frequencyWindow/ratioTo"), to);
    settings.setValue(QStringLiteral("frequencyWindow/approximations"), QStringLiteral("maybe"));
    skin::FrequencyWindow* frequency = open();
    QCOMPARE(control<QDoubleSpinBox>(frequency, names::kRangeFromBox)->value(), 0.05);
    QCOMPARE(control<QDoubleSpinBox>(frequency, names::kRangeToBox)->value(), 100.0);
    QVERIFY(!control<QCheckBox>(frequency, names::kApproximationsBox)->isChecked());
    QVERIFY(frequency->plotData());
    QCOMPARE(status(frequency), QString());
  }

  void approximationsAreOffByDefaultAndRemembered() {
    skin::FrequencyWindow* frequency = open();
    auto* box = control<QCheckBox>(frequency, names::kApproximationsBox);
    QVERIFY(!box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(frequency->plotData()->approximations);
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    skin::FrequencyWindow* next = open();
    QVERIFY(control<QCheckBox>(next, names::kApproximationsBox)->isChecked());
    QVERIFY(next->plotData()->approximations);
  }

  // The pointer over the plot reads out the values at its frequency; the
  // arrow keys move the readout from the operating point.
  void readsOutTheValuesUnderThePointer() {
    skin::FrequencyWindow* frequency = open();
    auto* plot = control<QWidget>(frequency, names::kFrequencyPlot);
    auto* readout = control<QLabel>(frequency, names::kReadoutLabel);
    const skin::PlotFrame& frame = frequency->plotFrame();
    const int x = (frame.area.left + frame.area.right) / 2;
    const auto pointAt = [&](QPoint inPlot) {
      QTest::mouseMove(frequency->windowHandle(), plot->mapTo(frequency, inPlot));
    };
    pointAt(QPoint(x, (frame.area.top + frame.area.bottom) / 2));
    const auto point = std::get<skin::OperatingPoint>(skin::AtFrequency(
        std::get<skin::OperatingPoint>(skin::ReadOperatingPoint({})), frame.xAt(x)));
    QCOMPARE(
        readout->text(),
        QString::fromStdString(skin::ReadoutText(skin::ResponseAt(point.ratio, point.frequency))));
    pointAt(QPoint(2, 2));
    QCOMPARE(readout->text(), QString());

    plot->setFocus();
    QTest::keyClick(plot, Qt::Key_Right);
    QVERIFY(readout->text().startsWith(QStringLiteral("f = ")));
    QVERIFY(!readout->text().startsWith(QStringLiteral("f = 50000 ")));
    QTest::keyClick(plot, Qt::Key_End);
    const skin::ResponsePoint& last = frequency->plotData()->samples.back();
    QVERIFY(readout->text().contains(
        QStringLiteral("R/δ = %1;").arg(QString::fromStdString(skin::ReadoutNumber(last.ratio)))));
  }

  // Screen readers hear the window as a window, and the readout and the
  // status line by their texts (a change of name is announced).
  void theLinesSpeakTheirTexts() {
    skin::FrequencyWindow* frequency = open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frequency);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Частотные характеристики"));
    auto* readout = control<QLabel>(frequency, names::kReadoutLabel);
    auto* status = control<QLabel>(frequency, names::kStatusLine);
    skin::testing::WindowDriver(*window_).type(names::kFrequencyField, QString());
    QVERIFY(!status->text().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name),
             status->text());
    auto* plot = control<QWidget>(frequency, names::kFrequencyPlot);
    plot->setFocus();
    QTest::keyClick(plot, Qt::Key_Home);
    QVERIFY(!readout->text().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Name),
             readout->text());
    for (QLabel* line : {readout, status}) {
      QVERIFY(
          !QAccessible::queryAccessibleInterface(line)->text(QAccessible::Description).isEmpty());
    }
  }

  // The plot shows that it has the keyboard focus by an outline at its edge.
  void thePlotShowsItsFocus() {
    skin::FrequencyWindow* frequency = open();
    QVERIFY(QTest::qWaitForWindowActive(frequency));
    auto* plot = control<QWidget>(frequency, names::kFrequencyPlot);
    control<QWidget>(frequency, names::kRangeFromBox)->setFocus();
    const QImage without = plot->grab().toImage();
    plot->setFocus(Qt::TabFocusReason);
    QVERIFY(plot->hasFocus());
    QVERIFY(skin::testing::DifferOnlyOnOutline(without, plot->grab().toImage(), plot->rect()));
  }

  // The frequency and cross-section windows open inside the screen's work
  // area, shrunk where it is small; where the screen has room beside the
  // main window, they leave its results in view.
  void secondaryWindowsOpenBesideTheResultsInsideTheScreen() {
    QWidget* frequency = open();
    skin::testing::WindowDriver(*window_).clickViewItem(names::kSectionItem);
    auto* section = Find<QWidget>(window_.get(), names::kSectionWindow);
    QVERIFY(QTest::qWaitForWindowExposed(section));
    const QRect area = window_->screen()->availableGeometry();
    auto* results = Find<QWidget>(window_.get(), names::kResultGroup);
    const QRect resultsOnScreen(results->mapToGlobal(QPoint(0, 0)), results->size());
    const bool roomBeside = area.width() >= window_->frameGeometry().width() + kDefaultWidth;
    for (const QWidget* shown : {frequency, section}) {
      QVERIFY2(area.contains(shown->frameGeometry()), shown->objectName().toLatin1());
      if (roomBeside) {
        QVERIFY2(!shown->frameGeometry().intersects(resultsOnScreen),
                 shown->objectName().toLatin1());
      }
    }
  }

  // The table is the command line's, byte for byte, for the same frequencies.
  void savesTheTableAsTheCommandLineWritesIt() {
    skin::FrequencyWindow* frequency = open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("response.csv"));
    SaveThroughDialog(control<QPushButton>(frequency, names::kExportButton), path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const skin::FrequencyPlotData& data = *frequency->plotData();
    QProcess cli;
    cli.start(QStringLiteral(SKIN_EFFECT_CLI),
              {"impedance", "--from", Shortest(*data.samples.front().frequency), "--to",
               Shortest(*data.samples.back().frequency), "--points",
               QString::number(data.samples.size())});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(saved.readAll(), cli.readAllStandardOutput());
    QVERIFY(status(frequency).startsWith(QStringLiteral("Сохранено: ")));
  }

  void savesThePictureAsPngAndSvg() {
    skin::FrequencyWindow* frequency = open();
    QTemporaryDir folder;
    auto* button = control<QPushButton>(frequency, names::kExportButton);
    SaveThroughDialog(button, folder.filePath(QStringLiteral("response.png")));
    const QImage image(folder.filePath(QStringLiteral("response.png")));
    QCOMPARE(image.size(), control<QWidget>(frequency, names::kFrequencyPlot)->size());
    SaveThroughDialog(button, folder.filePath(QStringLiteral("response.svg")));
    QSvgRenderer svg(folder.filePath(QStringLiteral("response.svg")));
    QVERIFY(svg.isValid());
    QFile svgFile(folder.filePath(QStringLiteral("response.svg")));
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(svgFile.readAll()).contains(QStringLiteral(">пластина</text>")));
    // A name without a suffix takes the one of the chosen kind.
    SaveThroughDialog(button, folder.filePath(QStringLiteral("plain")));
    QVERIFY(QImage(folder.filePath(QStringLiteral("plain.png"))).width() > 0);
  }

  // The type follows the filter chosen, unless the name's suffix names
  // another type the dialog offers.
  void savesTheTypeTheFilterOrTheSuffixNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("type");
    const QString csv = QStringLiteral("Таблица CSV (*.csv)");
    QTest::newRow("unknown suffix, CSV chosen") << "table.txt" << csv << "csv";
    QTest::newRow("SVG named, CSV chosen") << "plot.SVG" << csv << "svg";
    QTest::newRow("PNG named, CSV chosen") << "plot.png" << csv << "png";
    QTest::newRow("unknown suffix, SVG chosen")
        << "plot.txt" << QStringLiteral("Рисунок SVG (*.svg)") << "svg";
  }
  void savesTheTypeTheFilterOrTheSuffixNames() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, type);
    skin::FrequencyWindow* frequency = open();
    QTemporaryDir folder;
    SaveThroughDialog(control<QPushButton>(frequency, names::kExportButton), folder.filePath(name),
                      filter);
    QFile saved(folder.filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray head = saved.read(5);
    const QByteArray expected = type == QLatin1String("png")   ? QByteArray("\x89PNG\r")
                                : type == QLatin1String("svg") ? QByteArray("<?xml")
                                                               : QByteArray("frequ");
    QCOMPARE(head, expected);
  }

  // The program's file dialogs share one last folder: after a save here the
  // main window's «Открыть параметры…» opens in the same folder.
  void theFileDialogsShareTheLastFolder() {
    skin::FrequencyWindow* frequency = open();
    QTemporaryDir folder;
    SaveThroughDialog(control<QPushButton>(frequency, names::kExportButton),
                      folder.filePath(QStringLiteral("response.csv")));
    QString opened;
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    skin::testing::AnswerDialogs(
        [&] { QTest::keySequence(window_.get(), QKeySequence(Qt::CTRL | Qt::Key_O)); },
        {[&opened](QWidget* dialog) {
          opened = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
          QTest::keyClick(dialog, Qt::Key_Escape);
        }});
    QCOMPARE(opened, QDir(folder.path()).absolutePath());
  }

  void aFailedSaveSaysSoAndLeavesNothing() {
    skin::FrequencyWindow* frequency = open();
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath(QStringLiteral("file/response.csv"));
    SaveThroughDialog(control<QPushButton>(frequency, names::kExportButton), path);
    QCOMPARE(status(frequency),
             QStringLiteral("Не удалось сохранить «%1»: часть пути не является папкой.")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("file")});
  }

  // Every control can be reached with Tab and tells a screen reader its name.
  void worksFromTheKeyboard() {
    skin::FrequencyWindow* frequency = open();
    QWidget* first = control<QWidget>(frequency, names::kRangeFromBox);
    first->setFocus();
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
      QWidget* focus = QApplication::focusWidget();
      while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
      reached << (focus ? focus->objectName() : QString());
      QVERIFY2(focus && !focus->accessibleName().isEmpty(), qPrintable(reached.last()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached,
             (QStringList{names::kRangeFromBox, names::kRangeToBox, names::kApproximationsBox,
                          names::kExportButton, names::kFrequencyPlot}));
    for (const char* name : {names::kReadoutLabel, names::kStatusLine}) {
      QVERIFY(!control<QLabel>(frequency, name)->accessibleDescription().isEmpty());
    }
  }

  // Each control has its own access key: Alt and the letter goes to it.
  void eachControlHasItsAccessKey() {
    skin::FrequencyWindow* frequency = open();
    QVERIFY(QTest::qWaitForWindowActive(frequency));
    QCOMPARE(skin::testing::AccessKeys(frequency),
             (QStringList{"Alt+О", "Alt+Д", "Alt+П", "Alt+С"}));
    skin::testing::PressLetter(QApplication::focusWidget(), u'д', Qt::AltModifier);
    QTRY_VERIFY(
        control<QWidget>(frequency, names::kRangeToBox)->isAncestorOf(QApplication::focusWidget()));
    skin::testing::PressLetter(QApplication::focusWidget(), u'о', Qt::AltModifier);
    QTRY_VERIFY(control<QWidget>(frequency, names::kRangeFromBox)
                    ->isAncestorOf(QApplication::focusWidget()));
  }
};

SKIN_TEST_MAIN(FrequencyWindowTest)

#include "frequency_window_test.moc"
