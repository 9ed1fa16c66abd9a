#include "docs/tool/placeholder_args.h"

#include <QRegularExpression>
#include <stdexcept>
#include <utility>

namespace skin::docs {
namespace {

constexpr int kDefaultDigits = 4;

}  // namespace

PlaceholderArgs ParseArgs(const QString& text) {
  PlaceholderArgs args;
  static const QRegularExpression pair(QString::fromUtf8(R"re((\w+)=(?:"([^"]*)"|(\S+)))re"));
  for (const auto& match : pair.globalMatch(text)) {
    args.insert(match.captured(1), match.hasCaptured(2) && !match.captured(2).isNull()
                                       ? match.captured(2)
                                       : match.captured(3));
  }
  return args;
}

double Args::Number(const QString& key) const {
  if (!args_.contains(key)) Fail(QStringLiteral("needs ") + key);
  bool ok = false;
  const double value = args_.value(key).toDouble(&ok);
  if (!ok) Fail(QStringLiteral("cannot read ") + key);
  return value;
}

double Args::Number(const QString& key, double fallback) const {
  return args_.contains(key) ? Number(key) : fallback;
}

int Args::Digits() const {
  return static_cast<int>(Number(QStringLiteral("digits"), kDefaultDigits));
}

double Args::Ratio() const {
  if (Has(QStringLiteral("q"))) return Number(QStringLiteral("q"));
  return Number(QStringLiteral("R")) * 1e-3 / Depth();
}

double Args::Depth() const {
  return SkinDepth(Number(QStringLiteral("f")),
                   Number(QStringLiteral("sigma"), Inputs{}.conductivity),
                   Number(QStringLiteral("mu"), 1));
}

Inputs Args::ModelInputs() const {
  const Inputs defaults;
  return {Number(QStringLiteral("R"), defaults.radiusMm),
          Number(QStringLiteral("f"), defaults.frequency),
          Number(QStringLiteral("sigma"), defaults.conductivity),
          Number(QStringLiteral("mu"), defaults.permeability),
          Number(QStringLiteral("T"), defaults.time)};
}

InputTexts Args::Texts() const {
  InputTexts texts;
  const std::pair<const char*, std::string InputTexts::*> fields[] = {
      {"radius", &InputTexts::radius},
      {"frequency", &InputTexts::frequency},
      {"conductivity", &InputTexts::conductivity},
      {"permeability", &InputTexts::permeability},
      {"time", &InputTexts::time}};
  for (const auto& [key, field] : fields) {
    if (Has(QString::fromLatin1(key))) texts.*field = Text(QString::fromLatin1(key)).toStdString();
  }
  return texts;
}

void Args::Fail(const QString& message) const {
  throw std::runtime_error(("\\val{" + name_ + "}: " + message).toStdString());
}

}  // namespace skin::docs
