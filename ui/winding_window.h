#pragma once

#include <optional>

#include <QWidget>

#include "model/compute_parameters.h"
#include "picture/plot.h"
#include "picture/winding_picture.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace skin {

class CanvasView;
class NumberField;

// The window «Обмотка (эффект близости)»: a winding of m layers of foil (or
// of round wire as its equivalent foil) at the main window's frequency,
// conductivity and permeability. It shows the layers side by side with the
// current density in each, instantaneous or its amplitude, the field H
// across them, each layer's loss over its DC loss as bars, and Dowell's
// factor against Delta with the current point and the thickness of least
// loss marked. The instant is the one the main window hands it, so that the
// layers move in step with the main run. The number of layers, the
// thickness, the porosity and the mode are remembered between runs; at the
// very first opening the thickness is the main window's h.
class WindingWindow final : public QWidget {
  Q_OBJECT

 public:
  // `firstThickness`: the thickness in mm to start from when none is remembered.
  WindingWindow(double firstThickness, QWidget* parent = nullptr);
  ~WindingWindow() override;

  // Shows the window in front, or brings it there.
  void showInFront();
  // The instant of frame `frame` of a run whose skin depth is `skinDepth` (m).
  void showInstant(double skinDepth, int frame);
  // The instant t = 0 for the inputs as they stand (their radius and time
  // are not read), or why they give no skin depth.
  void showInputs(const InputTexts& inputs);

  // What the layers' picture and the plot show; nothing while there is no
  // skin depth.
  std::optional<WindingContent> content() const;
  // Draws the pictures and writes the controls in the style from now on, the
  // window grown to hold them as far as the screen allows.
  void setPictureStyle(const PictureStyle& style);
  // Until the student has predicted: the loss factors' values, their mean
  // and the current point are left out of the pictures and the status line.
  void setAnswersHidden(bool hidden);

 private:
  void createControls();
  void createViews();
  void arrangeControls();
  void restoreSettings(double firstThickness);

  void onLayersChanged(double layers);
  void onThicknessChanged(double thickness);
  void onPorosityChanged(double porosity);
  void onModeActivated(int index);
  void onSaveClicked();
  void updatePictures(bool plotChanged);
  void showStatus();

  std::optional<double> skinDepth_;  // m
  int frame_ = 0;
  QString problem_;  // why there is no skin depth
  PictureStyle style_ = kNormalStyle;
  bool answersHidden_ = false;

  NumberField* layers_ = nullptr;
  NumberField* thickness_ = nullptr;
  NumberField* porosity_ = nullptr;
  QComboBox* mode_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  CanvasView* layersView_ = nullptr;
  CanvasView* plotView_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace skin
