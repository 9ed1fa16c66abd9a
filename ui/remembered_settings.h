#pragma once

#include <optional>

#include <QString>

namespace skin {

// The choices the program remembers between runs (QSettings), as read back.
// The settings file may have been edited by hand or written by another
// version: each reader gives a value only when it is one the program could
// have written itself, and nothing otherwise, so that the caller takes its
// default.

std::optional<bool> RememberedFlag(const QString& key);
// A finite number from lowest to highest.
std::optional<double> RememberedNumber(const QString& key, double lowest, double highest);
// An index from 0 to count - 1.
std::optional<int> RememberedIndex(const QString& key, int count);
// A folder that exists.
std::optional<QString> RememberedFolder(const QString& key);

}  // namespace skin
