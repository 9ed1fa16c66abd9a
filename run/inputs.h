#pragma once

#include <string>
#include <string_view>

#include <QObject>
#include <QString>

#include "model/compute_parameters.h"
#include "model/geometry.h"

namespace skin {

// A field's text as the field shows it: the record, parameter files and
// activities hold numbers with the decimal comma, while the fields show them
// with the interface's separator (the point in English). The two convert
// only here.
QString ShownFieldText(std::string_view held, char separator);
// The text the record holds for what a field shows.
std::string HeldFieldText(const QString& shown, char separator);

// Why the inputs may not be changed. Each reason locks and unlocks on its
// own: Stop lifts the run's lock and leaves an activity step's in place.
enum class InputLock : unsigned { Run = 1u << 0, Activity = 1u << 1 };

// The main window's inputs as one value: the five texts as typed and the
// geometry. The fields, the selector, the material presets, parameter files
// and activities all read and write them here; `changed` tells every change,
// whoever made it.
//
// Beside the texts as they stand, the inputs keep the settled ones: each
// field's last text that reads as a number, taken when the program set it or
// when the user finished typing it (Enter, or the focus leaving the field),
// never from the half-typed text on the way ("1E+40" on the way to "1E+400").
class Inputs final : public QObject {
  Q_OBJECT

 public:
  explicit Inputs(QObject* parent = nullptr);

  const InputTexts& texts() const { return texts_; }
  const InputTexts& settledTexts() const { return settled_; }
  Geometry geometry() const { return geometry_; }

  void setTexts(const InputTexts& texts);
  void setText(std::string InputTexts::*field, const std::string& text);
  // A text as the user types it, settled only by settleText.
  void typeText(std::string InputTexts::*field, const std::string& text);
  // The user has finished typing the field; the program's own changes
  // settle as they are made.
  void settleText(std::string InputTexts::*field);
  void setGeometry(Geometry geometry);

  void lock(InputLock reason);
  void unlock(InputLock reason);
  bool isLocked() const { return locks_ != 0; }
  bool isLockedBy(InputLock reason) const { return (locks_ & static_cast<unsigned>(reason)) != 0; }

 signals:
  // The texts or the geometry have changed.
  void changed();
  // Locked or unlocked, for whatever reason.
  void lockChanged(bool locked);

 private:
  void setLocks(unsigned locks);

  InputTexts texts_;
  InputTexts settled_;
  Geometry geometry_ = Geometry::Flat;
  unsigned locks_ = 0;
};

}  // namespace skin
