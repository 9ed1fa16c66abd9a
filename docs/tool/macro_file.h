#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace skin::docs {

// The macro file of the documents: every \val{name args} and \skintable{name}
// that the LaTeX sources use, computed once, in a stable order:
//   \skindefvalue{name args}{LaTeX text}
//   \skindeftable{name}{LaTeX tabular}
// docs/skin.sty defines both commands. Throws std::runtime_error for a value
// or table that cannot be computed.
QByteArray MacroFile(const QStringList& sources);

// The macro \name that gives the program's authors (the department) in the
// language of the interface installed at the call: \skinauthors of the macro
// file is Russian, the English user guide's \skinauthorsenglish English.
QString AuthorsMacro(const QString& name);

// Writes `content` to `path` unless the file holds it already, so that an
// unchanged result keeps its time stamp and rebuilds nothing. Throws
// std::runtime_error when the file cannot be written.
void WriteIfChanged(const QString& path, const QByteArray& content);

}  // namespace skin::docs
