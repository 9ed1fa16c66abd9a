#include "docs/tool/macro_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <set>
#include <stdexcept>

#include "docs/tool/generated_tables.h"
#include "docs/tool/latex_text.h"
#include "docs/tool/placeholder_args.h"
#include "docs/tool/value_placeholders.h"
#include "ui/info_texts.h"

namespace skin::docs {
namespace {

// The arguments of every use of `command` in the sources, with runs of white
// space made single, as TeX reads them.
std::set<QString> Uses(const QStringList& sources, const QString& command) {
  const QRegularExpression use(QStringLiteral("\\\\") + command + QStringLiteral("\\{([^}]*)\\}"));
  std::set<QString> uses;
  for (const QString& source : sources) {
    for (const auto& match : use.globalMatch(source)) uses.insert(match.captured(1).simplified());
  }
  return uses;
}

// The value's LaTeX: the program's texts (result lines, error messages,
// readouts) may break between words like any sentence; numbers stay on one
// line.
QString ValueLatex(const QString& key) {
  const qsizetype space = key.indexOf(u' ');
  const QString name = space < 0 ? key : key.left(space);
  const PlaceholderArgs args = ParseArgs(space < 0 ? QString() : key.mid(space + 1));
  QString text = PlaceholderValue(name, args);
  static const QStringList programTexts = {
      QStringLiteral("refusal"),          QStringLiteral("program_text"),
      QStringLiteral("file_refusal"),     QStringLiteral("file_refusal_reason"),
      QStringLiteral("frequency_status"), QStringLiteral("frequency_readout"),
      QStringLiteral("time_readout")};
  if (programTexts.contains(name)) return WordBreakingLatex(text);
  // separator=point: a number of the English user guide, whose only comma is
  // the decimal one.
  if (args.value(QStringLiteral("separator")) == u"point") text.replace(u',', u'.');
  return UnbreakableLatex(text);
}

}  // namespace

QString AuthorsMacro(const QString& name) {
  QString department = DepartmentText();
  department[0] = department[0].toUpper();
  return QStringLiteral("\\newcommand\\%1{%2}\n").arg(name, LatexText(department));
}

QByteArray MacroFile(const QStringList& sources) {
  QString file = QStringLiteral(
      "% The computed values and tables of the teaching documents, written by\n"
      "% teaching-docs-data from the program's model at build time.\n");
  file += AuthorsMacro(QStringLiteral("skinauthors"));
  file += QStringLiteral("\\newcommand\\skinversion{%1}\n")
              .arg(LatexText(QStringLiteral(SKIN_EFFECT_VERSION)));
  for (const QString& key : Uses(sources, QStringLiteral("val"))) {
    file += QStringLiteral("\\skindefvalue{%1}{%2}\n").arg(key, ValueLatex(key));
  }
  for (const QString& name : Uses(sources, QStringLiteral("skintable"))) {
    file += QStringLiteral("\\skindeftable{%1}{%\n%2}\n").arg(name, GeneratedTable(name));
  }
  return file.toUtf8();
}

void WriteIfChanged(const QString& path, const QByteArray& content) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace skin::docs
