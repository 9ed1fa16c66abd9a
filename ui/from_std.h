#pragma once

#include <string>

#include <QString>

namespace skin {

// A text of the Qt-free layers, UTF-8 in a std::string, as Qt's text.
inline QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace skin
