#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include "ui/remembered_settings.h"
#include "ui/russian_translation.h"

namespace skin {
namespace {

const QString kLanguageKey = QStringLiteral("view/language");

// The settings file keeps the language's place in the enum.
constexpr int kLanguageCount = 2;

}  // namespace

InterfaceLanguage LanguageOfLocale(QStringView localeName) {
  // The language is the name's part before the territory, the encoding or
  // the modifier: "en" in "en_GB.UTF-8", "C" in "C.UTF-8".
  qsizetype end = 0;
  while (end < localeName.size() && !QStringView(u"_.@-").contains(localeName[end])) ++end;
  const QStringView language = localeName.left(end);
  if (language.isEmpty() || language == u"C" || language == u"POSIX" ||
      language.compare(u"ru", Qt::CaseInsensitive) == 0) {
    return InterfaceLanguage::Russian;
  }
  return InterfaceLanguage::English;
}

std::optional<InterfaceLanguage> RememberedLanguage() {
  const std::optional<int> index = RememberedIndex(kLanguageKey, kLanguageCount);
  if (!index) return std::nullopt;
  return static_cast<InterfaceLanguage>(*index);
}

void RememberLanguage(InterfaceLanguage language) {
  QSettings().setValue(kLanguageKey, static_cast<int>(language));
}

InterfaceLanguage StartLanguage() {
  return RememberedLanguage().value_or(LanguageOfLocale(QLocale::system().name()));
}

char InterfaceDecimalSeparator() {
  //: The decimal separator of the numbers in the interface: one character.
  const QString separator = QCoreApplication::translate("skin::InterfaceLanguage", ",");
  return separator.size() == 1 ? separator.front().toLatin1() : ',';
}

InterfaceLanguage ShownLanguage() {
  return InterfaceDecimalSeparator() == '.' ? InterfaceLanguage::English
                                            : InterfaceLanguage::Russian;
}

QLocale InterfaceNumberLocale() {
  return ShownLanguage() == InterfaceLanguage::English
             ? QLocale(QLocale::English, QLocale::UnitedStates)
             : QLocale(QLocale::Russian, QLocale::Russia);
}

InterfaceTranslation::InterfaceTranslation(InterfaceLanguage language) {
  if (language == InterfaceLanguage::Russian) {
    InstallRussianTranslation(translator_);
  } else if (translator_.load(QStringLiteral(":/translations/skin-effect_en.qm"))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace skin
