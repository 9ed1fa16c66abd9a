#include "model_error.h"

namespace skin {

ModelError ModelError::NotAValidNumber(const std::string& text) {
  std::string message = kNotAValidNumberMessage;
  message.replace(message.find("%s"), 2, text);
  return ModelError(message);
}

}  // namespace skin
