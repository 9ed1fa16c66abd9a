#pragma once

#include <QString>

namespace skin::docs {

// The HTML of the table {{table name}}, its numbers computed at build time.
// Throws std::runtime_error for an unknown name.
QString GeneratedTable(const QString& name);

}  // namespace skin::docs
