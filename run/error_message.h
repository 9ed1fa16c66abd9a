#pragma once

#include <exception>

#include <QString>

namespace skin {

// The sentence an error box shows for a failure: a model error's user text,
// or the library's own message for any other exception.
QString ErrorMessage(const std::exception& error);

}  // namespace skin
