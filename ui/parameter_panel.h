#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include <QFrame>

#include "model/compute_parameters.h"
#include "model/geometry.h"
#include "model/model_params.h"
#include "run/inputs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace skin {

// The panel below the picture: the five inputs and the geometry selector,
// bound to the inputs record, and the group of computed values at its right
// side. The fields show the record's numbers with the interface's decimal
// separator; while the record is locked they take no input.
class ParameterPanel final : public QFrame {
  Q_OBJECT

 public:
  // The rows of inputs stand this far apart, at the program's font.
  static constexpr int kRowStep = 30;

  ParameterPanel(Inputs& inputs, QWidget* parent);

  // The panel's text at `pixels`, the controls' sizes and steps grown in
  // proportion; arrangeControls places them.
  void setTextSize(int pixels);
  // The inputs in rows counted from the panel's bottom, the group of
  // computed values across its right side. A drag of the splitter changes
  // the panel's height without arranging it anew, so that the first row stays
  // in view.
  void arrangeControls();

  // The results of the steps a start completed for `input`; the results on
  // show are of these inputs once the first of them, the skin depth, is.
  void showResults(const InputTexts& input, const ComputeTrace& trace, const ModelParams& params);
  // The inputs of the results on show; none before the first computation.
  std::optional<InputTexts> resultsInput() const;
  // No results on show, as before the first computation.
  void clearResults();
  // While hidden, the group keeps the results it is given without showing
  // them (a prediction is being asked).
  void setResultsHidden(bool hidden);
  // The results as the panel shows them, then `statusResults` (those shown
  // elsewhere in the window), then the inputs they were computed from, which
  // the fields may no longer hold; before the first computation the inputs
  // as the fields show them.
  QStringList resultLines(const QStringList& statusResults) const;

  // The selector's name for `geometry`; empty for a typed text.
  QString geometryName(Geometry geometry) const;
  // The last control of the panel in the tab order.
  QWidget* lastInput() const;
  // The group of computed values, which the secondary windows keep clear of.
  QWidget* resultGroup() const;

 signals:
  // A geometry was picked from the list or typed into the selector, or the
  // selector turned to another geometry that the inputs were given.
  void geometryChosen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A label and its field for each of the five inputs, in kInputFields' order.
  struct InputRow {
    QLabel* label = nullptr;
    QLineEdit* field = nullptr;
  };
  // The inputs of a computation, as the fields and the selector held them.
  struct ComputedInputs {
    InputTexts input;
    Geometry conductor = Geometry::Flat;
  };

  void createInputRows();
  void createGeometrySelector();
  void createResultGroup();
  const InputRow& inputRow(std::string InputTexts::*field) const;
  // A length of the panel's layout, made for the program's 11-pixel font, at
  // the panel's text size.
  int scaled(int pixels) const;
  // The results' place, at the normal text size (the labels' left edge is
  // scaled with the panel).
  void placeResultLabels(int left);
  void dockResultGroup();
  void showInputs();
  void setInputsEnabled(bool enabled);
  void takePickedGeometry();
  void takeTypedGeometry();

  Inputs& inputs_;
  std::array<InputRow, std::size(kInputFields)> inputRows_;
  QComboBox* geometrySelector_ = nullptr;
  QGroupBox* resultGroup_ = nullptr;
  QLabel* depthLabel_ = nullptr;
  QLabel* ratioLabel_ = nullptr;
  bool resultsHidden_ = false;
  int resultLabelLeft_ = 0;                     // as placeResultLabels was last given it
  std::optional<ComputedInputs> resultInputs_;  // of the results on show; none before the first
};

}  // namespace skin
