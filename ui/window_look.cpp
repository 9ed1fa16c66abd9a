#include "window_look.h"

#include <QWidget>

namespace skin {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

void SetBackground(QWidget* widget, Rgb color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  widget->setPalette(palette);
}

}  // namespace skin
