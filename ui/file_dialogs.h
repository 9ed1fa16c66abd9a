#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace skin {

// What a file dialog asks for.
struct FileQuestion {
  const char* objectName;
  QString caption;
  QStringList nameFilters;  // "Рисунок PNG (*.png)"; a typed name without a suffix
                            // gets the suffix of the chosen filter
  QString suggestedName;    // for saving: the name offered in the last folder
  bool save = false;
};

// Asks for a file in the folder of the last file chosen in any of the
// program's file dialogs, a folder remembered between runs; a save dialog
// asks before it replaces a file. Gives the chosen file's path, or an empty
// text when the user cancels, and the name filter chosen last in the dialog
// through `chosenFilter` where one is given.
QString AskFileName(QWidget* parent, const FileQuestion& question, QString* chosenFilter = nullptr);

// The type a file is saved as, by the suffix of a name filter: the one its
// name's suffix names where that is one of the filters' (in any case), and
// otherwise the chosen filter's, so that "table.txt" saved as «Таблица CSV»
// is a table and "plot.svg" an SVG whichever filter was chosen.
QString SavedType(const QString& path, const QStringList& nameFilters, const QString& chosenFilter);

}  // namespace skin
