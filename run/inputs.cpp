#include "run/inputs.h"

#include "model/model_error.h"
#include "model/number_text.h"

namespace skin {
namespace {

bool ReadsAsNumber(const std::string& text) {
  try {
    StoreDouble(ReadNumber(text));
    return true;
  } catch (const ModelError&) {
    return false;
  }
}

}  // namespace

QString ShownFieldText(std::string_view held, char separator) {
  QString shown = QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()));
  return shown.replace(QLatin1Char(kDecimalSeparator), QLatin1Char(separator));
}

std::string HeldFieldText(const QString& shown, char separator) {
  return QString(shown)
      .replace(QLatin1Char(separator), QLatin1Char(kDecimalSeparator))
      .toStdString();
}

Inputs::Inputs(QObject* parent) : QObject(parent) {}

void Inputs::setTexts(const InputTexts& texts) {
  if (texts == texts_) return;
  texts_ = texts;
  for (std::string InputTexts::*field : kInputFields) settleText(field);
  emit changed();
}

void Inputs::setText(std::string InputTexts::*field, const std::string& text) {
  if (texts_.*field == text) return;
  texts_.*field = text;
  settleText(field);
  emit changed();
}

void Inputs::typeText(std::string InputTexts::*field, const std::string& text) {
  if (texts_.*field == text) return;
  texts_.*field = text;
  emit changed();
}

void Inputs::settleText(std::string InputTexts::*field) {
  if (ReadsAsNumber(texts_.*field)) settled_.*field = texts_.*field;
}

void Inputs::setGeometry(Geometry geometry) {
  if (geometry_ == geometry) return;
  geometry_ = geometry;
  emit changed();
}

void Inputs::lock(InputLock reason) { setLocks(locks_ | static_cast<unsigned>(reason)); }

void Inputs::unlock(InputLock reason) { setLocks(locks_ & ~static_cast<unsigned>(reason)); }

void Inputs::setLocks(unsigned locks) {
  const bool wasLocked = isLocked();
  locks_ = locks;
  if (isLocked() != wasLocked) emit lockChanged(isLocked());
}

}  // namespace skin
