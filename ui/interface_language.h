#pragma once

#include <optional>

#include <QLocale>
#include <QStringView>
#include <QTranslator>

namespace skin {

// The languages the interface speaks. The texts are written in Russian; the
// English ones come from the program's translation.
enum class InterfaceLanguage { Russian, English };

// The language a locale name (as in LANG: "en_GB.UTF-8", "ru_RU", "C") asks
// for: Russian for Russian and for the C and POSIX locales (a fresh machine
// has no other locale) and for no name at all, English for any other named
// language.
InterfaceLanguage LanguageOfLocale(QStringView localeName);

// The language chosen in «Вид › Язык», if the user has chosen one.
std::optional<InterfaceLanguage> RememberedLanguage();
void RememberLanguage(InterfaceLanguage language);

// The language the program starts in: the remembered choice, else the
// system locale's.
InterfaceLanguage StartLanguage();

// The language the interface shows: English while the program's English
// translation is installed, Russian otherwise.
InterfaceLanguage ShownLanguage();

// The decimal separator of the numbers the interface shows and the fields
// take: the comma in Russian, the point in English, as the installed
// translation gives it.
char InterfaceDecimalSeparator();
// The locale of the spin boxes, which writes that separator.
QLocale InterfaceNumberLocale();

// Puts the interface in a language while the object lives: English through
// the program's own translation, Russian as the texts are written, with Qt's
// own Russian texts for the standard buttons and dialogs ("Да", "Нет").
class InterfaceTranslation final {
 public:
  explicit InterfaceTranslation(InterfaceLanguage language);

 private:
  QTranslator translator_;
};

}  // namespace skin
