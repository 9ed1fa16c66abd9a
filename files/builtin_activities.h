#pragma once

#include <QString>
#include <QStringList>

#include "files/activity_file.h"

namespace skin {

// Where the built-in activities live in the resource system: the Russian
// ones, and their English twins under the same names, which differ from them
// in the human texts only.
inline constexpr char kBuiltInActivityFolder[] = ":/activities";
inline constexpr char kEnglishBuiltInActivityFolder[] = ":/activities/en";

// The built-in activities' resource paths, in English or in Russian, in the
// order of the numbers their names begin with ("9_…" before "10_…"), which is
// the order of the «Занятия» menu; empty in a program built without them.
QStringList BuiltInActivities(bool english = false);

// The number its file's name begins with: the place in the menu from 1 and
// the number of its task sheet.
int BuiltInActivityNumber(const QString& path);

// One's title, read without the checks, for the menu: the checks compute
// every step and wait until the activity is chosen.
QString BuiltInActivityTitle(const QString& path);

// Reads one of them with every check of ReadActivityFile.
ActivityReading ReadBuiltInActivity(const QString& path);

}  // namespace skin
