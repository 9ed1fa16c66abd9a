#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace skin {

// What a parameter file (.skin) holds: the five input texts exactly as typed
// and the geometry index (0 flat, 1 cylinder, 2 comparison).
struct ParameterSet {
  QString radius;
  QString frequency;
  QString conductivity;
  QString permeability;
  QString time;
  int geometry = 0;
  friend bool operator==(const ParameterSet&, const ParameterSet&) = default;
};

// The suffix of a parameter file's name; its MIME type is
// application/x-skin-effect.
inline constexpr char kParameterFileSuffix[] = "skin";

// Files above this size are refused unread: a parameter set takes a few
// hundred bytes.
inline constexpr qint64 kLargestParameterFile = 64 * 1024;

// The file's contents: a UTF-8 JSON object
//   {"format": "skin-effect-parameters", "version": 1, "radius": "1,0",
//    "frequency": "50000", "conductivity": "5,81E+7", "permeability": "1",
//    "time": "2,000", "geometry": 0}
// with its keys in Qt's order, indented. Equal sets give equal bytes.
QByteArray ParameterFileBytes(const ParameterSet& set);

// A file read, or why it was refused: a message in Russian that names the
// file and, where one is at fault, the field.
struct ParameterFileReading {
  std::optional<ParameterSet> set;
  QString problem;
};

// Reads and checks a whole file before anything uses it. Refused: a file
// that cannot be read, anything but a regular file (refused before it is
// read, so a pipe never holds the program), an empty one, one above
// kLargestParameterFile, one that is not a JSON object of the format above,
// a missing, unknown or repeated key, a value of the wrong type, an input
// text with a NUL character or one that the fields could not hold
// (MayHoldFieldText), a version other than 1 and a geometry other than 0, 1
// or 2.
ParameterFileReading ReadParameterFile(const QString& path);

// Writes the set into `path` as WriteWholeFile does: an earlier file there
// stays intact unless the new one is complete. Gives the message of a
// failure, naming the file and the system's reason, or an empty text.
QString WriteParameterFile(const QString& path, const ParameterSet& set);

}  // namespace skin
