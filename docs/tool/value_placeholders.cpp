#include "value_placeholders.h"

#include <QHash>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "conductor_impedance.h"
#include "decimal_text.h"
#include "field_profile.h"
#include "kelvin.h"
#include "model_values.h"

namespace skin::docs {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kDefaultDigits = 4;

class Args {
 public:
  Args(const QString& name, const PlaceholderArgs& args) : name_(name), args_(args) {}

  double Number(const QString& key) const {
    if (!args_.contains(key)) Fail(QStringLiteral("needs ") + key);
    bool ok = false;
    const double value = args_.value(key).toDouble(&ok);
    if (!ok) Fail(QStringLiteral("cannot read ") + key);
    return value;
  }
  double Number(const QString& key, double fallback) const { return args_.contains(key) ? Number(key) : fallback; }
  int Digits() const { return static_cast<int>(Number(QStringLiteral("digits"), kDefaultDigits)); }
  QString Text(const QString& key) const { return args_.value(key); }
  bool Has(const QString& key) const { return args_.contains(key); }

  // The ratio q given directly (q=...) or as a conductor: R in mm, f, sigma, mu.
  double Ratio() const {
    if (Has(QStringLiteral("q"))) return Number(QStringLiteral("q"));
    return Number(QStringLiteral("R")) * 1e-3 / Depth();
  }
  double Depth() const {
    return SkinDepth(Number(QStringLiteral("f")), Number(QStringLiteral("sigma"), Inputs{}.conductivity),
                     Number(QStringLiteral("mu"), 1));
  }
  Inputs ModelInputs() const {
    const Inputs defaults;
    return {Number(QStringLiteral("R"), defaults.radiusMm), Number(QStringLiteral("f"), defaults.frequency),
            Number(QStringLiteral("sigma"), defaults.conductivity), Number(QStringLiteral("mu"), defaults.permeability),
            Number(QStringLiteral("T"), defaults.time)};
  }
  InputTexts Texts() const {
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
  [[noreturn]] void Fail(const QString& message) const {
    throw std::runtime_error(("{{" + name_ + "}} " + message).toStdString());
  }

 private:
  QString name_;
  const PlaceholderArgs& args_;
};

QString Number(const Args& args, double value) { return NumberText(value, args.Digits()); }

QString ProgramText(const Args& args) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(args.Texts(), params, trace);
  const QString which = args.Text(QStringLiteral("which"));
  const std::optional<std::string>* text = nullptr;
  if (which == u"depth") text = &trace.depthLabel;
  if (which == u"ratio") text = &trace.ratioLabel;
  if (which == u"panel0") text = &trace.panel0;
  if (which == u"panel1") text = &trace.panel1;
  if (which == u"panel2") text = &trace.panel2;
  if (!text || !*text) args.Fail(QStringLiteral("has no text ") + which);
  return QString::fromStdString(**text).toHtmlEscaped().replace(u' ', u'\u00a0');
}

double FieldRatio(const Args& args, double (*field)(double, const ModelParams&)) {
  const ModelParams params = ParamsForRatio(args.Ratio(), args.Number(QStringLiteral("phi"), 0) * kDegree);
  return field(args.Number(QStringLiteral("s")) * params.Radius, params);
}

using Handler = std::function<QString(const Args&)>;

const QHash<QString, Handler>& Handlers() {
  static const QHash<QString, Handler> handlers = {
      {QStringLiteral("delta"),
       [](const Args& a) {
         return a.Text(QStringLiteral("unit")) == u"mm" ? MillimetreText(a.Depth(), a.Digits())
                                                         : LengthText(a.Depth(), a.Digits());
       }},
      {QStringLiteral("q"), [](const Args& a) { return Number(a, a.Ratio()); }},
      {QStringLiteral("slab_r"), [](const Args& a) { return Number(a, SlabImpedance(a.Ratio()).resistance); }},
      {QStringLiteral("slab_x"), [](const Args& a) { return Number(a, SlabImpedance(a.Ratio()).reactance); }},
      {QStringLiteral("wire_r"), [](const Args& a) { return Number(a, WireImpedance(a.Ratio()).resistance); }},
      {QStringLiteral("wire_x"), [](const Args& a) { return Number(a, WireImpedance(a.Ratio()).reactance); }},
      {QStringLiteral("ber"), [](const Args& a) { return Number(a, KelvinBer(a.Number(QStringLiteral("x")))); }},
      {QStringLiteral("bei"), [](const Args& a) { return Number(a, KelvinBei(a.Number(QStringLiteral("x")))); }},
      {QStringLiteral("plane"), [](const Args& a) { return Number(a, FieldRatio(a, PlaneFieldRatio)); }},
      {QStringLiteral("cylinder"), [](const Args& a) { return Number(a, FieldRatio(a, CylinderFieldRatio)); }},
      {QStringLiteral("ezmax_p"), [](const Args& a) { return Number(a, Compute(a.ModelInputs()).EzMaxP); }},
      {QStringLiteral("ezmax_c"), [](const Args& a) { return Number(a, Compute(a.ModelInputs()).EzMaxC); }},
      {QStringLiteral("omega"), [](const Args& a) { return Number(a, Compute(a.ModelInputs()).Omega); }},
      {QStringLiteral("tick_ms"),
       [](const Args& a) { return QString::number(std::nearbyint(1000 * Compute(a.ModelInputs()).TickInterval)); }},
      {QStringLiteral("time_step"), [](const Args& a) { return Number(a, Compute(a.ModelInputs()).TimeStep); }},
      {QStringLiteral("frames_per_period"),
       [](const Args& a) {
         const ModelParams params = Compute(a.ModelInputs());
         return QString::number(std::lround(params.Period / params.TimeStep));
       }},
      {QStringLiteral("program_text"), ProgramText},
      {QStringLiteral("refusal"),
       [](const Args& a) { return QString::fromStdString(RefusalText(a.Texts())).toHtmlEscaped(); }},
      {QStringLiteral("wire_rdc"),
       [](const Args& a) {
         const double radius = a.Number(QStringLiteral("R")) * 1e-3;
         const double sigma = a.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
         return Number(a, 1e3 / (sigma * std::numbers::pi * radius * radius));
       }},
      {QStringLiteral("wire_rac"),
       [](const Args& a) {
         const double radius = a.Number(QStringLiteral("R")) * 1e-3;
         const double sigma = a.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
         return Number(a, 1e3 * WireImpedance(a.Ratio()).resistance / (sigma * std::numbers::pi * radius * radius));
       }},
      {QStringLiteral("mu0"), [](const Args&) { return ScientificText(kProgramMu0, 11); }},
      {QStringLiteral("two_pi"), [](const Args&) { return FixedText(kProgramTwoPi, 10); }},
  };
  return handlers;
}

}  // namespace

QString PlaceholderValue(const QString& name, const PlaceholderArgs& args) {
  const auto found = Handlers().find(name);
  if (found == Handlers().end()) throw std::runtime_error("unknown placeholder {{" + name.toStdString() + "}}");
  return found.value()(Args(name, args));
}

}  // namespace skin::docs
