#pragma once

#include <QString>

namespace skin {

// The program's name: the main window's caption, the first words of «О
// программе» and the description of its command line.
QString ProgramName();

// The texts of the information windows, lines separated by line breaks.
QString LeaderText();
QString ProgrammerText();
// The program's authors as a body: the department that develops it.
QString DepartmentText();
QString AboutText();
QString VersionHistoryText();

}  // namespace skin
