#pragma once

#include <QString>

namespace skin {

// The texts of the information windows, lines separated by line breaks.
QString LeaderText();
QString ProgrammerText();
QString AboutText();
QString VersionHistoryText();

}  // namespace skin
