#pragma once

class QTranslator;

namespace skin {

// Loads Qt's own Russian translation, so that the standard buttons and
// dialogs ("Да", "Нет") speak the program's language. Returns false when the
// translation is not installed; the program then carries on in English there.
bool InstallRussianTranslation(QTranslator& translator);

}  // namespace skin
