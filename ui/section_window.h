#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "model/field_profile.h"
#include "model/model_params.h"
#include "picture/section.h"

class QComboBox;

namespace skin {

class CanvasView;

// The window «Сечение проводника»: the current density across the conductor
// as a colour map (the instant, the amplitude or the loss density), and below
// it the amplitude and the phase lag along the radius. It shows the instant
// that the main window hands it and redraws both pictures from the model for
// any size. The mode is remembered between runs of the program.
class SectionWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit SectionWindow(QWidget* parent = nullptr);

  // The field of the run of `params` at their ModelTime, frame `frame`.
  void showInstant(const ModelParams& params, Geometry conductor, int frame);
  // Nothing to draw: the inputs give no field; `message` says why.
  void showMessage(const QString& message, Geometry conductor);

  SectionMode mode() const { return mode_; }
  // Shows `mode` as if chosen, without remembering it as the user's choice.
  void setMode(SectionMode mode);
  // Draws both pictures and writes the controls in the style from now on,
  // the window grown to hold them as far as the screen allows.
  void setPictureStyle(const PictureStyle& style);

 private:
  void createControls();
  void onModeActivated(int index);
  void updatePictures(bool runChanged);
  QString description() const;

  SectionMode mode_ = SectionMode::Instantaneous;
  ModelParams params_;
  Geometry conductor_ = Geometry::Flat;
  int frame_ = 0;
  std::optional<RunProfile> profile_;  // at kSectionRadii radii
  std::string message_;
  PictureStyle style_ = kNormalStyle;

  QComboBox* modeSelector_ = nullptr;
  CanvasView* sectionView_ = nullptr;
  CanvasView* plotView_ = nullptr;
};

}  // namespace skin
