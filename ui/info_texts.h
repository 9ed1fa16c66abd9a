#pragma once

#include <QString>

namespace skin {

// The texts of the information windows, lines separated by line breaks.
QString LeaderText();
QString ProgrammerText();
// The program's authors as a body: the department that develops it.
QString DepartmentText();
QString AboutText();
QString VersionHistoryText();

}  // namespace skin
