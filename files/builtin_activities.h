#pragma once

#include <QString>
#include <QStringList>

#include "files/activity_file.h"

namespace skin {

// Where the built-in activities live in the resource system.
inline constexpr char kBuiltInActivityFolder[] = ":/activities";

// The built-in activities' resource paths in the order of the numbers their
// names begin with ("9_…" before "10_…"), which is the order of the «Занятия»
// menu; empty in a program built without them.
QStringList BuiltInActivities();

// The number its file's name begins with: the place in the menu from 1 and
// the number of its task sheet.
int BuiltInActivityNumber(const QString& path);

// One's title, read without the checks, for the menu: the checks compute
// every step and wait until the activity is chosen.
QString BuiltInActivityTitle(const QString& path);

// Reads one of them with every check of ReadActivityFile.
ActivityReading ReadBuiltInActivity(const QString& path);

}  // namespace skin
