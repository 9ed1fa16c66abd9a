// Saving from the «Файл» menu on a disk that fails: the old file stays as it
// was, nothing is left beside it, and the message names the file and the
// system's reason. A real EFBIG comes from a file size limit with SIGXFSZ
// ignored; the other reasons from a device that fails as a full disk or a
// read-only file system would.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "files/file_output.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::AnswerDialogs;
using skin::testing::ChooseFile;
using skin::testing::ReadBox;
using skin::testing::WindowDriver;

namespace {

const QByteArray kOldContent = "the old file\n";

// A device whose every write fails with `failure`.
int failure = 0;
ssize_t FailingWrite(int, const void*, size_t) {
  errno = failure;
  return -1;
}
int Open(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }
constexpr skin::FileCalls kFailingDevice{Open, FailingWrite, fsync, close, rename};

// A handler for AnswerDialogs: the file dialog answered with `path`, a file
// that is there, and the question whether to replace it answered yes, after
// `then`. (The question opens inside the file dialog's handler.)
std::function<void(QWidget*)> ChooseToReplace(const QString& path, std::function<void()> then) {
  return [path, then](QWidget* dialog) {
    QTimer::singleShot(0, [then] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY2(box, "the question whether to replace the file was expected");
      then();
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    ChooseFile(path)(dialog);
  };
}

// A handler for AnswerDialogs: the picture size offered, accepted.
void AcceptSize(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }

}  // namespace

class SavingTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  // Saves with `key` over an old file `name` while writing fails with the
  // row's error, and checks what is left and the box's text: `message`, the
  // file's name and the row's reason.
  void saveFailing(QKeySequence key, const QString& name, bool picture, const QString& message) {
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldContent) == kOldContent.size());
    old.close();
    const rlimit unlimited = [] {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      return limit;
    }();
    const auto restore = qScopeGuard([unlimited] {
      skin::UseFileCallsForTesting(nullptr);
      setrlimit(RLIMIT_FSIZE, &unlimited);
      signal(SIGXFSZ, SIG_DFL);
    });
    // The real limit is set only for the save itself, after the dialogs.
    const auto failFromNowOn = [error, unlimited] {
      if (error == EFBIG) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
      } else {
        failure = error;
        skin::UseFileCallsForTesting(&kFailingDevice);
      }
    };
    QString shown;
    std::vector<std::function<void(QWidget*)>> handlers{
        ChooseToReplace(path, picture ? std::function<void()>([] {}) : failFromNowOn)};
    if (picture) {
      handlers.push_back([&](QWidget* dialog) {
        failFromNowOn();
        AcceptSize(dialog);
      });
    }
    handlers.push_back(ReadBox(shown));
    QCOMPARE(AnswerDialogs([&] { press(key); }, handlers), static_cast<int>(handlers.size()));
    QCOMPARE(shown, QStringLiteral("%1 «%2»: %3.").arg(message, name, reason));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), kOldContent);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
  }

  void failures() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file size limit")
        << EFBIG << QStringLiteral("файл больше, чем система разрешает записать");
    QTest::newRow("full disk") << ENOSPC << QStringLiteral("на диске нет свободного места");
    QTest::newRow("read-only") << EROFS
                               << QStringLiteral("файловая система доступна только для чтения");
  }

 private slots:
  void parameters_data() { failures(); }
  void parameters() {
    saveFailing(Qt::CTRL | Qt::Key_S, QStringLiteral("a.skin"), false,
                QStringLiteral("Параметры не сохранены в файл"));
  }

  void profile_data() { failures(); }
  void profile() {
    saveFailing(Qt::CTRL | Qt::SHIFT | Qt::Key_E, QStringLiteral("p.csv"), false,
                QStringLiteral("Профиль не сохранён в файл"));
  }

  void png_data() { failures(); }
  void png() {
    saveFailing(Qt::CTRL | Qt::SHIFT | Qt::Key_S, QStringLiteral("r.png"), true,
                QStringLiteral("Рисунок не сохранён в файл"));
  }

  void svg_data() { failures(); }
  void svg() {
    saveFailing(Qt::CTRL | Qt::SHIFT | Qt::Key_S, QStringLiteral("r.svg"), true,
                QStringLiteral("Рисунок не сохранён в файл"));
  }

  // A negative radius takes no samples: the profile is refused before the
  // file dialog opens, so no file is written.
  void anEmptyProfileIsNotSaved() {
    WindowDriver(*window_).type(names::kRadiusField, QStringLiteral("-1"));
    QString shown;
    QCOMPARE(AnswerDialogs([&] { press(Qt::CTRL | Qt::SHIFT | Qt::Key_E); }, {ReadBox(shown)}), 1);
    QCOMPARE(shown, QStringLiteral("Профиль не сохранён: при отрицательном радиусе в таблице нет "
                                   "ни одной строки."));
  }
};

SKIN_TEST_MAIN(SavingTest)
#include "main_window_saving_test.moc"
