// teaching-docs-data: what the program's model gives the teaching documents.
//
//   teaching-docs-data values OUTPUT.tex SOURCE.tex...
//     the macro file of every \val and \skintable that the sources use
//   teaching-docs-data figures OUTPUT_DIR NAME...
//     each named figure of the catalogue as OUTPUT_DIR/NAME.pdf
//   teaching-docs-data sheets OUTPUT_DIR
//     the LaTeX sources of the built-in activities' task sheets and of the
//     lecturer's book of their answers, as OUTPUT_DIR/zan_N.tex and
//     OUTPUT_DIR/zan_answers.tex
//
// A file whose content would not change is left as it is, so that LaTeX sets
// again only the documents whose values or figures changed. Needs no display
// (run it with the offscreen platform), the DejaVu fonts and, for the
// window of the figures, Liberation Sans.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "docs/tool/activity_sheets.h"
#include "docs/tool/figure_catalog.h"
#include "docs/tool/figure_pdf.h"
#include "docs/tool/macro_file.h"
#include "ui/interface_language.h"

namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());
  return QString::fromUtf8(file.readAll());
}

void RequireFonts() {
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"DejaVu Serif", "DejaVu Sans"}) {
    if (!families.contains(QString::fromLatin1(family))) {
      throw std::runtime_error(std::string("font not found: ") + family +
                               " (package fonts-dejavu-core)");
    }
  }
}

void WriteValues(const QString& output, const QStringList& sourcePaths) {
  QStringList sources;
  for (const QString& path : sourcePaths) sources << ReadText(path);
  QByteArray values = skin::docs::MacroFile(sources);
  const skin::InterfaceTranslation english(skin::InterfaceLanguage::English);
  values += skin::docs::AuthorsMacro(QStringLiteral("skinauthorsenglish")).toUtf8();
  skin::docs::WriteIfChanged(output, values);
}

void WriteFigures(const QString& outputDir, const QStringList& names) {
  RequireFonts();
  for (const QString& name : names) {
    const skin::docs::Figure* figure = skin::docs::FindFigure(name);
    if (!figure) throw std::runtime_error("unknown figure " + name.toStdString());
    const QString path = outputDir + u'/' + name + QStringLiteral(".pdf");
    QFile existing(path);
    const QByteArray pdf = skin::docs::FigurePdf(*figure);
    if (existing.open(QIODevice::ReadOnly) && skin::docs::SameFigure(existing.readAll(), pdf))
      continue;
    skin::docs::WriteIfChanged(path, pdf);
  }
}

void WriteSheets(const QString& outputDir) {
  const auto activities = skin::docs::BuiltInActivitiesRead();
  const auto write = [&](const QString& name, const QString& latex) {
    skin::docs::WriteIfChanged(
        outputDir + u'/' + skin::docs::SheetName(name) + QStringLiteral(".tex"), latex.toUtf8());
  };
  for (const auto& numbered : activities) {
    write(QString::number(numbered.number), skin::docs::TaskSheetLatex(numbered));
  }
  write(QStringLiteral("answers"), skin::docs::AnswersLatex(activities));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime directory; a build machine may have none.
  QTemporaryDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  // The main window of the figures reads and writes its settings; they go to
  // a folder of the run, never to the user's.
  QTemporaryDir settingsDir;
  qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const bool sheets = arguments.size() == 3 && arguments[1] == u"sheets";
  if (!sheets &&
      (arguments.size() < 4 || (arguments[1] != u"values" && arguments[1] != u"figures"))) {
    std::fprintf(stderr,
                 "usage: teaching-docs-data values OUTPUT.tex SOURCE.tex...\n"
                 "       teaching-docs-data figures OUTPUT_DIR NAME...\n"
                 "       teaching-docs-data sheets OUTPUT_DIR\n");
    return 2;
  }
  try {
    if (sheets) {
      WriteSheets(arguments[2]);
    } else if (arguments[1] == u"values") {
      WriteValues(arguments[2], arguments.mid(3));
    } else {
      WriteFigures(arguments[2], arguments.mid(3));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "teaching-docs-data: %s\n", error.what());
    return 1;
  }
  return 0;
}
