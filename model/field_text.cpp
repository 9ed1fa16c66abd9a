#include "model/field_text.h"

#include <algorithm>

namespace skin {
namespace {

constexpr std::string_view kMinusSign = "\u2212";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool MayHoldFieldText(std::string_view text) {
  return std::all_of(
             text.begin(), text.end(),
             [](char c) { return IsNumberCharacter(static_cast<unsigned char>(c)) || c == ','; }) &&
         std::count(text.begin(), text.end(), ',') <= 1;
}

std::optional<std::string> PastedFieldText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      result += '-';
      i += kMinusSign.size() - 1;
    } else {
      result += text[i] == '.' ? ',' : text[i];
    }
  }
  if (!MayHoldFieldText(result)) return std::nullopt;
  return result;
}

}  // namespace skin
