#include "picture/program_font.h"

#include <QFontInfo>
#include <QStringList>

namespace skin {

QFont ProgramFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

QString ProgramFontFamily() { return QFontInfo(ProgramFont()).family(); }

}  // namespace skin
