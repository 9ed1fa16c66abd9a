#include "files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "files/system_error.h"

namespace skin {
namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

constexpr FileCalls kSystemCalls{SystemOpen, ::write, ::fsync, ::close, ::rename};

const FileCalls* calls = &kSystemCalls;

// Temporary names tried before giving up on a folder full of them.
constexpr int kTemporaryNameAttempts = 100;

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N
// names: written through the process's own descriptor, these reach what the
// shell connected, a pipe or a file opened for appending alike.
std::optional<int> OwnDescriptor(const QString& path) {
  if (path == QLatin1String("/dev/stdout")) return STDOUT_FILENO;
  if (path == QLatin1String("/dev/stderr")) return STDERR_FILENO;
  static const QRegularExpression numbered(
      QStringLiteral("^(?:/dev/fd|/proc/self/fd)/(\\d{1,9})$"));
  const QRegularExpressionMatch match = numbered.match(path);
  if (match.hasMatch()) return match.captured(1).toInt();
  return std::nullopt;
}

int WriteAll(int descriptor, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = calls->write(descriptor, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= written;
  }
  return 0;
}

// An existing pipe or device, written in place; opening a pipe waits for its
// reader as a shell's ">" does.
int WriteInPlace(const QByteArray& path, const QByteArray& bytes) {
  const int descriptor = calls->open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0);
  if (descriptor < 0) return errno;
  int error = WriteAll(descriptor, bytes);
  if (calls->close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

// `target`: the regular file's own path (no link), `existing` its status
// when it is there.
int Replace(const QByteArray& target, const QByteArray& bytes, const struct stat* existing) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
  const QByteArray name = target.mid(slash + 1);
  QByteArray temporary;
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0 && attempt < kTemporaryNameAttempts; ++attempt) {
    temporary = folder + '.' + name + '.' +
                QByteArray::number(QRandomGenerator::global()->bounded(1 << 24), 16);
    descriptor = calls->open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) return errno;
  }
  if (descriptor < 0) return EEXIST;
  // A replaced file keeps its permissions; failing that it gets those of a
  // new file, which is no reason to give up the content.
  if (existing != nullptr) static_cast<void>(::fchmod(descriptor, existing->st_mode & 07777));
  int error = WriteAll(descriptor, bytes);
  if (error == 0 && calls->fsync(descriptor) != 0) error = errno;
  if (calls->close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && calls->rename(temporary.constData(), target.constData()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.constData());
  return error;
}

}  // namespace

void UseFileCallsForTesting(const FileCalls* replacement) {
  calls = replacement != nullptr ? replacement : &kSystemCalls;
}

int WriteToDescriptor(int descriptor, const QByteArray& bytes) {
  return WriteAll(descriptor, bytes);
}

int WriteWholeFile(const QString& path, const QByteArray& bytes, StreamTarget streams) {
  if (streams == StreamTarget::WriteDirectly) {
    if (const std::optional<int> descriptor = OwnDescriptor(path)) {
      return WriteToDescriptor(*descriptor, bytes);
    }
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat status {};
  if (::stat(native.constData(), &status) != 0) {
    if (errno != ENOENT) return errno;
    struct stat link {};
    if (::lstat(native.constData(), &link) == 0) return ENOENT;  // a link to nothing
    return Replace(native, bytes, nullptr);
  }
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) {
    return streams == StreamTarget::WriteDirectly ? WriteInPlace(native, bytes) : kNotRegularFile;
  }
  const std::unique_ptr<char, decltype(&std::free)> resolved(
      ::realpath(native.constData(), nullptr), &std::free);
  if (!resolved) return errno;
  return Replace(QByteArray(resolved.get()), bytes, &status);
}

}  // namespace skin
