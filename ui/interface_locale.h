#pragma once

#include "model/text_locale.h"

namespace skin {

// The decimal separator of the interface's language, as the installed
// translation gives it: ',' in Russian (no translation installed), '.' in
// English.
char DecimalSeparator();

// The texts of the Qt-free layers as the interface shows them: translated
// under their contexts by the installed translation, their numbers written
// with DecimalSeparator().
TextLocale InterfaceTextLocale();

}  // namespace skin
