#pragma once

#include <stdexcept>
#include <string>

namespace skin {

// The four failures the model can report. The texts are what the user sees,
// without the closing full stop that the program appends when it shows them.
inline constexpr char kNotAValidNumberMessage[] = "'%s' is not a valid floating point value";
inline constexpr char kOverflowMessage[] = "Floating point overflow";
inline constexpr char kDivisionByZeroMessage[] = "Floating point division by zero";
inline constexpr char kInvalidOperationMessage[] = "Invalid floating point operation";

// A failure of a model computation. what() is the message without the full
// stop; UserText() is the sentence shown in the error box.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  std::string UserText() const { return std::string(what()) + "."; }

  // "'<text>' is not a valid floating point value"
  static ModelError NotAValidNumber(const std::string& text);
};

}  // namespace skin
