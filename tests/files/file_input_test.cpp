// Reading only regular files: a pipe with no writer, a device or a folder is
// refused at once, before a byte is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/file_input.h"
#include "files/system_error.h"

namespace {

TEST(ReadRegularFile, RefusesWhatIsNoRegularFile) {
  QTemporaryDir folder;
  const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("x.skin")));
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.skin")));
  const struct {
    const char* name;
    int error;
  } rows[] = {{"x.skin", skin::kNotRegularFile}, {"folder.skin", EISDIR}, {"missing.skin", ENOENT}};
  for (const auto& row : rows) {
    const skin::FileReading reading =
        skin::ReadRegularFile(folder.filePath(QString::fromLatin1(row.name)), 100);
    EXPECT_EQ(reading.error, row.error) << row.name;
    EXPECT_TRUE(reading.bytes.isEmpty()) << row.name;
  }
}

// A character device made in the test's folder (as root; skipped where the
// system does not allow it), one that would give bytes without end.
TEST(ReadRegularFile, RefusesADevice) {
  QTemporaryDir folder;
  const QByteArray device = QFile::encodeName(folder.filePath(QStringLiteral("zero.skin")));
  if (mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
    GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
  }
  EXPECT_EQ(skin::ReadRegularFile(QFile::decodeName(device), 100).error, skin::kNotRegularFile);
}

TEST(ReadRegularFile, ReadsAtMostTheLimit) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.skin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(QByteArray(10000, 'a')), 10000);
  file.close();
  const skin::FileReading reading = skin::ReadRegularFile(path, 5000);
  EXPECT_EQ(reading.error, 0);
  EXPECT_EQ(reading.bytes, QByteArray(5000, 'a'));
  EXPECT_EQ(skin::ReadRegularFile(path, 20000).bytes.size(), 10000);
}

}  // namespace
