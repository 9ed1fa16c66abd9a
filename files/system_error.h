#pragma once

#include <QString>

namespace skin {

// A reason that no errno names: the path is a pipe, a device or a socket,
// which the program neither reads nor replaces.
inline constexpr int kNotRegularFile = -1;

// Why a file could not be read or written, from the system's error code
// (errno) or kNotRegularFile, as words that end a sentence after a colon:
// «на диске нет свободного места». In the window's language.
QString SystemErrorText(int code);

// The same reason in English, the command line's language: "no space left on
// the device".
QString SystemErrorEnglish(int code);

}  // namespace skin
