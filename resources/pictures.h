#pragma once

#include <QIcon>

namespace skin {

// Where the program's pictures live in the resource system.
inline constexpr char kWindowIconPath[] = ":/icons/skin-effect.png";
inline constexpr char kLeaderPhotoPath[] = ":/photos/leader.jpg";
inline constexpr char kProgrammerPhotoPath[] = ":/photos/programmer.jpg";

// The glyphs of the four speed buttons of the button bar.
enum class Glyph { Start, Pause, Stop, Tools };

// The two-picture glyph of a speed button: the 16 x 16 picture for the
// enabled button and its greyed twin for the disabled one.
QIcon glyphIcon(Glyph glyph);

}  // namespace skin
