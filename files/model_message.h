#pragma once

#include <QString>

#include "model/frequency_response.h"
#include "model/model_error.h"

namespace skin {

// A model error's reason in the interface's language, without the closing
// full stop, to be quoted inside a sentence of the window: «деление на ноль
// при вычислениях с плавающей точкой». The model's own texts (model_error.h,
// tube.h) are English, as the command line prints them.
QString ModelErrorReason(const ModelError& error);

// Why the inputs give no operating point, as a clause of a sentence
// ("в поле «Частота тока» не число").
QString ResponseFaultReason(const ResponseFault& fault);

}  // namespace skin
