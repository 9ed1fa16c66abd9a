#pragma once

#include <QByteArray>
#include <QString>

namespace skin {

// A file's bytes, or why they could not be read.
struct FileReading {
  QByteArray bytes;
  int error = 0;  // errno, or kNotRegularFile
};

// Reads at most `limit` bytes from the start of a regular file. Anything
// else is refused before a byte is read: the file is opened without waiting
// (a pipe with no writer would hold the program in open() until one came),
// and a pipe, a device, a socket or a folder is closed again unread.
FileReading ReadRegularFile(const QString& path, qint64 limit);

}  // namespace skin
