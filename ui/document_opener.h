#pragma once

#include <QString>
#include <QStringList>

namespace skin {

// Where a teaching document is looked for: first relative to the current
// directory, as the menu names it ("Files/uprav.pdf"), then in the program's
// data folders, so an installed program started from anywhere finds them.
// Returns the absolute path of the first existing file, or the path relative
// to the current directory when none exists.
QString LocateDocument(const QString& relativePath, const QStringList& dataFolders);

// The program's data folders: the one beside the executable (the build tree)
// and <prefix>/share/skin-effect of an installation.
QStringList ProgramDataFolders();

// Opens the document with the desktop's viewer for it; false when the desktop
// started no viewer (none installed for PDF, or the file is missing).
bool OpenDocumentWithDesktop(const QString& relativePath);

}  // namespace skin
