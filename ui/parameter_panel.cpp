#include "ui/parameter_panel.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/compute_parameters.h"
#include "picture/program_font.h"
#include "ui/from_std.h"
#include "ui/interface_language.h"
#include "ui/interface_locale.h"
#include "ui/key_filter.h"
#include "ui/named_combo_box.h"
#include "ui/object_names.h"
#include "ui/window_look.h"

namespace skin {
namespace {

constexpr int kColumnStep = 140;
constexpr int kFirstColumn = 10;
// The frequency and time labels are as wide as a column step; the selector too.
constexpr int kWideControlWidth = 140;
// The result labels: the first one 16 pixels from the group's top, or further
// down when the title and the frame line need more room, the second one a
// row further down.
constexpr int kResultLabelTop = 16;
constexpr int kResultLabelGap = 4;  // below the frame line
constexpr int kResultLabelStep = 24;
// Where the result labels start, until the first computation moves them to
// kResultLabelLeft.
constexpr int kDesignedResultLabelLeft = 40;
// Horizontal position, inside the group of computed values, to which both
// result labels are moved once the skin depth has been shown.
constexpr int kResultLabelLeft = 10;

// What the panel shows for one input.
struct InputSpec {
  const char* labelName;
  const char* fieldName;
  QString caption;
  QString labelHint;
  QString fieldHint;
  int width;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QString& hint = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setToolTip(hint);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLineEdit* MakeNumberField(QWidget* parent, const char* name, QLabel* label, int width,
                           const QString& hint = {}) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setAccessibleName(label->text());
  field->setToolTip(hint);
  field->resize(width, kFieldHeight);
  field->setBaseSize(field->size());  // grown with the panel's text
  label->setBuddy(field);
  new NumberKeyFilter(field, kDecimalsLimit);
  return field;
}

void FitLabel(QLabel* label, int height) {
  label->adjustSize();
  label->resize(label->width(), height);
}

}  // namespace

ParameterPanel::ParameterPanel(Inputs& inputs, QWidget* parent) : QFrame(parent), inputs_(inputs) {
  setObjectName(QLatin1String(names::kParameterPanel));
  SetPanelLook(this);
  createInputRows();
  createGeometrySelector();
  createResultGroup();
  for (std::size_t i = 1; i < inputRows_.size(); ++i) {
    setTabOrder(inputRows_[i - 1].field, inputRows_[i].field);
  }
  setTabOrder(inputRows_.back().field, geometrySelector_);
  connect(&inputs_, &Inputs::changed, this, &ParameterPanel::showInputs);
  connect(&inputs_, &Inputs::lockChanged, this, [this](bool locked) { setInputsEnabled(!locked); });
  showInputs();
}

void ParameterPanel::createInputRows() {
  const InputSpec specs[] = {
      {names::kRadiusLabel,
       names::kRadiusField,
       tr("R или h проводника,мм "),
       tr("радиус или полуширина проводника"),
       {},
       120},
      {names::kFrequencyLabel, names::kFrequencyField, tr("Частота тока, Гц "), tr("больше 0"),
       tr("больше 0"), 121},
      {names::kConductivityLabel,
       names::kConductivityField,
       tr("Проводимость, См/м "),
       {},
       {},
       120},
      {names::kPermeabilityLabel,
       names::kPermeabilityField,
       tr("Магнитная проницаемость "),
       {},
       {},
       120},
      {names::kTimeLabel, names::kTimeField, tr("Время процесса, с "),
       tr("Время наблюдения за процессом"), tr("время наблюдения за процессом"), 121}};
  static_assert(std::size(specs) == std::size(kInputFields));
  for (std::size_t i = 0; i < std::size(specs); ++i) {
    InputRow& row = inputRows_[i];
    row.label = MakeLabel(this, specs[i].labelName, specs[i].caption, specs[i].labelHint);
    row.field =
        MakeNumberField(this, specs[i].fieldName, row.label, specs[i].width, specs[i].fieldHint);
    SetBackground(row.field, kFieldColor, QPalette::Base);
    // A text the program shows is not modified; one the user types is.
    connect(row.field, &QLineEdit::textChanged, this,
            [this, field = row.field, member = kInputFields[i]](const QString& text) {
              const std::string held = HeldFieldText(text, InterfaceDecimalSeparator());
              if (field->isModified()) {
                inputs_.typeText(member, held);
              } else {
                inputs_.setText(member, held);
              }
            });
    connect(row.field, &QLineEdit::editingFinished, this,
            [this, member = kInputFields[i]] { inputs_.settleText(member); });
  }
}

void ParameterPanel::createGeometrySelector() {
  geometrySelector_ = new NamedComboBox(this);
  geometrySelector_->setObjectName(QLatin1String(names::kGeometrySelector));
  geometrySelector_->setEditable(true);
  geometrySelector_->setInsertPolicy(QComboBox::NoInsert);
  geometrySelector_->setCompleter(nullptr);
  geometrySelector_->addItems({tr("плоская"), tr("цилиндрическая"), tr("сравнение")});
  geometrySelector_->setToolTip(tr("геометрия проводника"));
  geometrySelector_->setAccessibleName(tr("Геометрия проводника"));
  geometrySelector_->resize(140, kFieldHeight);
  connect(geometrySelector_, &QComboBox::activated, this, &ParameterPanel::takePickedGeometry);
  connect(geometrySelector_->lineEdit(), &QLineEdit::textEdited, this,
          &ParameterPanel::takeTypedGeometry);
  // The selector picks the item whose name its field holds when Return is
  // pressed in the field or the field loses the focus; a typed text must stay
  // a text of its own until an item is picked from the list.
  disconnect(geometrySelector_->lineEdit(), &QLineEdit::returnPressed, geometrySelector_, nullptr);
  disconnect(geometrySelector_->lineEdit(), &QLineEdit::editingFinished, geometrySelector_,
             nullptr);
  // A typed text longer than the field shows from its start once the typing
  // is done, rather than its tail with the first letter cut in half.
  QLineEdit* selectorText = geometrySelector_->lineEdit();
  connect(selectorText, &QLineEdit::editingFinished, selectorText,
          [selectorText] { selectorText->setCursorPosition(0); });
}

// The two result labels stay hidden until a start gives them their texts:
// an empty label would be announced by the group's title.
void ParameterPanel::createResultGroup() {
  resultGroup_ = new QGroupBox(tr("Расчетные величины"), this);
  resultGroup_->setObjectName(QLatin1String(names::kResultGroup));
  depthLabel_ = new QLabel(resultGroup_);
  depthLabel_->setObjectName(QLatin1String(names::kSkinDepthLabel));
  depthLabel_->hide();
  ratioLabel_ = new QLabel(resultGroup_);
  ratioLabel_->setObjectName(QLatin1String(names::kRatioLabel));
  ratioLabel_->hide();
  placeResultLabels(kDesignedResultLabelLeft);
}

const ParameterPanel::InputRow& ParameterPanel::inputRow(std::string InputTexts::*field) const {
  const auto* place = std::find(std::begin(kInputFields), std::end(kInputFields), field);
  return inputRows_[static_cast<std::size_t>(place - std::begin(kInputFields))];
}

QString ParameterPanel::geometryName(Geometry geometry) const {
  return geometrySelector_->itemText(static_cast<int>(geometry));
}

QWidget* ParameterPanel::lastInput() const { return geometrySelector_; }

QWidget* ParameterPanel::resultGroup() const { return resultGroup_; }

int ParameterPanel::scaled(int pixels) const { return ScaledForText(pixels, font().pixelSize()); }

void ParameterPanel::setTextSize(int pixels) {
  setFont(ProgramFont(pixels));
  for (QLabel* label : {depthLabel_, ratioLabel_}) label->adjustSize();
}

void ParameterPanel::arrangeControls() {
  const int hp = height();
  const int columnStep = scaled(kColumnStep);
  const int rowStep = scaled(kRowStep);
  const int fieldHeight = scaled(kFieldHeight);
  const int wideWidth = scaled(kWideControlWidth);
  const int firstColumn = scaled(kFirstColumn);
  const int secondColumn = firstColumn + 2 * columnStep;

  // Where each input stands: its column, and its row counted from the
  // panel's bottom. The first column's labels fit their texts; the second's
  // take a fixed width.
  struct Place {
    std::string InputTexts::*field;
    int column;
    int row;
  };
  constexpr Place kPlaces[] = {{&InputTexts::radius, 0, 3},
                               {&InputTexts::frequency, 1, 3},
                               {&InputTexts::conductivity, 0, 1},
                               {&InputTexts::permeability, 0, 2},
                               {&InputTexts::time, 1, 2}};
  for (const Place& place : kPlaces) {
    const InputRow& row = inputRow(place.field);
    if (place.column == 0) {
      FitLabel(row.label, fieldHeight);
    } else {
      row.label->resize(wideWidth, fieldHeight);
    }
    const int left = place.column == 0 ? firstColumn : secondColumn;
    row.label->move(left, hp - place.row * rowStep);
    row.field->resize(scaled(row.field->baseSize().width()), fieldHeight);
    row.field->move(left + columnStep, row.label->y());
  }
  geometrySelector_->resize(wideWidth, fieldHeight);
  geometrySelector_->move(secondColumn + columnStep / 2, hp - rowStep);
  resultGroup_->resize(width() - 4 * columnStep, resultGroup_->height());
  dockResultGroup();
  placeResultLabels(resultLabelLeft_);
}

void ParameterPanel::placeResultLabels(int left) {
  const int top =
      qMax(scaled(kResultLabelTop), resultGroup_->contentsRect().top() + scaled(kResultLabelGap));
  resultLabelLeft_ = left;
  depthLabel_->move(scaled(left), top);
  ratioLabel_->move(scaled(left), top + scaled(kResultLabelStep));
}

// The group of computed values keeps to the right side of the panel,
// spanning its height; its width is set by arrangeControls.
void ParameterPanel::dockResultGroup() {
  const int border = frameWidth();
  resultGroup_->setGeometry(width() - border - resultGroup_->width(), border, resultGroup_->width(),
                            qMax(0, height() - 2 * border));
}

void ParameterPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  dockResultGroup();
}

// The fields and the selector show the inputs as they stand. A field keeps
// its cursor and its undo history while it already holds its text, as it
// does while typing.
void ParameterPanel::showInputs() {
  for (std::size_t i = 0; i < inputRows_.size(); ++i) {
    const QString text =
        ShownFieldText(inputs_.texts().*kInputFields[i], InterfaceDecimalSeparator());
    if (inputRows_[i].field->text() != text) inputRows_[i].field->setText(text);
  }
  const int index = static_cast<int>(inputs_.geometry());
  if (geometrySelector_->currentIndex() != index) {
    geometrySelector_->setCurrentIndex(index);
    emit geometryChosen();
  }
}

void ParameterPanel::setInputsEnabled(bool enabled) {
  for (const InputRow& row : inputRows_) row.field->setEnabled(enabled);
  geometrySelector_->setEnabled(enabled);
}

void ParameterPanel::takePickedGeometry() {
  inputs_.setGeometry(static_cast<Geometry>(geometrySelector_->currentIndex()));
  emit geometryChosen();
}

// A text typed into the selector is no item: the geometry becomes Typed and
// the text stays as typed.
void ParameterPanel::takeTypedGeometry() {
  QLineEdit* edit = geometrySelector_->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  if (geometrySelector_->currentIndex() != -1) {
    const QSignalBlocker blocker(geometrySelector_);
    geometrySelector_->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
  }
  takePickedGeometry();
}

void ParameterPanel::showResults(const InputTexts& input, const ComputeTrace& trace,
                                 const ModelParams& params) {
  const TextLocale locale = InterfaceTextLocale();
  const auto showResult = [this](QLabel* label, const std::string& text) {
    label->setText(FromStd(text));
    label->adjustSize();
    label->setVisible(!resultsHidden_);
  };
  if (trace.depth) {
    resultInputs_ = ComputedInputs{input, inputs_.geometry()};
    showResult(depthLabel_, DepthLabelText(params, locale));
  }
  if (trace.ratio) showResult(ratioLabel_, RatioLabelText(params, locale));
  if (trace.labelsMoved) placeResultLabels(kResultLabelLeft);
}

std::optional<InputTexts> ParameterPanel::resultsInput() const {
  if (!resultInputs_) return std::nullopt;
  return resultInputs_->input;
}

void ParameterPanel::clearResults() {
  resultInputs_.reset();
  for (QLabel* label : {depthLabel_, ratioLabel_}) {
    label->clear();
    label->hide();
  }
}

void ParameterPanel::setResultsHidden(bool hidden) {
  resultsHidden_ = hidden;
  for (QLabel* label : {depthLabel_, ratioLabel_}) {
    label->setVisible(!hidden && !label->text().isEmpty());
  }
}

QStringList ParameterPanel::resultLines(const QStringList& statusResults) const {
  QStringList lines;
  if (resultInputs_) {
    for (const QLabel* label : {depthLabel_, ratioLabel_}) {
      if (!label->isHidden()) lines << label->text().trimmed();
    }
    lines << statusResults << tr("по расчёту для:");
  }
  const ComputedInputs inputs =
      resultInputs_.value_or(ComputedInputs{inputs_.texts(), inputs_.geometry()});
  for (std::size_t i = 0; i < inputRows_.size(); ++i) {
    lines << tr("%1: %2").arg(inputRows_[i].label->text().trimmed(),
                              FromStd(inputs.input.*kInputFields[i]));
  }
  const Geometry shown =
      inputs.conductor == Geometry::Typed ? Geometry::Comparison : inputs.conductor;
  lines << tr("Геометрия проводника: %1").arg(geometryName(shown));
  return lines;
}

}  // namespace skin
