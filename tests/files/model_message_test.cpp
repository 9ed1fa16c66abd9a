// The model's English reasons as the Russian interface quotes them.
#include "files/model_message.h"

#include <gtest/gtest.h>

#include "model/tube.h"

namespace {

// One row of the table. `what` names the row in gtest's output, `error` is the model's error built
// through its own constructors, and `shown` is the exact text that ModelErrorReason must give for
// it.
struct Reason {
  const char* what;
  skin::ModelError error;
  const char* shown;
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing row is printed by its `what`
// rather than as the raw bytes of the struct.
void PrintTo(const Reason& reason, std::ostream* out) { *out << reason.what; }

class ModelMessage : public ::testing::TestWithParam<Reason> {};

TEST_P(ModelMessage, ReachesTheWindowInItsLanguage) {
  // Both sides are compared as UTF-8 std::string, so the Russian text and the «» quotes must match
  // byte for byte.
  EXPECT_EQ(skin::ModelErrorReason(GetParam().error).toStdString(), GetParam().shown);
}

// The empty-text row shows that the quotes stay even with nothing between them, giving «».
INSTANTIATE_TEST_SUITE_P(
    Table, ModelMessage,
    ::testing::Values(Reason{"overflow", skin::ModelError(skin::kOverflowMessage),
                             "переполнение при вычислениях с плавающей точкой"},
                      Reason{"division by zero", skin::ModelError(skin::kDivisionByZeroMessage),
                             "деление на ноль при вычислениях с плавающей точкой"},
                      Reason{"invalid operation", skin::ModelError(skin::kInvalidOperationMessage),
                             "недопустимая операция с плавающей точкой"},
                      Reason{"bore", skin::ModelError(skin::kBoreOutOfRangeMessage),
                             "внутренний радиус должен быть не меньше 0 и меньше внешнего"},
                      Reason{"not a number", skin::ModelError::NotAValidNumber("5-3"),
                             "«5-3» не является числом"},
                      Reason{"an empty text", skin::ModelError::NotAValidNumber(""),
                             "«» не является числом"},
                      // A reason without a translation is quoted as the model gives it.
                      Reason{"unknown", skin::ModelError("Stack overflow"), "Stack overflow"}));

}  // namespace
