#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace skin {

// What to do with a path that names an existing pipe, device or socket (or
// one of the process's own descriptors: /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N).
enum class StreamTarget {
  Refuse,         // the window: such a file is neither replaced nor waited on
  WriteDirectly,  // the command line: written into, as a shell's ">" does
};

// Writes `bytes` as the whole content of the file at `path` and gives 0, or
// the errno of the first call that failed (kNotRegularFile for a stream that
// is refused). A regular file, or a new one, is written into a temporary
// file beside it that is written, synced, closed and renamed over it, each
// step checked: on a failure the old file is left as it was and the
// temporary file is removed. A symbolic link is followed, and a replaced
// file keeps its permissions.
int WriteWholeFile(const QString& path, const QByteArray& bytes, StreamTarget streams);

// Writes all of `bytes` to an open descriptor; 0 or the errno of the write
// that failed.
int WriteToDescriptor(int descriptor, const QByteArray& bytes);

// The system calls through which files are written, each returning what the
// POSIX call returns and setting errno. Tests put in calls that fail as a
// full disk, a read-only file system or a broken device would.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int descriptor, const void* data, size_t size);
  int (*fsync)(int descriptor);
  int (*close)(int descriptor);
  int (*rename)(const char* from, const char* to);
};

// Makes the writes that follow use `calls` (nullptr: the system's again).
void UseFileCallsForTesting(const FileCalls* calls);

}  // namespace skin
