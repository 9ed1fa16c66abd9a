#pragma once

#include <optional>

#include <QWidget>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"
#include "model/model_params.h"
#include "model/tube.h"
#include "picture/tube_picture.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace skin {

class CanvasView;
class NumberField;

// The window «Полый проводник»: a tube of the main window's radius with a
// bore a/R the student sets, fed with the return current outside it (an
// isolated tube) or inside it (the outer conductor of a coaxial line). In
// step with the main window's run it shows the ring's cross-section as a
// colour map and the field across the wall; following the inputs as they are
// typed, it shows Rac against frequency of both tubes beside the solid wire,
// all over the wire's Rdc, with the current frequency marked, and the metal
// the tube saves. The bore, the return path and the map's mode are
// remembered between runs.
class TubeWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit TubeWindow(QWidget* parent = nullptr);
  ~TubeWindow() override;

  void showInFront();
  // The curves against frequency and the values at the current frequency.
  void setInputs(const InputTexts& inputs);
  // The field of the run of `params` at frame `frame`.
  void showInstant(const ModelParams& params, int frame);
  // The field at t = 0 of the inputs as they stand, at their R/delta as the
  // curves read it (the main run's bound on R/delta does not apply), or why
  // they give none.
  void showInputsAtRest();
  // Draws the pictures and writes the controls in the style from now on, the
  // window grown to hold them as far as the screen allows.
  void setPictureStyle(const PictureStyle& style);
  // Until the student has predicted: the current frequency's marker, the
  // values at it and the metal saved are left out.
  void setAnswersHidden(bool hidden);

  const TubeFrame& tubeFrame() const { return frame_; }
  const TubeResponseData& response() const { return response_; }

 private:
  // Nothing to draw across the wall: the inputs give no field; `message` says why.
  void showMessage(const QString& message);

  void createControls();
  void arrangeControls();
  void restoreSettings();

  void onBoreChanged(double bore);
  void onReturnActivated(int index);
  void onModeActivated(int index);
  void onSaveClicked();

  void showRatio(double ratio, double modelTime, int frame);
  void updateProfile();
  void updateResponse();
  void showLines(const QString& readout, const QString& status);

  InputTexts inputs_;
  std::optional<double> runRatio_;  // R/delta of the run on show
  // What the profile on show was worked out for.
  struct ProfileSource {
    double ratio;
    double bore;
    TubeReturn path;
    friend bool operator==(const ProfileSource&, const ProfileSource&) = default;
  };
  std::optional<ProfileSource> profileSource_;
  TubeFrame frame_;
  TubeResponseData response_;
  bool answersHidden_ = false;
  std::optional<OperatingPoint> point_;  // of the curves drawn

  QLabel* boreLabel_ = nullptr;
  NumberField* bore_ = nullptr;
  QLabel* returnLabel_ = nullptr;
  QComboBox* returnSelector_ = nullptr;
  QLabel* modeLabel_ = nullptr;
  QComboBox* modeSelector_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  CanvasView* mapView_ = nullptr;
  CanvasView* profileView_ = nullptr;
  CanvasView* responseView_ = nullptr;
  QLabel* readout_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace skin
