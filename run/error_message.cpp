#include "run/error_message.h"

#include "model/model_error.h"

namespace skin {

QString ErrorMessage(const std::exception& error) {
  if (const auto* modelError = dynamic_cast<const ModelError*>(&error)) {
    return QString::fromStdString(modelError->UserText());
  }
  return QString::fromLocal8Bit(error.what());
}

}  // namespace skin
