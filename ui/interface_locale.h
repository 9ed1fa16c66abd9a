#pragma once

#include "model/text_locale.h"

namespace skin {

// The texts of the Qt-free layers as the interface shows them: translated
// under their contexts by the installed translation, their numbers written
// with InterfaceDecimalSeparator().
TextLocale InterfaceTextLocale();

}  // namespace skin
