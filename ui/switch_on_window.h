#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "model/compute_parameters.h"
#include "model/switch_on.h"
#include "picture/switch_on_plot.h"

class QCheckBox;
class QHideEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QTimer;

namespace skin {

class AnimationTimer;
class CanvasView;
class SteppedSlider;

// The window «Включение тока»: the current of a step switched on at t = 0
// diffusing into the slab and the wire of the main window's radius,
// conductivity and permeability, from 1e-4 tau to tau on a logarithmic time
// scale. It runs on its own clock (Пуск, Пауза, Стоп), and its slider picks
// any instant; the readout gives the time in seconds and in tau, the
// diffusion length and the share of the current within it. Whether the
// steady envelope is shown is remembered between runs.
class SwitchOnWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit SwitchOnWindow(QWidget* parent = nullptr);

  void showInFront();
  // Takes tau from these inputs (the frequency and the time are not read), or
  // keeps the last tau and says why the inputs give none.
  void setInputs(const InputTexts& inputs);

  // What is drawn.
  const SwitchOnProfiles& profiles() const { return profiles_; }
  const std::optional<SwitchOnConductor>& conductor() const { return conductor_; }
  // Draws the pictures and writes the controls in the style from now on, the
  // window grown to hold them as far as the screen allows.
  void setPictureStyle(const PictureStyle& style);
  const PictureStyle& pictureStyle() const { return style_; }
  // Until the student has predicted: the readout, with the share of the
  // current in the diffusion layer, is left out.
  void setAnswersHidden(bool hidden);

  // The instants of the run, one per tick and per step of the slider: 32 a
  // decade, enough for the eye to see a smooth change.
  static constexpr int kSteps = 128;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void createRunControls();
  void createPlot();
  void createStatusLines();
  void arrangeControls();

  void onStartClicked();
  void onPauseClicked();
  void onStopClicked();
  void onClockTicked();
  void onSliderMoved(int step);
  void onEnvelopeToggled(bool checked);
  void onSaveClicked();
  void workOutNextStep();

  void pause();
  void showStep(int step);
  void showReadout();
  void showRunState();

  std::vector<double> instants_;  // t/tau of each step, log-spaced
  // The profiles of each step worked out so far, with or without the
  // envelope as the box asks; a run shown again takes them from here.
  std::vector<std::optional<SwitchOnProfiles>> computed_;
  int step_ = 0;
  bool running_ = false;
  std::optional<SwitchOnConductor> conductor_;  // of the last inputs that gave one
  SwitchOnSurfaceCurves surface_;
  SwitchOnProfiles profiles_;
  PictureStyle style_ = kNormalStyle;
  bool answersHidden_ = false;

  AnimationTimer* clock_ = nullptr;
  QTimer* ahead_ = nullptr;  // works out the steps not yet shown while the window is idle
  QPushButton* startButton_ = nullptr;
  QPushButton* pauseButton_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QLabel* sliderLabel_ = nullptr;
  SteppedSlider* slider_ = nullptr;
  QCheckBox* envelope_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  CanvasView* plot_ = nullptr;
  QLabel* readout_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace skin
