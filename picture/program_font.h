#pragma once

#include <QFont>

namespace skin {

// The program's font, in the picture and in every window: "MS Sans Serif" at
// the given pixel height, falling back to the narrowest sans-serif at hand, so
// that the labels keep to the widths the layout gives them.
QFont ProgramFont(int pixelSize = 11);

// The family that ProgramFont resolves to on this machine.
QString ProgramFontFamily();

}  // namespace skin
