// The main menu: its tree, the documents it opens, the information windows it
// shows and the question before exit.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/about_window.h"
#include "ui/authors_window.h"
#include "ui/info_texts.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/russian_translation.h"
#include "ui/teaching_documents.h"

namespace names = skin::names;
namespace documents = skin::documents;

using skin::PlainCaption;
using skin::testing::Find;
using skin::testing::PressLetter;

namespace {

// Captions of a menu's entries, submenus as "caption>", separators as "-".
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries << QStringLiteral("-");
    } else {
      // A submenu entry has a menu() and gets ">", so "&Теория" with its submenu reads "Теория>".
      entries << PlainCaption(action->text()) + (action->menu() ? QStringLiteral(">") : QString());
    }
  }
  return entries;
}

}  // namespace

// MenuTest makes its own window in init so it can install a document opener that records paths
// instead of opening them; QtTest calls init before and cleanup after each test function, so every
// test starts with a new window and an empty opened_.
class MenuTest : public QObject {
  Q_OBJECT

 private:
  // Finds an action by object name anywhere under the main window.
  QAction* action(const char* name) { return Find<QAction>(window_.get(), name); }

  // The information windows, once the menu has made them.
  template <typename Window>
  static Window* topLevel(const char* name) {
    // Searches the application's top-level widgets by object name; the result is nullptr while no
    // such window exists, or when the widget is not a Window, since qobject_cast yields null then.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String(name)) return qobject_cast<Window*>(widget);
    }
    return nullptr;
  }
  static skin::AuthorsWindow* authors() {
    return topLevel<skin::AuthorsWindow>(names::kAuthorsWindow);
  }
  static skin::AboutWindow* about() { return topLevel<skin::AboutWindow>(names::kAboutWindow); }

  // The window under test, made anew in init and destroyed in cleanup.
  std::unique_ptr<skin::MainWindow> window_;
  // Paths handed to the document opener, in order, since the last init.
  QStringList opened_;

 private slots:
  void init() {
    window_ = std::make_unique<skin::MainWindow>();
    opened_.clear();
    // The opener records the path and reports success, so no document is opened during the tests.
    window_->setDocumentOpener([this](const QString& path) {
      opened_ << path;
      return true;
    });
    window_->show();
    // Waits until the window is exposed so that key presses and clicks reach it.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void theMenuTree() {
    // Each list gives the captions without marks, separators as "-" and submenus with ">".
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kFileMenu)),
             (QStringList{"Открыть параметры…", "Сохранить параметры…", "-", "Сохранить рисунок…",
                          "Сохранить профиль…", "Копировать результаты", "Печать…", "-", "Теория>",
                          "Справка", "-", "Выход"}));
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kTheoryMenu)),
             (QStringList{"Плоская геометрия>", "Цилиндрическая геометрия>", "-", "Полый проводник",
                          "Эффект близости в обмотках", "Включение тока: диффузия поля"}));
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kFlatTheoryMenu)),
             (QStringList{"часть 1", "часть 2", "часть 3"}));
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kCylinderTheoryMenu)),
             (QStringList{"часть 1", "часть 2", "часть 3"}));
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kHelpMenu)),
             (QStringList{"Управление", "-", "Авторы>", "О программе", "История версий"}));
    QCOMPARE(Entries(Find<QMenu>(window_.get(), names::kAuthorsMenu)),
             (QStringList{"Руководитель проекта", "Программист"}));
    QCOMPARE(action(names::kUserGuideItem)->shortcut(), QKeySequence(Qt::Key_F1));
    QStringList bar;
    for (const QAction* top : window_->menuBar()->actions()) bar << PlainCaption(top->text());
    // The six top-level menus in the order the bar shows them.
    QCOMPARE(bar, (QStringList{"Файл", "Вид", "Материал", "Анализ", "Занятия", "Помощь"}));
    const QStringList activities = Entries(Find<QMenu>(window_.get(), names::kActivityMenu));
    // From the separator onward come the fixed activity commands that follow the numbered
    // activities.
    QCOMPARE(activities.mid(activities.indexOf(QStringLiteral("-"))),
             (QStringList{"-", "Открыть занятие…", "Листок задания (PDF)", "Закончить занятие"}));
    // The eleven built-in activities, numbered; from the tenth on the access
    // key is a letter, as the digits have run out.
    QCOMPARE(activities.indexOf(QStringLiteral("-")), 11);
    // Entries 8 to 10 are activities 9 to 11, so each caption's number is its index + 1.
    QCOMPARE(activities.mid(8, 3),
             (QStringList{"9 Полый проводник", "10 Обмотка: эффект близости (А)",
                          "11 Включение тока (Б)"}));
    // Object name kActivityItem + "10" is therefore the eleventh activity, "11 Включение тока
    // (Б)", whose access key is Б.
    QCOMPARE(QKeySequence::mnemonic(
                 action((QByteArray(names::kActivityItem) + "10").constData())->text()),
             QKeySequence(QStringLiteral("Alt+Б")));
  }

  // Every menu and every item has an access key, none twice in one menu;
  // screen readers hear the captions without the «&».
  void everyEntryHasItsOwnAccessKey() {
    // The helper lists entries whose access key is missing or repeated within their menu; an empty
    // list means there are none.
    QCOMPARE(skin::testing::EntriesWithoutOwnAccessKey(*window_), QStringList{});
    // Child 0 of the File menu's accessible interface is its first item, named "Открыть
    // параметры…" without the «&» of its caption.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QMenu>(window_.get(), names::kFileMenu))
                 ->child(0)
                 ->text(QAccessible::Name),
             QStringLiteral("Открыть параметры…"));
  }

  void thePlainCaptionDropsTheMarks_data() {
    // Rows pair a caption that has marks with the text PlainCaption must return for it.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::newRow("first letter") << "&Файл"
                                  << "Файл";
    QTest::newRow("inside") << "Спр&авка"
                            << "Справка";
    // «&&» is a literal ampersand and the single «&» before B is a mark, so "A && &B" becomes "A &
    // B".
    QTest::newRow("doubled stands for itself") << "A && &B"
                                               << "A & B";
    // A mark with nothing after it is dropped.
    QTest::newRow("trailing mark") << "A&"
                                   << "A";
  }
  void thePlainCaptionDropsTheMarks() {
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(PlainCaption(caption), plain);
  }

  void theFreeAccessKeyAvoidsTakenOnes_data() {
    // Each row runs its captions through WithFreeAccessKey in order with one shared taken string,
    // and the expected marks show that earlier captions block their letters for later ones.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    // "Сталь" gets С; for "Сталь нержавеющая" С is taken, so the next word's start н is used;
    // "Нихром" cannot use Н, already taken as н, and gets и.
    QTest::newRow("word starts first") << QStringList{"Сталь", "Сталь нержавеющая", "Нихром"}
                                       << QStringList{"&Сталь", "Сталь &нержавеющая", "Н&ихром"};
    // "медь" takes м, which also blocks М, so "Медь" gets е.
    QTest::newRow("case does not matter")
        << QStringList{"медь", "Медь"} << QStringList{"&медь", "М&едь"};
    // "аб" takes а, "ба" takes б, and "а" has no free letter left, so it stays unmarked.
    QTest::newRow("no letter left")
        << QStringList{"аб", "ба", "а"} << QStringList{"&аб", "&ба", "а"};
  }
  void theFreeAccessKeyAvoidsTakenOnes() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    // Starts empty, so the first caption gets its first letter.
    QString taken;
    QStringList result;
    for (const QString& caption : captions) result << skin::WithFreeAccessKey(caption, taken);
    QCOMPARE(result, marked);
  }

  // Alt and a menu's letter opens the menu; the letter of an item in the open
  // menu chooses the item.
  void altAndALetterOpenAMenu_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QChar>("letter");
    QTest::newRow("Файл") << names::kFileMenu << QChar(u'ф');
    QTest::newRow("Вид") << names::kViewMenu << QChar(u'в');
    QTest::newRow("Материал") << names::kMaterialMenu << QChar(u'м');
    QTest::newRow("Анализ") << names::kAnalysisMenu << QChar(u'а');
    QTest::newRow("Занятия") << names::kActivityMenu << QChar(u'з');
    QTest::newRow("Помощь") << names::kHelpMenu << QChar(u'п');
  }
  void altAndALetterOpenAMenu() {
    QFETCH(QString, menu);
    QFETCH(QChar, letter);
    // Alt with the menu's letter, given in lower case.
    PressLetter(window_.get(), letter, Qt::AltModifier);
    // The bar's active action is the one that opens the named menu, which shows the letter reached
    // that menu.
    QCOMPARE(window_->menuBar()->activeAction(),
             Find<QMenu>(window_.get(), menu.toLatin1().constData())->menuAction());
  }
  void lettersChooseItemsInAnOpenMenu() {
    // Alt+п opens Помощь; the menu must be visible before the next letter is sent to it.
    PressLetter(window_.get(), u'п', Qt::AltModifier);
    auto* help = Find<QMenu>(window_.get(), names::kHelpMenu);
    QTRY_VERIFY(help->isVisible());
    // The letter о chooses «О программе», which shows the about window with that title.
    PressLetter(help, u'о', Qt::NoModifier);
    QTRY_VERIFY(about()->isVisible());
    QCOMPARE(about()->windowTitle(), QStringLiteral("О программе"));
  }

  // The caption keeps its closing blank; «О программе» opens with the name.
  void theProgramIsNamedInTheCaptionAndInAbout() {
    // The title ends with a space.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Моделирование скин-эффекта "));
    // The about text begins with the program's name followed by ", версия ".
    QVERIFY(skin::AboutText().startsWith(QStringLiteral("Моделирование скин-эффекта, версия ")));
  }

  void documentCommandsHandTheirPathToTheDesktop_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("path");
    QTest::newRow("flat 1") << names::kFlatTheory1 << documents::kFlatPart1;
    QTest::newRow("flat 2") << names::kFlatTheory2 << documents::kFlatPart2;
    QTest::newRow("flat 3") << names::kFlatTheory3 << documents::kFlatPart3;
    QTest::newRow("cylinder 1") << names::kCylinderTheory1 << documents::kCylinderPart1;
    QTest::newRow("cylinder 2") << names::kCylinderTheory2 << documents::kCylinderPart2;
    QTest::newRow("cylinder 3") << names::kCylinderTheory3 << documents::kCylinderPart3;
    QTest::newRow("tube") << names::kTubeTheoryItem << documents::kTubeTheory;
    QTest::newRow("winding") << names::kWindingTheoryItem << documents::kWindingTheory;
    QTest::newRow("switch-on") << names::kSwitchOnTheoryItem << documents::kSwitchOnTheory;
    QTest::newRow("reference") << names::kReferenceItem << documents::kReference;
    QTest::newRow("operating") << names::kUserGuideItem << documents::kUserGuide;
  }
  void documentCommandsHandTheirPathToTheDesktop() {
    QFETCH(QString, item);
    QFETCH(QString, path);
    // Each item must hand exactly its own path to the opener and nothing else.
    action(item.toLatin1().constData())->trigger();
    QCOMPARE(opened_, QStringList{path});
  }

  // F1 opens the operating guide without disturbing a run.
  void f1OpensTheGuideDuringARun() {
    skin::testing::WindowDriver d(*window_);
    d.click(names::kStartButton);
    // One tick, so a frame has been made before F1 is pressed.
    d.tick();
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(opened_, QStringList{QLatin1String(documents::kUserGuide)});
    // The run's timer keeps going and the frame count stays at 1, so F1 neither stops nor advances
    // the run.
    QVERIFY(d.timer()->isActive());
    QCOMPARE(window_->frameCount(), 1);
  }

  // The information windows cost the start nothing: each is made when its
  // command is first chosen, and once.
  void informationWindowsAreMadeWhenFirstAsked() {
    // Neither window exists before its command.
    QVERIFY(!authors());
    QVERIFY(!about());
    action(names::kLeaderItem)->trigger();
    skin::AuthorsWindow* made = authors();
    QVERIFY(made);
    // The second author command reuses the window the first one made, and neither makes the about
    // window.
    action(names::kProgrammerItem)->trigger();
    QCOMPARE(authors(), made);
    QVERIFY(!about());
  }

  // Both author commands share one window; each replaces what the other left.
  void authorCommandsSwitchTheOneWindow() {
    action(names::kLeaderItem)->trigger();
    // Both photo labels live in the one authors window; each command shows its own photo and hides
    // the other.
    auto* leader = Find<QLabel>(authors(), names::kLeaderPhoto);
    auto* programmer = Find<QLabel>(authors(), names::kProgrammerPhoto);
    QVERIFY(authors()->isVisible());
    QCOMPARE(authors()->windowTitle(), QStringLiteral("Руководитель проекта"));
    QVERIFY(!leader->isHidden());
    QVERIFY(programmer->isHidden());
    // The leader's photo stands at x 80 and the programmer's at x 90, while the window keeps 329 ×
    // 279.
    QCOMPARE(leader->x(), 80);
    QVERIFY(!leader->pixmap().isNull());
    action(names::kProgrammerItem)->trigger();
    QCOMPARE(authors()->windowTitle(), QStringLiteral("Программист"));
    QVERIFY(leader->isHidden());
    QVERIFY(!programmer->isHidden());
    QCOMPARE(programmer->x(), 90);
    // The info text is rewritten for the programmer.
    QVERIFY(Find<QLabel>(authors(), names::kInfoText)->text().contains(QStringLiteral("студент")));
    QCOMPARE(authors()->size(), QSize(329, 279));
  }

  // Screen readers hear the information windows as windows named by their
  // titles, and each photo by what it shows.
  void informationWindowsSpeakAsWindows() {
    action(names::kLeaderItem)->trigger();
    // The accessible name of each information window is its current title.
    QAccessibleInterface* authorsWindow = QAccessible::queryAccessibleInterface(authors());
    QCOMPARE(authorsWindow->role(), QAccessible::Window);
    QCOMPARE(authorsWindow->text(QAccessible::Name), QStringLiteral("Руководитель проекта"));
    // Each photo label must have a non-empty accessible name.
    for (const char* photo : {names::kLeaderPhoto, names::kProgrammerPhoto}) {
      QVERIFY(!QAccessible::queryAccessibleInterface(Find<QLabel>(authors(), photo))
                   ->text(QAccessible::Name)
                   .isEmpty());
    }
    action(names::kAboutItem)->trigger();
    QAccessibleInterface* aboutWindow = QAccessible::queryAccessibleInterface(about());
    QCOMPARE(aboutWindow->role(), QAccessible::Window);
    QCOMPARE(aboutWindow->text(QAccessible::Name), QStringLiteral("О программе"));
  }

  // The about window takes the size of its text with a margin of 10 pixels
  // all round, and keeps its top-left corner.
  void aboutCommandsSwitchTheOneWindow() {
    // 10 pixels on every side: a text at (10, 10) of w × h means a window rect of (w + 20) × (h +
    // 20).
    const QMargins margins(10, 10, 10, 10);
    action(names::kAboutItem)->trigger();
    QCOMPARE(about()->windowTitle(), QStringLiteral("О программе"));
    const QPoint corner = about()->pos();
    auto* text = Find<QLabel>(about(), names::kInfoText);
    QCOMPARE(text->geometry().marginsAdded(margins), about()->rect());
    // After the switch the margins are checked again, so the window must resize to fit its new
    // text.
    action(names::kVersionHistoryItem)->trigger();
    QCOMPARE(about()->windowTitle(), QStringLiteral("История версий"));
    // A line of the version history keeps its leading and trailing spaces.
    QVERIFY(text->text().contains(QStringLiteral("          для WINDOWS XP         \n")));
    QVERIFY(text->text().endsWith(QLatin1Char('\n')));
    QCOMPARE(text->geometry().marginsAdded(margins), about()->rect());
    // Resizing keeps the top-left corner where it was.
    QCOMPARE(about()->pos(), corner);
  }

  void informationWindowsCloseWithEscape_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("project leader") << names::kLeaderItem;
    QTest::newRow("programmer") << names::kProgrammerItem;
    QTest::newRow("about") << names::kAboutItem;
    QTest::newRow("version history") << names::kVersionHistoryItem;
  }
  void informationWindowsCloseWithEscape() {
    QFETCH(QString, item);
    action(item.toLatin1().constData())->trigger();
    // The authors window if one exists and is visible, otherwise the about window; the author
    // items show the first and the about items the second.
    QWidget* shown =
        authors() && authors()->isVisible() ? static_cast<QWidget*>(authors()) : about();
    QVERIFY(shown->isVisible());
    // Escape hides the information window but leaves the main window visible.
    skin::testing::PressKey(shown, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    QVERIFY(window_->isVisible());
  }

  // Every line reads complete: no blanks to fill in, no sample addresses; the
  // lines the version history quotes keep their spaces.
  void theInformationTextsHaveNoBlanks() {
    const QStringList texts{skin::LeaderText(), skin::ProgrammerText(), skin::AboutText(),
                            skin::VersionHistoryText()};
    for (const QString& text : texts) {
      // Markers of text left unfilled; none may appear in any of the four texts.
      for (const char* blank : {"_", "example.", "Город", "№"})
        QVERIFY2(!text.contains(QString::fromUtf8(blank)), qPrintable(text));
    }
    const QString history = skin::VersionHistoryText();
    // Lines padded with spaces, each between newlines, must appear exactly as written.
    for (const char* line :
         {"\n            для DOS              \n", "\n          для WINDOWS XP         \n",
          "\n          для WINDOWS XP-10       \n", "\n только плоская геометрия  \n"}) {
      QVERIFY2(history.contains(QString::fromUtf8(line)), line);
    }
    QVERIFY(history.endsWith(QLatin1Char('\n')));
  }

  void theExitBoxSpeaksRussian() {
    QTranslator translator;
    // Installs the Russian translation so that the message box's standard buttons get Russian
    // captions.
    QVERIFY(skin::InstallRussianTranslation(translator));
    QStringList captions;
    // AnswerDialogs triggers the exit command; the handler receives the box that opens and reads
    // both button captions.
    skin::testing::AnswerDialogs([this] { action(names::kExitItem)->trigger(); },
                                 {[&](QWidget* window) {
                                   auto* box = qobject_cast<QMessageBox*>(window);
                                   QVERIFY(box);
                                   captions << PlainCaption(box->button(QMessageBox::Yes)->text())
                                            << PlainCaption(box->button(QMessageBox::No)->text());
                                   // Escape declines, so the window stays open for cleanup.
                                   QTest::keyClick(box, Qt::Key_Escape);
                                 }});
    // The translator is removed before it goes out of scope at the end of the function.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(captions, (QStringList{"Да", "Нет"}));
  }

  void exitAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // The answer column holds the button as an int; NoButton stands for closing the box with
    // Escape.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("escape") << int(QMessageBox::NoButton) << false;
  }
  void exitAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    // CloseNextBox runs the trigger, answers the box that opens with the given button and returns
    // its question text.
    const QString question =
        skin::testing::CloseNextBox([this] { action(names::kExitItem)->trigger(); },
                                    static_cast<QMessageBox::StandardButton>(answer));
    QCOMPARE(question, QStringLiteral("Вы действительно хотите выйти из программы ?"));
    // Only the Yes row expects the main window to be closed.
    QCOMPARE(!window_->isVisible(), closed);
  }

  void theExitBoxDefaultsToYes() {
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    skin::testing::AnswerDialogs([this] { action(names::kExitItem)->trigger(); },
                                 {[&](QWidget* window) {
                                   auto* box = qobject_cast<QMessageBox*>(window);
                                   QVERIFY(box);
                                   // Reads which standard button is the default, the one Return
                                   // would press.
                                   defaultButton = box->standardButton(box->defaultButton());
                                   QTest::keyClick(box, Qt::Key_Escape);
                                 }});
    QCOMPARE(defaultButton, QMessageBox::Yes);
    // Even with Yes as the default, Escape leaves the window open.
    QVERIFY(window_->isVisible());
  }
};

SKIN_TEST_MAIN(MenuTest)
#include "main_window_menu_test.moc"
