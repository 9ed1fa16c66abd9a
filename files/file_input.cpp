/*
 * Opens the path without blocking, then inspects the opened descriptor so only a regular file is
 * read, in chunks up to the limit.
 */
#include "files/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <QFile>

#include "files/system_error.h"

namespace skin {

FileReading ReadRegularFile(const QString& path, qint64 limit) {
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // Bytes stay empty and errno says why.
  if (descriptor < 0) return {{}, errno};
  FileReading reading;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    reading.error = errno;
  } else if (S_ISDIR(status.st_mode)) {
    reading.error = EISDIR;
  } else if (!S_ISREG(status.st_mode)) {
    reading.error = kNotRegularFile;
  }
  // Stops at the limit, at end of file or at the first error.
  while (reading.error == 0 && reading.bytes.size() < limit) {
    char chunk[4096];
    const qint64 wanted = std::min<qint64>(sizeof chunk, limit - reading.bytes.size());
    const ssize_t got = ::read(descriptor, chunk, static_cast<size_t>(wanted));
    // A read cut short by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) reading.error = errno;
    if (got <= 0) break;
    reading.bytes.append(chunk, got);
  }
  ::close(descriptor);
  // An error drops any bytes already read, so no partial file reaches the caller.
  if (reading.error != 0) reading.bytes.clear();
  return reading;
}

}  // namespace skin
