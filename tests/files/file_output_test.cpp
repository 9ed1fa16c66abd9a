// Writing a file whole or not at all: a real EFBIG in a child process, and
// every other failure through calls that fail as a full disk, a read-only
// file system or a broken device would; the reasons in words.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/file_output.h"
#include "files/system_error.h"

namespace {

const QByteArray kOldContent = "the old content\n";
const QByteArray kNewContent(5000, 'x');

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in the folder, hidden files too.
QStringList Entries(const QTemporaryDir& folder) {
  return QDir(folder.path())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A child process that may not grow a file past 100 bytes, SIGXFSZ ignored,
// writes 5000: a real EFBIG every time, as root too. Over an old file that
// file stays as it was; a new one is not left behind.
TEST(WriteWholeFile, AFileTooLargeLeavesTheOldOneAndNoPart) {
  for (const bool old : {true, false}) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.csv"));
    if (old) Put(path, kOldContent);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit limit{100, 100};
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, SIG_IGN);
      _exit(skin::WriteWholeFile(path, kNewContent, skin::StreamTarget::Refuse));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Entries(folder), old ? QStringList{QStringLiteral("data.csv")} : QStringList{});
    if (old) {
      EXPECT_EQ(Read(path), kOldContent);
    }
  }
}

// The failing device: the call `failing` of the writing fails with `error`.
enum class Call { None, Open, Write, Fsync, Close, Rename };

Call failing = Call::None;
int error = 0;

bool Fails(Call call) {
  if (call != failing) return false;
  errno = error;
  return true;
}

int Open(const char* path, int flags, mode_t mode) {
  return Fails(Call::Open) ? -1 : open(path, flags, mode);
}
ssize_t Write(int descriptor, const void* data, size_t size) {
  return Fails(Call::Write) ? -1 : write(descriptor, data, size);
}
int Fsync(int descriptor) { return Fails(Call::Fsync) ? -1 : fsync(descriptor); }
int Close(int descriptor) {
  close(descriptor);
  return Fails(Call::Close) ? -1 : 0;
}
int Rename(const char* from, const char* to) { return Fails(Call::Rename) ? -1 : rename(from, to); }

constexpr skin::FileCalls kFailingCalls{Open, Write, Fsync, Close, Rename};

struct FailureCase {
  const char* name;
  Call call;
  int error;
  const char* text;  // the window's reason
  const char* english;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailingDevice : public testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { skin::UseFileCallsForTesting(&kFailingCalls); }
  void TearDown() override { skin::UseFileCallsForTesting(nullptr); }
};

TEST_P(FailingDevice, LeavesTheOldFileAndGivesTheReason) {
  const FailureCase& row = GetParam();
  failing = row.call;
  error = row.error;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.skin"));
  Put(path, kOldContent);
  EXPECT_EQ(skin::WriteWholeFile(path, kNewContent, skin::StreamTarget::Refuse), row.error);
  EXPECT_EQ(Read(path), kOldContent);
  EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("a.skin")});
  EXPECT_EQ(skin::SystemErrorText(row.error), QString::fromUtf8(row.text));
  EXPECT_EQ(skin::SystemErrorEnglish(row.error), QString::fromUtf8(row.english));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, FailingDevice,
    testing::Values(
        FailureCase{"OpenReadOnly", Call::Open, EROFS,
                    "файловая система доступна только для чтения", "the file system is read-only"},
        FailureCase{"OpenNoPermission", Call::Open, EACCES, "нет прав доступа", "permission denied"},
        FailureCase{"OpenNameTooLong", Call::Open, ENAMETOOLONG, "слишком длинное имя файла",
                    "the file name is too long"},
        FailureCase{"OpenLinkLoop", Call::Open, ELOOP, "в пути слишком много символических ссылок",
                    "too many symbolic links in the path"},
        FailureCase{"OpenNoFolder", Call::Open, ENOENT, "нет такого файла или папки",
                    "no such file or folder"},
        FailureCase{"WriteNoSpace", Call::Write, ENOSPC, "на диске нет свободного места",
                    "no space left on the device"},
        FailureCase{"WriteQuota", Call::Write, EDQUOT, "исчерпана дисковая квота",
                    "the disk quota is used up"},
        FailureCase{"WriteTooLarge", Call::Write, EFBIG, "файл больше, чем система разрешает записать",
                    "the file is larger than the system allows"},
        FailureCase{"WriteDevice", Call::Write, EIO, "ошибка ввода-вывода", "an input/output error"},
        FailureCase{"SyncDevice", Call::Fsync, EIO, "ошибка ввода-вывода", "an input/output error"},
        FailureCase{"CloseNoSpace", Call::Close, ENOSPC, "на диске нет свободного места",
                    "no space left on the device"},
        FailureCase{"RenameTooManyLinks", Call::Rename, EMLINK, "слишком много ссылок",
                    "too many links"},
        FailureCase{"RenameNotPermitted", Call::Rename, EPERM, "операция не разрешена",
                    "the operation is not permitted"},
        FailureCase{"RenameOntoAFolder", Call::Rename, EISDIR, "это папка, а не файл",
                    "it is a folder, not a file"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
// clang-format on

// A device that takes a few bytes at a time still gets the whole content.
ssize_t WriteThreeBytes(int descriptor, const void* data, size_t size) {
  return write(descriptor, data, std::min<size_t>(size, 3));
}

TEST(WriteWholeFile, ShortWritesAreContinued) {
  const skin::FileCalls calls{Open, WriteThreeBytes, Fsync, Close, Rename};
  failing = Call::None;
  skin::UseFileCallsForTesting(&calls);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.csv"));
  EXPECT_EQ(skin::WriteWholeFile(path, kNewContent, skin::StreamTarget::Refuse), 0);
  skin::UseFileCallsForTesting(nullptr);
  EXPECT_EQ(Read(path), kNewContent);
}

// A link is followed and stays a link; the file replaced keeps its
// permissions.
TEST(WriteWholeFile, ReplacesTheFileALinkNamesWithItsPermissions) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("target.skin"));
  const QString link = folder.filePath(QStringLiteral("link.skin"));
  Put(target, kOldContent);
  ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(skin::WriteWholeFile(link, kNewContent, skin::StreamTarget::Refuse), 0);
  EXPECT_EQ(Read(target), kNewContent);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(folder),
            (QStringList{QStringLiteral("link.skin"), QStringLiteral("target.skin")}));
}

// What is not a regular file is neither replaced nor written by the window;
// a folder or a link to nothing is not written either.
TEST(WriteWholeFile, RefusesWhatIsNoRegularFile) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("pipe.skin"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.skin")));
  ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nothing")),
                          folder.filePath(QStringLiteral("dangling.skin"))));
  const struct {
    const char* name;
    int error;
  } rows[] = {{"pipe.skin", skin::kNotRegularFile},
              {"folder.skin", EISDIR},
              {"dangling.skin", ENOENT},
              {"missing/a.skin", ENOENT}};
  for (const auto& row : rows) {
    const QString path = folder.filePath(QString::fromLatin1(row.name));
    EXPECT_EQ(skin::WriteWholeFile(path, kNewContent, skin::StreamTarget::Refuse), row.error)
        << row.name;
  }
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(Entries(folder),
            (QStringList{QStringLiteral("dangling.skin"), QStringLiteral("folder.skin"),
                         QStringLiteral("pipe.skin")}));
}

}  // namespace
