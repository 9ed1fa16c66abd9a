// The texts of the model and the picture in the real window under an English
// translation: the results of a start, the material presets and the picture's
// legend, with the decimal point; without the translation, Russian with the
// comma.
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "picture/frame_views.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/interface_language.h"
#include "ui/interface_locale.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

namespace {

// The English of the texts these tests meet, as the interface's translation
// gives them; every other text stays untranslated.
class EnglishTranslator final : public QTranslator {
 public:
  // Looks up "context|source text" in a fixed table and ignores the disambiguation and the plural
  // count. For any other pair the hash yields a null string, which QCoreApplication takes as no
  // translation, so the source text is kept.
  QString translate(const char* context, const char* sourceText, const char* = nullptr,
                    int = -1) const override {
    // The "," entry under skin::InterfaceLanguage is what turns the interface's decimal separator
    // into a full stop. The other entries give the English of the result labels, the copper preset
    // and the picture readout.
    static const QHash<QString, QString> kEnglish = {
        {QStringLiteral("skin::InterfaceLanguage|,"), QStringLiteral(".")},
        {QStringLiteral("skin::Results|Глубина скин-слоя d= %1 мм"),
         QStringLiteral("Skin depth d= %1 mm")},
        {QStringLiteral("skin::Results|Отношение d/R= %1"), QStringLiteral("Ratio d/R= %1")},
        {QStringLiteral("skin::Results| EzMax_p= %1 В/м"), QStringLiteral(" EzMax_p= %1 V/m")},
        {QStringLiteral("skin::Results| EzMax_c= %1 В/м"), QStringLiteral(" EzMax_c= %1 V/m")},
        {QStringLiteral("skin::Materials|Медь (отожжённая, 100 % IACS)"),
         QStringLiteral("Copper (annealed, 100% IACS)")},
        {QStringLiteral("skin::Picture|t = %1 с"), QStringLiteral("t = %1 s")},
        {QStringLiteral("skin::Picture|кадр %1"), QStringLiteral("frame %1")},
    };
    return kEnglish.value(QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText));
  }
  // Reports the translator as holding translations, although nothing is loaded into it from a
  // file.
  bool isEmpty() const override { return false; }
};

}  // namespace

class InterfaceLocaleTest : public QObject {
  Q_OBJECT

 private:
  EnglishTranslator english_;
  // Held by pointer so that cleanup can destroy the window before the translator is removed.
  std::unique_ptr<skin::MainWindow> window_;

  // Called only after the translator is installed, so the window builds its texts in English.
  void openWindow() {
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

 private slots:
  // Runs after every test function: the window goes first, then the translator, so each function
  // starts with no window and with the Russian texts.
  void cleanup() {
    window_.reset();
    QCoreApplication::removeTranslator(&english_);
  }

  void theSeparatorFollowsTheTranslation() {
    // No translator is installed at this point, so the comma and the Russian units are expected.
    QCOMPARE(skin::InterfaceDecimalSeparator(), ',');
    QCOMPARE(skin::TimeReadout(5e-6, 12, skin::InterfaceTextLocale()),
             std::string("t = 5,000E-06 с,  ωt = 90,0°,  кадр 12"));
    // Installing the translator alone, with no window rebuilt, changes what
    // InterfaceDecimalSeparator and InterfaceTextLocale return on the next calls.
    QCoreApplication::installTranslator(&english_);
    QCOMPARE(skin::InterfaceDecimalSeparator(), '.');
    QCOMPARE(skin::TimeReadout(5e-6, 12, skin::InterfaceTextLocale()),
             std::string("t = 5.000E-06 s,  ωt = 90.0°,  frame 12"));
  }

  void theResultsOfAStartAreEnglish() {
    QCoreApplication::installTranslator(&english_);
    openWindow();
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    QCOMPARE(Find<QLabel>(window_.get(), names::kSkinDepthLabel)->text(),
             QStringLiteral("Skin depth d= 0.2953 mm"));
    QCOMPARE(Find<QLabel>(window_.get(), names::kRatioLabel)->text(),
             QStringLiteral("Ratio d/R= 0.2953"));
    // The table has no entry for R/d, yet the number still carries the full stop: the separator
    // follows the "," entry, not each text.
    QCOMPARE(d.panel(0), QStringLiteral(" R/d= 3.387"));
    QCOMPARE(d.panel(1), QStringLiteral(" EzMax_p= 2.959E+01 V/m"));
    QCOMPARE(d.panel(2), QStringLiteral(" EzMax_c= 5.489E+00 V/m"));
  }

  void theMaterialMenuIsEnglish() {
    QCoreApplication::installTranslator(&english_);
    openWindow();
    // The first preset's action is named kMaterialItem followed by '0', and its text is the copper
    // entry of the table.
    const QByteArray name = QByteArray(names::kMaterialItem) + '0';
    const QAction* copper = Find<QAction>(window_.get(), name.constData());
    // The mnemonic marker '&' is removed, so only the visible text is compared.
    QCOMPARE(QString(copper->text()).remove(u'&'), QStringLiteral("Copper (annealed, 100% IACS)"));
    // The conductivity in the tooltip must show the full stop; on failure the whole tooltip is
    // printed.
    QVERIFY2(copper->toolTip().contains(QStringLiteral("5.80E+7")), qPrintable(copper->toolTip()));
  }
};

SKIN_TEST_MAIN(InterfaceLocaleTest)
#include "interface_locale_test.moc"
