#include "files/system_error.h"

#include <cerrno>

#include <QCoreApplication>

namespace skin {
namespace {

struct Reason {
  int code;
  const char* text;  // the window's
  const char* english;
};

// clang-format off
constexpr Reason kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("skin::SystemError", "на диске нет свободного места"),
     "no space left on the device"},
    {EDQUOT, QT_TRANSLATE_NOOP("skin::SystemError", "исчерпана дисковая квота"),
     "the disk quota is used up"},
    {EFBIG, QT_TRANSLATE_NOOP("skin::SystemError", "файл больше, чем система разрешает записать"),
     "the file is larger than the system allows"},
    {EROFS, QT_TRANSLATE_NOOP("skin::SystemError", "файловая система доступна только для чтения"),
     "the file system is read-only"},
    {EACCES, QT_TRANSLATE_NOOP("skin::SystemError", "нет прав доступа"), "permission denied"},
    {EPERM, QT_TRANSLATE_NOOP("skin::SystemError", "операция не разрешена"),
     "the operation is not permitted"},
    {ELOOP, QT_TRANSLATE_NOOP("skin::SystemError", "в пути слишком много символических ссылок"),
     "too many symbolic links in the path"},
    {EMLINK, QT_TRANSLATE_NOOP("skin::SystemError", "слишком много ссылок"), "too many links"},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("skin::SystemError", "слишком длинное имя файла"),
     "the file name is too long"},
    {EISDIR, QT_TRANSLATE_NOOP("skin::SystemError", "это папка, а не файл"),
     "it is a folder, not a file"},
    {ENOENT, QT_TRANSLATE_NOOP("skin::SystemError", "нет такого файла или папки"),
     "no such file or folder"},
    {ENOTDIR, QT_TRANSLATE_NOOP("skin::SystemError", "часть пути не является папкой"),
     "a part of the path is not a folder"},
    {EIO, QT_TRANSLATE_NOOP("skin::SystemError", "ошибка ввода-вывода"), "an input/output error"},
    {EBUSY, QT_TRANSLATE_NOOP("skin::SystemError", "файл или устройство занято"),
     "the file or device is busy"},
    {ETXTBSY, QT_TRANSLATE_NOOP("skin::SystemError", "файл занят"), "the file is busy"},
    {EMFILE, QT_TRANSLATE_NOOP("skin::SystemError", "открыто слишком много файлов"),
     "too many open files"},
    {ENFILE, QT_TRANSLATE_NOOP("skin::SystemError", "в системе открыто слишком много файлов"),
     "too many open files in the system"},
    {ENXIO, QT_TRANSLATE_NOOP("skin::SystemError", "устройство не подключено или канал никто не читает"),
     "no such device, or nobody reads the pipe"},
    {EPIPE, QT_TRANSLATE_NOOP("skin::SystemError", "читающая сторона закрыла канал"),
     "the reading end closed the pipe"},
    {EXDEV, QT_TRANSLATE_NOOP("skin::SystemError", "файл нельзя переместить на другую файловую систему"),
     "the file cannot be moved to another file system"},
    {ENOMEM, QT_TRANSLATE_NOOP("skin::SystemError", "не хватает памяти"), "out of memory"},
    {EINVAL, QT_TRANSLATE_NOOP("skin::SystemError", "недопустимая операция для этого файла"),
     "the operation is not valid for this file"},
    {kNotRegularFile,
     QT_TRANSLATE_NOOP("skin::SystemError", "это не обычный файл, а канал, устройство или сокет"),
     "not a regular file but a pipe, a device or a socket"},
};
// clang-format on

const Reason* ReasonOf(int code) {
  for (const Reason& reason : kReasons) {
    if (reason.code == code) return &reason;
  }
  return nullptr;
}

}  // namespace

QString SystemErrorText(int code) {
  if (const Reason* reason = ReasonOf(code))
    return QCoreApplication::translate("skin::SystemError", reason->text);
  return QCoreApplication::translate("skin::SystemError", "системная ошибка %1").arg(code);
}

QString SystemErrorEnglish(int code) {
  if (const Reason* reason = ReasonOf(code)) return QString::fromLatin1(reason->english);
  return QStringLiteral("system error %1").arg(code);
}

}  // namespace skin
