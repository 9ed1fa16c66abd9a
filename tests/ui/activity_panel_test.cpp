// A guided activity run through on the real window by the keyboard and the
// mouse: the menu opens it beside the window, predictions are typed and
// checked, a locked field refuses input, and closing the panel gives the
// student's own inputs and views back.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "run/run_controller.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/activity_panel.h"
#include "ui/frequency_window.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/switch_on_window.h"
#include "ui/tube_window.h"
#include "ui/winding_window.h"

namespace names = skin::names;

using skin::testing::AnswerDialogs;
using skin::testing::ChooseFile;
using skin::testing::CloseNextBox;
using skin::testing::Find;
using skin::testing::PressLetter;
using skin::testing::TypeText;
using skin::testing::WindowDriver;

class ActivityPanelTest : public QObject {
  Q_OBJECT

 private:
  template <typename T>
  T* find(const char* name) {
    return Find<T>(window_.get(), name);
  }
  QString answer() { return find<QLabel>(names::kAnswerText)->text(); }
  void click(const char* name) {
    auto* button = find<QPushButton>(name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void predict(const QString& typed) {
    auto* field = find<QLineEdit>(names::kPredictionField);
    QVERIFY(field->isVisible());
    QVERIFY(!find<QPushButton>(names::kCheckButton)->isEnabled());
    QTest::keyClicks(field, typed);
    click(names::kCheckButton);
  }

  // A PDF file whose text holds every line of `text`, read back with
  // pdftotext where the machine has it, else a PDF file.
  void checkPdfText(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return;
    QProcess reader;
    reader.start(pdftotext,
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    const QString read = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString& line : text.split(u'\n')) {
      QVERIFY2(read.contains(line.simplified()), qPrintable(line));
    }
  }

  // Built-in activity `number` (from 1), from the menu.
  void openActivity(int number) {
    find<QAction>(
        QByteArray(names::kActivityItem).append(QByteArray::number(number - 1)).constData())
        ->trigger();
  }
  // A lecturer's file of one step, `step` being its JSON object.
  void openOneStep(const QTemporaryDir& dir, const QByteArray& step) {
    openFile(dir, R"({"format": "skin-effect-activity", "version": 1, "title": "t", "goal": "g",
                      "steps": [)" +
                      step + "]}");
  }
  QLabel* depthLabel() { return find<QLabel>(names::kSkinDepthLabel); }
  // Whether every value of the results is out of sight and no run can start.
  bool answersHidden() {
    const WindowDriver d(*window_);
    return !depthLabel()->isVisible() && d.panel(0).isEmpty() && d.panel(1).isEmpty() &&
           d.panel(2).isEmpty() && !d.button(names::kStartButton)->isEnabled();
  }
  // The activity in the file, opened on the panel.
  void openFile(const QTemporaryDir& dir, const QByteArray& json) {
    const QString path = dir.filePath(QStringLiteral("lab.skin-activity"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    QVERIFY(window_->openActivityFile(path));
  }
  QRadioButton* option(int index) {
    return find<QRadioButton>(
        QByteArray(names::kPredictionOption).append(QByteArray::number(index)).constData());
  }
  QScrollArea* stepPage() {
    return qobject_cast<QScrollArea*>(
        find<QLabel>(names::kActivityStepText)->parentWidget()->parentWidget()->parentWidget());
  }
  // Everything on the step page fits the panel's width: no line is cut at
  // either side and nothing needs a horizontal scrollbar.
  void checkFitsThePanel(const char* where) {
    QScrollArea* page = stepPage();
    QVERIFY(page);
    const int room = page->viewport()->width();
    QVERIFY2(page->widget()->minimumSizeHint().width() <= room,
             qPrintable(QStringLiteral("%1: %2 px wanted, %3 px there")
                            .arg(where)
                            .arg(page->widget()->minimumSizeHint().width())
                            .arg(room)));
    QVERIFY2(page->widget()->width() <= room, where);
    QVERIFY2(!page->horizontalScrollBar()->isVisible(), where);
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void firstActivityRunsThroughAndGivesTheInputsBack() {
    auto* radius = find<QLineEdit>(names::kRadiusField);
    radius->selectAll();
    QTest::keyClicks(radius, "2,5");
    QCOMPARE(window_->inputs().texts().radius, "2,5");
    auto* envelope = find<QAction>(names::kEnvelopeItem);
    envelope->setChecked(false);
    const QSize size = window_->size();

    PressLetter(window_.get(), u'з', Qt::AltModifier);
    auto* menu = find<QMenu>(names::kActivityMenu);
    QTRY_VERIFY(menu->isVisible());
    PressLetter(menu, u'1', Qt::NoModifier);
    auto* dock = find<QDockWidget>(names::kActivityDock);
    QTRY_VERIFY(dock->isVisible());
    // The window grows for the panel: beside it, or below its content where
    // the screen has no room at the side.
    QVERIFY(window_->width() > size.width() || window_->height() > size.height());
    QCOMPARE(find<QLabel>(names::kActivityTitle)->text(), "Толщина скин-слоя и частота");
    QCOMPARE(find<QLabel>(names::kActivityStepNumber)->text(), "Шаг 1 из 4");

    // The step's inputs, locked: typing into a field changes nothing.
    QCOMPARE(radius->text(), "30");
    QVERIFY(!radius->isEnabled());
    QTest::keyClicks(radius, "7");
    QCOMPARE(window_->inputs().texts().radius, "30");

    // δ in copper at 50 Hz is 9,338 mm: within 15 %, the prediction is right,
    // and the run stands paused at the step's frame.
    predict("9,3");
    QVERIFY(answer().contains("Ваш прогноз: 9,3 мм. Программа: 9,338 мм."));
    QVERIFY(answer().contains("Верно"));
    QVERIFY(find<QLabel>(names::kAnswerText)->hasFocus());
    QCOMPARE(window_->run().phase(), skin::RunPhase::Paused);
    QCOMPARE(window_->run().shownFrame(), 0);
    QVERIFY(envelope->isChecked());

    click(names::kNextButton);
    QCOMPARE(find<QLabel>(names::kActivityStepNumber)->text(), "Шаг 2 из 4");
    QCOMPARE(window_->run().phase(), skin::RunPhase::Idle);
    predict("1");
    QVERIFY(answer().contains("Программа: 0,2953 мм."));
    QVERIFY(answer().contains("расходится"));

    // Back shows a step with its prediction and answer as they were.
    click(names::kBackButton);
    QCOMPARE(find<QLineEdit>(names::kPredictionField)->text(), "9,3");
    QVERIFY(!find<QPushButton>(names::kCheckButton)->isEnabled());
    QVERIFY(answer().contains("9,338 мм"));
    QCOMPARE(window_->run().shownFrame(), 0);
    click(names::kNextButton);
    click(names::kNextButton);
    predict("0,03");
    click(names::kNextButton);
    // The last step asks nothing and locks nothing: «Проверить» only sets it
    // up (the paused run holding the inputs) and explains.
    QVERIFY(radius->isEnabled());
    click(names::kCheckButton);
    QVERIFY(answer().contains("R/δ"));
    click(names::kNextButton);
    // The summary carries the student's name, typed on the panel, the date
    // and how many predictions were right.
    QVERIFY(find<QPlainTextEdit>(names::kSummaryText)->toPlainText().contains("Имя: ____"));
    TypeText(find<QLineEdit>(names::kStudentNameField), "Анна Иванова");
    const QString summary = find<QPlainTextEdit>(names::kSummaryText)->toPlainText();
    QVERIFY2(summary.contains("Имя: Анна Иванова"), qPrintable(summary));
    QVERIFY2(summary.contains("Дата: " + skin::InterfaceNumberLocale().toString(
                                             QDate::currentDate(), QLocale::ShortFormat)),
             qPrintable(summary));
    QVERIFY2(summary.contains("Верных прогнозов (в пределах допуска): 2 из 3."),
             qPrintable(summary));
    QVERIFY2(summary.contains("Шаг 1: прогноз 9,3 мм, программа 9,338 мм — верно."),
             qPrintable(summary));
    QVERIFY2(summary.contains("Шаг 2: прогноз 1 мм, программа 0,2953 мм — неверно."),
             qPrintable(summary));
    QVERIFY2(summary.contains("Шаг 3: прогноз 0,03 мм, программа 0,02953 мм — верно."),
             qPrintable(summary));

    // The summary copied, printed and saved as a PDF for the lecturer.
    click(names::kCopySummaryButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), summary);
    QString printDialog;
    QCOMPARE(AnswerDialogs([&] { click(names::kPrintSummaryButton); }, {[&](QWidget* dialog) {
                             printDialog = dialog->objectName();
                             QTest::keyClick(dialog, Qt::Key_Escape);
                           }}),
             1);
    QCOMPARE(printDialog, names::kPrintDialog);
    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    find<skin::ActivityPanel>(names::kActivityPanel)->printSummary(&printer);
    QVERIFY(printer.printerState() != QPrinter::Error);
    checkPdfText(printed, summary);
    const QString pdf = dir.filePath(QStringLiteral("itogi.pdf"));
    QCOMPARE(AnswerDialogs([&] { click(names::kSaveSummaryButton); }, {ChooseFile(pdf)}), 1);
    checkPdfText(pdf, summary);

    // Escape leaves the panel open; its close button ends the activity.
    QTest::keyClick(find<QPlainTextEdit>(names::kSummaryText), Qt::Key_Escape);
    QVERIFY(dock->isVisible());
    auto* close = dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!dock->isVisible());
    QCOMPARE(window_->inputs().texts().radius, "2,5");
    QCOMPARE(radius->text(), "2,5");
    QVERIFY(radius->isEnabled());
    QVERIFY(!envelope->isChecked());
    QCOMPARE(window_->size(), size);
  }

  // Until «Проверить» a prediction step shows the conductor and the circuit
  // only: no curves, no results, no status values, and neither Пуск nor F5
  // runs; once checked, everything shows.
  void aPredictionStepHidesItsAnswerUntilChecked() {
    openActivity(1);
    QVERIFY(answersHidden());
    QTest::mouseClick(WindowDriver(*window_).button(names::kStartButton), Qt::LeftButton);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCoreApplication::processEvents();
    QCOMPARE(window_->run().phase(), skin::RunPhase::Idle);
    QVERIFY(!window_->run().shownFrame());
    // The hidden results are the step's own.
    QVERIFY2(depthLabel()->text().contains("9,3380 мм"), qPrintable(depthLabel()->text()));
    predict("9");
    QVERIFY(depthLabel()->isVisible());
    QVERIFY(!WindowDriver(*window_).panel(0).isEmpty());
    QVERIFY(WindowDriver(*window_).button(names::kStartButton)->isEnabled());
    QCOMPARE(window_->run().shownFrame(), 0);
    // A step that only shows lets the student run at once.
    click(names::kNextButton);
    QVERIFY(answersHidden());
    predict("1");
    click(names::kNextButton);
    predict("0,03");
    click(names::kNextButton);
    QVERIFY(WindowDriver(*window_).button(names::kStartButton)->isEnabled());
    QVERIFY(depthLabel()->isVisible());
  }

  // A step's results are those of its own inputs as soon as it sets them:
  // aluminium after copper shows aluminium's skin depth.
  void aStepsResultsAreOfItsInputs() {
    openActivity(7);
    predict("9");
    QVERIFY(depthLabel()->text().contains("9,3380 мм"));
    click(names::kNextButton);
    QVERIFY(!depthLabel()->text().contains("9,3380"));
    predict("12");
    QVERIFY2(depthLabel()->text().contains("11,96"), qPrintable(depthLabel()->text()));
    QVERIFY(answer().contains("Программа: 11,96 мм."));
  }

  // The frequency window opened by step 1 keeps its marker and readouts out
  // of sight at step 2 until the student has predicted.
  void anOpenAnalysisWindowHidesItsAnswer() {
    openActivity(6);
    predict("15");
    auto* frequency = find<skin::FrequencyWindow>(names::kFrequencyWindow);
    QVERIFY(frequency->isVisible());
    QVERIFY(frequency->plotData()->marked);
    click(names::kNextButton);
    QVERIFY(!frequency->plotData()->marked);
    QVERIFY(find<QWidget>(names::kFrequencyPlot)->accessibleDescription().isEmpty());
    predict("30");
    QVERIFY(frequency->plotData()->marked);
    QVERIFY(find<QWidget>(names::kFrequencyPlot)->accessibleDescription().contains("R~/R="));
  }

  // Steps open the tube, winding and switch-on windows, whose readouts wait
  // for the prediction as the frequency window's do; activity 11 starts
  // with the switch-on rather than a run of the main window.
  void stepsOpenTheTubeWindingAndSwitchOnWindows() {
    openActivity(11);
    auto* option = find<QRadioButton>(QByteArray(names::kPredictionOption).append('1').constData());
    QTest::mouseClick(option, Qt::LeftButton);
    click(names::kCheckButton);
    auto* switchOn = find<skin::SwitchOnWindow>(names::kSwitchOnWindow);
    QVERIFY(switchOn->isVisible());
    QVERIFY(!window_->run().shownFrame());
    auto* readout = Find<QLabel>(switchOn, names::kReadoutLabel);
    QVERIFY(!readout->text().isEmpty());
    click(names::kNextButton);
    QVERIFY(readout->text().isEmpty());
    predict("50");
    QVERIFY(readout->text().contains("%"));

    openActivity(9);
    predict("3");
    click(names::kNextButton);
    QVERIFY(!window_->findChild<QWidget*>(QLatin1String(names::kTubeWindow)));
    QTest::mouseClick(
        find<QRadioButton>(QByteArray(names::kPredictionOption).append('0').constData()),
        Qt::LeftButton);
    click(names::kCheckButton);
    auto* tube = find<skin::TubeWindow>(names::kTubeWindow);
    QVERIFY(tube->isVisible());
    QVERIFY(tube->response().marked);
    click(names::kNextButton);
    QVERIFY(!tube->response().marked);
    QVERIFY(find<QLabel>(names::kTubeReadout)->text().isEmpty());

    openActivity(10);
    QVERIFY(!tube->response().marked);
    for (const char* typed : {"1,3", "3", "9"}) {
      predict(typed);
      click(names::kNextButton);
    }
    QVERIFY(tube->response().marked);
    click(names::kCheckButton);
    auto* winding = find<skin::WindingWindow>(names::kWindingWindow);
    QVERIFY(winding->isVisible());
    QVERIFY(winding->content()->valuesShown);
    QVERIFY(!find<QLabel>(names::kWindingStatusLine)->text().isEmpty());
  }

  // A step that leaves the inputs open answers for the inputs on screen.
  void anOpenStepAnswersForTheInputsOnScreen() {
    QTemporaryDir dir;
    openOneStep(dir, R"({"text": "δ?", "set": {"inputs": {"frequency": "50"}},
        "lock": false, "prediction": {"kind": "number",
        "quantity": {"name": "skin_depth"}, "relative_tolerance": 0.1,
        "absolute_tolerance": 0},
        "right": "r", "wrong": "w", "explanation": "e"})");
    WindowDriver(*window_).type(names::kFrequencyField, "200");
    predict("4,7");
    QVERIFY2(answer().contains("Программа: 4,669 мм."), qPrintable(answer()));
    QVERIFY(depthLabel()->text().contains("4,6690 мм"));
  }

  // A prediction step that asks to observe lets the student run: the curves
  // show, the values stay hidden.
  void anObservingStepRunsWithItsValuesHidden() {
    QTemporaryDir dir;
    openOneStep(dir, R"({"text": "δ?", "lock": true, "observe": true,
        "prediction": {"kind": "number", "quantity": {"name": "skin_depth"},
        "relative_tolerance": 0.1, "absolute_tolerance": 0},
        "right": "r", "wrong": "w", "explanation": "e"})");
    const WindowDriver d(*window_);
    QVERIFY(d.button(names::kStartButton)->isEnabled());
    d.runAndPause(3);
    QCOMPARE(window_->run().shownFrame(), 2);
    QVERIFY(!depthLabel()->isVisible());
    QVERIFY(d.panel(0).isEmpty());
    predict("9");
    QVERIFY(depthLabel()->isVisible());
  }

  // A frame deep into a long run is shown at once, and again on «Назад».
  void aFarFrameIsShownDirectly() {
    QTemporaryDir dir;
    openOneStep(dir, R"({"text": "x", "set": {"inputs": {"frequency": "1",
        "time": "1E+6"}, "frame": 1000000}, "explanation": "e"})");
    click(names::kCheckButton);
    QCOMPARE(window_->run().phase(), skin::RunPhase::Paused);
    QCOMPARE(window_->run().shownFrame(), 1000000);
    QCOMPARE(window_->frameCount(), 1000001);
  }

  // Ending an activity gives back the student's own run: the inputs, the
  // results box for them, the run paused at its frame, and the window's place.
  void endingGivesTheStudentsRunBack() {
    const WindowDriver d(*window_);
    d.type(names::kRadiusField, "2,5");
    d.runAndPause(4);
    const QString depth = depthLabel()->text();
    const QString ratio = d.panel(0);
    const QPoint place = window_->pos();
    openActivity(1);
    predict("9");
    find<QAction>(names::kEndActivityItem)->trigger();
    QCOMPARE(window_->inputs().texts().radius, "2,5");
    QCOMPARE(depthLabel()->text(), depth);
    QVERIFY(depthLabel()->isVisible());
    QCOMPARE(d.panel(0), ratio);
    QCOMPARE(window_->run().phase(), skin::RunPhase::Paused);
    QCOMPARE(window_->run().shownFrame(), 3);
    QCOMPARE(window_->pos(), place);

    // Without a run or results before, none after.
    d.click(names::kStopButton);
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    openActivity(1);
    predict("9");
    find<QAction>(names::kEndActivityItem)->trigger();
    QVERIFY(!depthLabel()->isVisible());
    QVERIFY(WindowDriver(*window_).panel(0).isEmpty());
    QCOMPARE(window_->run().phase(), skin::RunPhase::Idle);
  }

  // By keyboard and screen reader: every control of the panel has a name, the
  // access keys work from the prediction field, and the revealed answer takes
  // the focus with its text as its name, which a screen reader reads out. (The
  // offscreen platform has no accessibility bridge, so the panel's alert
  // event itself is not seen here.)
  void thePanelWorksByKeyboardAndScreenReader() {
    find<QAction>(QByteArray(names::kActivityItem).append('0').constData())->trigger();
    auto* panel = find<skin::ActivityPanel>(names::kActivityPanel);
    // The step page's controls as shown, and the summary page's, shown at the end.
    QList<QWidget*> controls;
    for (QWidget* control : panel->findChildren<QWidget*>()) {
      if (control->isVisible() && control->focusPolicy() != Qt::NoFocus) controls << control;
    }
    for (const char* name : {names::kSummaryText, names::kCopySummaryButton,
                             names::kPrintSummaryButton, names::kSaveSummaryButton}) {
      controls << find<QWidget>(name);
    }
    for (QWidget* control : controls) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
               qPrintable(control->objectName() + u' ' + control->metaObject()->className()));
    }

    auto* field = find<QLineEdit>(names::kPredictionField);
    PressLetter(panel, u'р', Qt::AltModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "9,3");
    // A button's access key clicks it as the button is seen pressed and released.
    PressLetter(field, u'о', Qt::AltModifier);
    auto* answer = find<QLabel>(names::kAnswerText);
    QTRY_VERIFY(answer->isVisible());
    QVERIFY(answer->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Name),
             answer->text());
  }

  // «Листок задания (PDF)» opens the sheet set with the documents for the
  // built-in activity in progress, as «Файл › Теория» opens its documents.
  void theSheetOfTheActivityInProgressOpens() {
    QStringList opened;
    window_->setDocumentOpener([&](const QString& path) {
      opened << path;
      return true;
    });
    auto* sheet = find<QAction>(names::kActivitySheetItem);
    QVERIFY(!sheet->isEnabled());
    auto* menu = find<QMenu>(names::kActivityMenu);
    PressLetter(window_.get(), u'з', Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    PressLetter(menu, u'5', Qt::NoModifier);
    QTRY_VERIFY(!menu->isVisible());
    PressLetter(window_.get(), u'з', Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    PressLetter(menu, u'л', Qt::NoModifier);
    QCOMPARE(opened, QStringList{"Files/zan_5.pdf"});
    // No viewer took it: a box says so.
    window_->setDocumentOpener([](const QString&) { return false; });
    const QString message = CloseNextBox([&] { sheet->trigger(); });
    QVERIFY2(message.contains("Листок задания «Files/zan_5.pdf» не открыт"), qPrintable(message));
    find<QAction>(names::kEndActivityItem)->trigger();
    QVERIFY(!sheet->isEnabled());
  }

  // A choice: the options as radio buttons, «Проверить» waiting for one.
  void aComparisonIsAnsweredByTheModel() {
    find<QAction>(QByteArray(names::kActivityItem).append('2').constData())->trigger();
    QCOMPARE(find<QLabel>(names::kActivityTitle)->text(), "Пластина и провод при одном R/δ");
    QVERIFY(!find<QLineEdit>(names::kPredictionField)->isVisible());
    auto* wrong = find<QRadioButton>(QByteArray(names::kPredictionOption).append('1').constData());
    QTest::mouseClick(wrong, Qt::LeftButton);
    click(names::kCheckButton);
    QVERIFY2(answer().contains("Ваш прогноз: В пластине. Программа: В проводе (значения:"),
             qPrintable(answer()));
    find<QAction>(names::kEndActivityItem)->trigger();
    QVERIFY(!find<QDockWidget>(names::kActivityDock)->isVisible());
    QVERIFY(!find<QAction>(names::kEndActivityItem)->isEnabled());
  }

  // A lecturer's file opens only when sound throughout; otherwise a box
  // names the file and the field, and nothing changes.
  void aLecturersFileIsCheckedBeforeAnythingChanges() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lab.skin-activity"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "skin-effect-activity", "version": 1, "title": "t",
                   "steps": [{"text": "x", "explanation": "y"}]})");
    file.close();
    const skin::InputTexts before = window_->inputs().texts();
    const QString message = CloseNextBox([&] { QVERIFY(!window_->openActivityFile(path)); });
    QCOMPARE(message, "Занятие из файла «lab.skin-activity» не открыто: нет поля «goal».");
    QVERIFY(!window_->findChild<QDockWidget*>(QLatin1String(names::kActivityDock)));
    QCOMPARE(window_->inputs().texts(), before);

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"format": "skin-effect-activity", "version": 1, "title": "t", "goal": "g",
                   "steps": [{"text": "x", "set": {"inputs": {"frequency": "60"}},
                              "explanation": "y"}]})");
    file.close();
    QVERIFY(window_->openActivityFile(path));
    QCOMPARE(find<QLabel>(names::kActivityStepNumber)->text(), "Шаг 1 из 1");
    QCOMPARE(window_->inputs().texts().frequency, "60");
    // No TeX at run time: a lecturer's activity has no sheet, and the item says why.
    auto* sheet = find<QAction>(names::kActivitySheetItem);
    QVERIFY(!sheet->isEnabled());
    QVERIFY(sheet->toolTip().contains("только у встроенных занятий"));
  }

  // A file's texts are plain text: markup shows as written, a line break
  // breaks the line, and the title and the goal scroll with the step.
  void theFilesTextsArePlainText() {
    QTemporaryDir dir;
    openFile(dir,
             "{\"format\": \"skin-effect-activity\", \"version\": 1,"
             " \"title\": \"<a href=\\\"file:///etc/passwd\\\">ссылка</a>\","
             " \"goal\": \"<h1 style=\\\"font-size:72pt\\\">крупно</h1>\","
             " \"steps\": [{\"text\": \"<font color=red>красный</font>\\nвторая строка\","
             " \"prediction\": {\"kind\": \"choice\","
             " \"options\": [\"<b>A</b> & B\", \"<img width=600>\"], \"right_option\": 1,"
             " \"shown_by\": {\"name\": \"depth_ratio\"}},"
             " \"right\": \"да\", \"wrong\": \"нет\", \"explanation\": \"<i>курсив</i>\"}]}");
    const QString title = "<a href=\"file:///etc/passwd\">ссылка</a>";
    QCOMPARE(find<QLabel>(names::kActivityTitle)->text(), title);
    QCOMPARE(find<QLabel>(names::kActivityStepText)->text(),
             "<font color=red>красный</font>\nвторая строка");
    for (const char* name : {names::kActivityTitle, names::kActivityGoal, names::kActivityStepText,
                             names::kAnswerText}) {
      QCOMPARE(find<QLabel>(name)->textFormat(), Qt::PlainText);
      QVERIFY2(stepPage()->widget()->isAncestorOf(find<QLabel>(name)), name);
    }
    auto* optionText =
        find<QLabel>(QByteArray(names::kPredictionOptionText).append('0').constData());
    QCOMPARE(optionText->textFormat(), Qt::PlainText);
    QCOMPARE(optionText->text(), "<b>A</b> & B");
    QCOMPARE(QAccessible::queryAccessibleInterface(option(0))->text(QAccessible::Name),
             "<b>A</b> & B");
    // A click on the option's text chooses it.
    QTest::mouseClick(optionText, Qt::LeftButton);
    QVERIFY(option(0)->isChecked());
    click(names::kCheckButton);
    QVERIFY2(answer().contains("<i>курсив</i>"), qPrintable(answer()));
    checkFitsThePanel("a file of markup");
  }

  // A number that cannot be read is not judged: the student is told so and
  // types again, the attempt still to come.
  void anUnreadablePredictionIsNotJudged_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("beyond the double range") << "1e999";
    QTest::newRow("a minus alone") << "-";
    QTest::newRow("a plus alone") << "+";
  }
  void anUnreadablePredictionIsNotJudged() {
    QFETCH(QString, typed);
    openActivity(1);
    auto* field = find<QLineEdit>(names::kPredictionField);
    QTest::keyClicks(field, typed);
    click(names::kCheckButton);
    QVERIFY2(answer().contains("не читается как число"), qPrintable(answer()));
    QVERIFY(!answer().contains("Программа:"));
    QVERIFY(field->isEnabled());
    QVERIFY(field->hasFocus());
    QVERIFY(find<QPushButton>(names::kCheckButton)->isEnabled());
    QVERIFY(!find<QPushButton>(names::kNextButton)->isEnabled());
    QTest::keyClicks(field, "9,3");
    QVERIFY(!find<QLabel>(names::kAnswerText)->isVisible());
    click(names::kCheckButton);
    QVERIFY2(answer().contains("Ваш прогноз: 9,3 мм. Программа: 9,338 мм."), qPrintable(answer()));
  }

  // A prediction typed or chosen but not checked is there again after
  // «Назад» and «Далее».
  void anUncheckedPredictionIsKept() {
    QTemporaryDir dir;
    openFile(dir, R"({"format": "skin-effect-activity", "version": 1, "title": "t", "goal": "g",
      "steps": [{"text": "смотрите", "explanation": "e"},
                {"text": "число?", "explanation": "e", "right": "r", "wrong": "w",
                 "prediction": {"kind": "number", "quantity": {"name": "skin_depth"},
                                "relative_tolerance": 0.1, "absolute_tolerance": 0}},
                {"text": "выбор?", "explanation": "e", "right": "r", "wrong": "w",
                 "prediction": {"kind": "choice", "options": ["a", "b"], "right_option": 1,
                                "shown_by": {"name": "depth_ratio"}}}]})");
    click(names::kCheckButton);
    click(names::kNextButton);
    QTest::keyClicks(find<QLineEdit>(names::kPredictionField), "5");
    click(names::kBackButton);
    click(names::kNextButton);
    QCOMPARE(find<QLineEdit>(names::kPredictionField)->text(), "5");
    QVERIFY(find<QPushButton>(names::kCheckButton)->isEnabled());
    click(names::kCheckButton);
    click(names::kNextButton);
    QTest::mouseClick(option(1), Qt::LeftButton);
    click(names::kBackButton);
    click(names::kNextButton);
    QVERIFY(option(1)->isChecked());
    QVERIFY(find<QPushButton>(names::kCheckButton)->isEnabled());
  }

  // An option chosen by a screen reader's action enables «Проверить» as a
  // click does; Tab then goes text, option, «Проверить», answer, «Далее».
  void optionsAreReachedInReadingOrder_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
  }
  void optionsAreReachedInReadingOrder() {
    QFETCH(QString, action);
    openActivity(3);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option(1));
    QVERIFY(accessible->actionInterface());
    accessible->actionInterface()->doAction(action);
    QTRY_VERIFY(option(1)->isChecked());
    QVERIFY(find<QPushButton>(names::kCheckButton)->isEnabled());

    const auto tabs = [](QWidget* from, int count) {
      from->setFocus();
      QStringList reached;
      for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
      }
      return reached;
    };
    // From the step's text, Tab reaches the options (one stop for the
    // group, the arrows move within it), then «Проверить».
    const QStringList reached = tabs(find<QLabel>(names::kActivityStepText), 2);
    QVERIFY2(reached.front().startsWith(QLatin1String(names::kPredictionOption)),
             qPrintable(reached.join(u' ')));
    QCOMPARE(reached.back(), names::kCheckButton);
    click(names::kCheckButton);
    QVERIFY(find<QLabel>(names::kAnswerText)->hasFocus());
    QCOMPARE(tabs(find<QLabel>(names::kActivityStepText), 2),
             (QStringList{names::kAnswerText, names::kNextButton}));
  }

  // Options, questions and answers wrap to the panel's width in the
  // built-in activities with the longest options, before and after «Проверить».
  void everythingWrapsToThePanelsWidth_data() {
    QTest::addColumn<int>("index");
    for (const int index : {1, 2, 7, 8, 10}) {
      QTest::newRow(qPrintable(QStringLiteral("activity %1").arg(index + 1))) << index;
    }
  }
  void everythingWrapsToThePanelsWidth() {
    QFETCH(int, index);
    openActivity(index + 1);
    auto* check = find<QPushButton>(names::kCheckButton);
    for (int step = 0; find<QWidget>(names::kActivityStepText)->isVisible(); ++step) {
      checkFitsThePanel(qPrintable(QStringLiteral("step %1").arg(step + 1)));
      auto* first =
          window_->findChild<QRadioButton*>(QLatin1String(names::kPredictionOption) + u'0');
      if (first && first->isVisible()) QTest::mouseClick(first, Qt::LeftButton);
      if (find<QLineEdit>(names::kPredictionField)->isVisible()) {
        QTest::keyClicks(find<QLineEdit>(names::kPredictionField), "1");
      }
      QTest::mouseClick(check, Qt::LeftButton);
      QCoreApplication::processEvents();
      checkFitsThePanel(qPrintable(QStringLiteral("step %1 checked").arg(step + 1)));
      click(names::kNextButton);
    }
  }

  // On a projector screen of 1280 x 800 in the lecture-hall style there is no
  // room beside the window: the panel stands below its content, and the
  // results box keeps its width, the values whole.
  void theResultsStayWholeBesideThePanel() {
    if (window_->screen()->availableGeometry().width() != 1280) {
      QSKIP("runs on a 1280 x 800 screen (ctest ui_activity_panel_on_1280x800)");
    }
    auto* lectureHall = find<QAction>(names::kLectureHallItem);
    lectureHall->setChecked(true);
    openActivity(1);
    predict("9,3");
    QVERIFY(find<QDockWidget>(names::kActivityDock)->isVisible());
    QVERIFY(window_->frameGeometry().right() <= 1280);
    auto* group = find<QWidget>(names::kResultGroup);
    for (const char* name : {names::kSkinDepthLabel, names::kRatioLabel}) {
      auto* label = find<QLabel>(name);
      QVERIFY2(label->text().contains(u'='), qPrintable(label->text()));
      const int right = label->x() + label->fontMetrics().horizontalAdvance(label->text());
      QVERIFY2(right <= group->contentsRect().right(),
               qPrintable(QStringLiteral("%1: «%2» ends at %3 of %4")
                              .arg(name, label->text())
                              .arg(right)
                              .arg(group->contentsRect().right())));
    }
    QVERIFY(group->parentWidget()->rect().contains(group->geometry()));
    checkFitsThePanel("below the window's content");
    lectureHall->setChecked(false);
  }

  // The lecture-hall style reaches the panel: its text grows with the
  // window's panels.
  void theLectureHallStyleReachesThePanel() {
    openActivity(1);
    auto* text = find<QLabel>(names::kActivityStepText);
    const qreal size = QFontInfo(text->font()).pointSizeF();
    find<QAction>(names::kLectureHallItem)->trigger();
    QVERIFY(find<QDockWidget>(names::kActivityDock)->isVisible());
    QVERIFY(QFontInfo(text->font()).pointSizeF() > size * 1.2);
    checkFitsThePanel("lecture hall");
    find<QAction>(names::kLectureHallItem)->trigger();
    QCOMPARE(QFontInfo(text->font()).pointSizeF(), size);
  }
};

SKIN_TEST_MAIN(ActivityPanelTest)
#include "activity_panel_test.moc"
