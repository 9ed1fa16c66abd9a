/*
 * Starts the program: names the organisation and application, installs the start language's
 * translation, reads an optional file argument, then shows the main window centred on its screen
 * and opens that file, by its name's kind, before running the event loop.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStyle>

#include "files/activity_file.h"
#include "resources/pictures.h"
#include "ui/info_texts.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // These names key the default QSettings that the remembered language is read from.
  QApplication::setOrganizationName(QStringLiteral("skin-effect"));
  QApplication::setApplicationName(QStringLiteral("skin-effect"));
  QApplication::setApplicationVersion(QStringLiteral(SKIN_EFFECT_VERSION));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(skin::kWindowIconPath)));

  // Installed before the parser and the window make their texts, so these come translated; it
  // lasts until exec returns.
  const skin::InterfaceTranslation translation(skin::StartLanguage());

  QCommandLineParser parser;
  parser.setApplicationDescription(skin::ProgramName());
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QCoreApplication::translate("main",
                                  "Файл параметров (.skin) или занятия (.skin-activity), "
                                  "открываемый при запуске."),
      QStringLiteral("[file]"));
  parser.process(app);

  skin::MainWindow frmSkin;
  frmSkin.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frmSkin.size(),
                                          frmSkin.screen()->availableGeometry()));
  frmSkin.show();
  // Only the first positional argument is opened; any others are ignored.
  if (!parser.positionalArguments().isEmpty()) {
    const QString path = parser.positionalArguments().constFirst();
    if (skin::IsActivityFileName(path)) {
      frmSkin.openActivityFile(path);
    } else {
      frmSkin.openParameterFile(path);
    }
  }
  return QApplication::exec();
}
