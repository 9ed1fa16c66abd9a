#pragma once

#include <optional>

#include <QWidget>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"
#include "picture/frequency_plot.h"
#include "picture/plot.h"

class QCheckBox;
class QDoubleSpinBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;

namespace skin {

class Canvas;
class CanvasView;

// The window «Частотные характеристики»: Rac/Rdc and omega Li/Rdc of the slab
// and of the wire against frequency for the main window's inputs, over a
// range of R/delta the student sets, with the operating point marked. It
// follows the inputs as they are typed; while they give no operating point
// it keeps the last curves and says why in its status line. The range and
// whether the approximations are shown are remembered between runs.
class FrequencyWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit FrequencyWindow(QWidget* parent = nullptr);

  // Shows the window in front, or brings it there.
  void showInFront();
  // Redraws the curves for these inputs (the time is not read), or keeps the
  // last ones and shows why the inputs give none.
  void setInputs(const InputTexts& inputs);
  // Draws the plot and writes the controls in the style from now on, the
  // window grown to hold them as far as the screen allows.
  void setPictureStyle(const PictureStyle& style);
  // Until the student has predicted: the operating point's marker and the
  // readout are left out.
  void setAnswersHidden(bool hidden);

  // What is drawn: the last good curves, if any, and their frame.
  const std::optional<FrequencyPlotData>& plotData() const { return data_; }
  const PlotFrame& plotFrame() const { return frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createRangeControls();
  void createPlot();
  void createStatusLines();
  void arrangeControls();
  void restoreSettings();
  void rememberRange();

  void onRangeChanged();
  void onApproximationsToggled(bool checked);
  void onExportClicked();
  void drawPlot(Canvas& canvas);
  void onPlotResized();
  void onPlotMouseMoved(const QMouseEvent& event);
  void onPlotLeft();
  bool onPlotKeyPressed(const QKeyEvent& event);

  void recompute();
  void showReadout(std::optional<double> frequency);
  void showStatus(const QString& text);

  InputTexts inputs_;
  PictureStyle style_ = kNormalStyle;
  std::optional<OperatingPoint> point_;    // of the curves drawn
  std::optional<FrequencyPlotData> data_;  // the curves drawn
  PlotFrame frame_;
  std::optional<double> readoutFrequency_;  // where the readout line stands
  bool answersHidden_ = false;

  QLabel* rangeLabel_ = nullptr;
  QDoubleSpinBox* ratioFrom_ = nullptr;
  QLabel* toLabel_ = nullptr;
  QDoubleSpinBox* ratioTo_ = nullptr;
  QCheckBox* approximations_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  CanvasView* plot_ = nullptr;
  QLabel* readout_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace skin
