// The interface's language: chosen from the locale's name unless the user
// has chosen one in «Вид › Язык», and the whole main window speaking it,
// numbers with the point in English.
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/teaching_documents.h"

namespace names = skin::names;

using skin::InterfaceLanguage;
using skin::PlainCaption;
using skin::testing::Find;
using skin::testing::WindowDriver;

class InterfaceLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings().clear(); }
  void cleanup() { QSettings().clear(); }

  void theLocaleChoosesTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<InterfaceLanguage>("language");
    const auto ru = InterfaceLanguage::Russian;
    const auto en = InterfaceLanguage::English;
    QTest::newRow("Russian in Russia") << "ru_RU.UTF-8" << ru;
    QTest::newRow("Russian elsewhere") << "ru_UA" << ru;
    QTest::newRow("Russian, language only") << "ru" << ru;
    QTest::newRow("C") << "C" << ru;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << ru;
    QTest::newRow("POSIX") << "POSIX" << ru;
    QTest::newRow("no name") << "" << ru;
    QTest::newRow("American English") << "en_US.UTF-8" << en;
    QTest::newRow("British English") << "en_GB" << en;
    QTest::newRow("German") << "de_DE.UTF-8" << en;
    QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << en;
    QTest::newRow("French with a modifier") << "fr_FR@euro" << en;
    QTest::newRow("a name beginning with C") << "ca_ES" << en;
    QTest::newRow("a name beginning with ru") << "rue_SK" << en;
  }
  void theLocaleChoosesTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(InterfaceLanguage, language);
    QCOMPARE(skin::LanguageOfLocale(locale), language);
  }

  // A remembered choice holds whatever the locale; a value the program could
  // not have written is no choice.
  void aRememberedChoiceOverridesTheLocale() {
    const InterfaceLanguage system = skin::LanguageOfLocale(QLocale::system().name());
    QCOMPARE(skin::RememberedLanguage(), std::nullopt);
    QCOMPARE(skin::StartLanguage(), system);
    for (const InterfaceLanguage language :
         {InterfaceLanguage::English, InterfaceLanguage::Russian}) {
      skin::RememberLanguage(language);
      QCOMPARE(skin::StartLanguage(), language);
    }
    QSettings().setValue(QStringLiteral("view/language"), 2);
    QCOMPARE(skin::RememberedLanguage(), std::nullopt);
    QCOMPARE(skin::StartLanguage(), system);
  }

  void theWindowSpeaksTheRememberedLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("activity");
    QTest::newRow("English") << InterfaceLanguage::English
                             << QStringList{"File",     "View",       "Material",
                                            "Analysis", "Activities", "Help"}
                             << "The interface language will change the next time the program "
                                "starts."
                             << "Start"
                             << "Computed quantities"
                             << "2.5"
                             << "Skin depth d= 0.2953 mm"
                             << "1 Skin depth and frequency";
    QTest::newRow("Russian") << InterfaceLanguage::Russian
                             << QStringList{"Файл",   "Вид",     "Материал",
                                            "Анализ", "Занятия", "Помощь"}
                             << "Язык интерфейса сменится при следующем запуске программы."
                             << "Пуск"
                             << "Расчетные величины"
                             << "2,5"
                             << "Глубина скин-слоя d= 0,2953 мм"
                             << "1 Толщина скин-слоя и частота";
  }
  // Typed "2.5" shows with the interface's separator and is read as 2.5 mm:
  // the ratio δ/R of the results is the skin depth over 2.5. Choosing the
  // other language is remembered and said to take effect at the next start.
  void theWindowSpeaksTheRememberedLanguage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, results);
    QFETCH(QString, radius);
    QFETCH(QString, depth);
    QFETCH(QString, activity);
    skin::RememberLanguage(language);
    const skin::InterfaceTranslation translation(skin::StartLanguage());
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowDriver d(window);

    QStringList bar;
    for (const QAction* top : window.menuBar()->actions()) bar << PlainCaption(top->text());
    QCOMPARE(bar, menus);
    const bool english = language == InterfaceLanguage::English;
    QCOMPARE(skin::testing::EntriesWithoutOwnAccessKey(window), QStringList{});
    // In English every access key of the activities is on an English keyboard.
    for (const QAction* item : Find<QMenu>(&window, names::kActivityMenu)->actions()) {
      const QString key = QKeySequence::mnemonic(item->text()).toString();
      const QChar letter = key.isEmpty() ? QChar(u'1') : key.back();
      QVERIFY2(!english || letter.isDigit() || letter.script() == QChar::Script_Latin,
               qPrintable(item->text()));
    }
    QVERIFY(
        Find<QAction>(&window, english ? names::kEnglishItem : names::kRussianItem)->isChecked());
    QCOMPARE(PlainCaption(
                 Find<QAction>(&window, (std::string(names::kActivityItem) + '0').c_str())->text()),
             activity);

    d.type(names::kRadiusField, QStringLiteral("2.5"));
    QCOMPARE(d.field(names::kRadiusField)->text(), radius);
    d.click(names::kStartButton);
    QCOMPARE(d.button(names::kStartButton)->text(), start);
    QCOMPARE(Find<QGroupBox>(&window, names::kResultGroup)->title(), results);
    QCOMPARE(Find<QLabel>(&window, names::kSkinDepthLabel)->text(), depth);
    const QRegularExpression number(QStringLiteral("= *(\\d+)[.,](\\d+)"));
    const auto value = [&](const char* label) {
      const QRegularExpressionMatch match = number.match(Find<QLabel>(&window, label)->text());
      return (match.captured(1) + u'.' + match.captured(2)).toDouble();
    };
    QVERIFY(qAbs(value(names::kRatioLabel) - value(names::kSkinDepthLabel) / 2.5) < 1e-4);
    d.click(names::kStopButton);

    QString said;
    skin::testing::AnswerDialogs(
        [&] {
          d.clickMenuItem(names::kViewMenu, names::kLanguageMenu);
          auto* submenu = Find<QMenu>(&window, names::kLanguageMenu);
          QTRY_VERIFY(submenu->isVisible());
          QAction* other =
              Find<QAction>(&window, english ? names::kRussianItem : names::kEnglishItem);
          QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(other).center());
        },
        {skin::testing::ReadBox(said)});
    QCOMPARE(said, box);
    QCOMPARE(skin::RememberedLanguage(),
             english ? InterfaceLanguage::Russian : InterfaceLanguage::English);
  }

  void f1OpensTheGuideInTheInterfaceLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("guide");
    QTest::newRow("English") << InterfaceLanguage::English
                             << QString::fromLatin1(skin::documents::kUserGuideEnglish);
    QTest::newRow("Russian") << InterfaceLanguage::Russian
                             << QString::fromLatin1(skin::documents::kUserGuide);
  }
  // The theory documents are Russian only; the user guide speaks the
  // interface's language.
  void f1OpensTheGuideInTheInterfaceLanguage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, guide);
    skin::RememberLanguage(language);
    const skin::InterfaceTranslation translation(skin::StartLanguage());
    skin::MainWindow window;
    QStringList opened;
    window.setDocumentOpener([&opened](const QString& path) {
      opened << path;
      return true;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(opened, QStringList{guide});
    Find<QAction>(&window, names::kReferenceItem)->trigger();
    QCOMPARE(opened.last(), QString::fromLatin1(skin::documents::kReference));
  }
};

SKIN_TEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
