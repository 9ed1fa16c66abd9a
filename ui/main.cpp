#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

#include "o_prog_window.h"
#include "pictures.h"
#include "raz_window.h"
#include "russian_translation.h"
#include "skin_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("skin-effect"));
  QApplication::setApplicationVersion(QStringLiteral(SKIN_EFFECT_VERSION));
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(skin::kWindowIconPath)));

  QTranslator qtTranslator;
  skin::InstallRussianTranslation(qtTranslator);

  skin::TfrmSkin frmSkin;
  skin::TFRaz fRaz;
  skin::TO_prog oProg;
  frmSkin.SetInfoWindows(&fRaz, &oProg);
  frmSkin.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frmSkin.size(),
                                          frmSkin.screen()->availableGeometry()));
  frmSkin.show();
  return QApplication::exec();
}
