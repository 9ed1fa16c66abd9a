#include "ui/activity_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "files/file_output.h"
#include "files/model_message.h"
#include "files/system_error.h"
#include "model/field_text.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "run/inputs.h"
#include "ui/file_dialogs.h"
#include "ui/interface_language.h"
#include "ui/key_filter.h"
#include "ui/object_names.h"
#include "ui/report_page.h"

namespace skin {
namespace {

// The significant digits of a value the panel shows.
constexpr int kShownDigits = 4;

// A text of the panel: plain text (an activity file's texts are never read
// as markup), wrapped to the panel's width, reached by Tab and selectable.
QLabel* MakeText(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::TabFocus);
  return label;
}

// An option's text beside its radio button, wrapped to the panel's width (a
// radio button's own text never wraps); a click on it chooses the option as
// a click on the button does.
class OptionText final : public QLabel {
 public:
  OptionText(const QString& text, QAbstractButton* button, QWidget* parent)
      : QLabel(text, parent), button_(button) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      button_->click();
    }
    QLabel::mouseReleaseEvent(event);
  }

 private:
  QAbstractButton* button_;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// A value as the program writes numbers: four significant digits, a comma.
QString Shown(double value) {
  return QString::number(value, 'g', kShownDigits).replace(u'.', QLatin1Char(kDecimalSeparator));
}

// The unit of the predicted quantity in the interface's language.
QString UnitOf(const Prediction& prediction) {
  return QCoreApplication::translate(kQuantitiesContext, InfoOf(prediction.quantity.kind).unit);
}

QString WithUnit(const QString& number, const Prediction& prediction) {
  const QString unit = UnitOf(prediction);
  return unit.isEmpty() ? number : number + u' ' + unit;
}

}  // namespace

ActivityPanel::ActivityPanel(const Inputs& inputs, QWidget* parent)
    : QWidget(parent), inputs_(inputs) {
  setObjectName(QLatin1String(names::kActivityPanel));
  setAccessibleName(tr("Занятие"));
  createControls();
}

void ActivityPanel::createControls() {
  pages_ = new QStackedWidget(this);
  pages_->addWidget(createStepPage());
  pages_->addWidget(createSummaryPage());
  backButton_ = MakeButton(this, names::kBackButton, tr("&Назад"));
  nextButton_ = MakeButton(this, names::kNextButton, tr("&Далее"));
  connect(backButton_, &QPushButton::clicked, this, &ActivityPanel::onBackClicked);
  connect(nextButton_, &QPushButton::clicked, this, &ActivityPanel::onNextClicked);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(backButton_);
  buttons->addStretch();
  buttons->addWidget(nextButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
}

QWidget* ActivityPanel::createStepPage() {
  auto* content = new QWidget;
  title_ = MakeText(content, names::kActivityTitle);
  // Bold in whatever size the panel's font has.
  QFont bold;
  bold.setBold(true);
  title_->setFont(bold);
  goal_ = MakeText(content, names::kActivityGoal);
  stepNumber_ = MakeText(content, names::kActivityStepNumber);
  stepText_ = MakeText(content, names::kActivityStepText);

  numberRow_ = new QWidget(content);
  // Screen readers read the answer as the label's name: its text.
  answer_ = MakeText(content, names::kAnswerText);
  auto* label = new QLabel(tr("Ваш п&рогноз:"), numberRow_);
  predictionField_ = new QLineEdit(numberRow_);
  predictionField_->setObjectName(QLatin1String(names::kPredictionField));
  predictionField_->setAccessibleName(tr("Ваш прогноз"));
  new NumberKeyFilter(predictionField_, kDecimalsLimit);
  label->setBuddy(predictionField_);
  unit_ = new QLabel(numberRow_);
  unit_->setObjectName(QLatin1String(names::kPredictionUnit));
  auto* row = new QHBoxLayout(numberRow_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(label);
  row->addWidget(predictionField_, 1);
  row->addWidget(unit_);
  // A new text takes back the word on an unreadable one.
  connect(predictionField_, &QLineEdit::textEdited, answer_, [this] {
    if (!outcomes_[static_cast<std::size_t>(stepIndex_)].checked) answer_->hide();
  });
  connect(predictionField_, &QLineEdit::textChanged, this, &ActivityPanel::updateCheckButton);

  options_ = new QGroupBox(tr("Ваш прогноз"), content);
  options_->setObjectName(QLatin1String(names::kPredictionOptions));
  new QVBoxLayout(options_);
  optionButtons_ = new QButtonGroup(this);
  // Toggled, not clicked: a screen reader's Toggle action checks a button
  // without a click.
  connect(optionButtons_, &QButtonGroup::idToggled, this, &ActivityPanel::updateCheckButton);

  checkButton_ = MakeButton(content, names::kCheckButton, tr("Пр&оверить"));
  connect(checkButton_, &QPushButton::clicked, this, &ActivityPanel::onCheckClicked);

  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(title_);
  layout->addWidget(goal_);
  layout->addWidget(stepNumber_);
  layout->addWidget(stepText_);
  layout->addWidget(numberRow_);
  layout->addWidget(options_);
  layout->addWidget(checkButton_, 0, Qt::AlignLeft);
  layout->addWidget(answer_);
  layout->addStretch();

  stepPage_ = new QScrollArea;
  stepPage_->setWidget(content);
  stepPage_->setWidgetResizable(true);
  stepPage_->setFrameShape(QFrame::NoFrame);
  // Everything wraps to the panel's width: the page scrolls only down.
  stepPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes to the step's texts and controls, which the page scrolls to; the
  // page itself would be a stop with nothing to say.
  stepPage_->setFocusPolicy(Qt::NoFocus);
  return stepPage_;
}

QWidget* ActivityPanel::createSummaryPage() {
  auto* page = new QWidget;
  auto* nameLabel = new QLabel(tr("Ваше им&я (необязательно):"), page);
  studentName_ = new QLineEdit(page);
  studentName_->setObjectName(QLatin1String(names::kStudentNameField));
  studentName_->setAccessibleName(tr("Ваше имя"));
  nameLabel->setBuddy(studentName_);
  connect(studentName_, &QLineEdit::textChanged, this, &ActivityPanel::showSummary);
  auto* label = new QLabel(tr("&Итоги занятия:"), page);
  summaryText_ = new QPlainTextEdit(page);
  summaryText_->setObjectName(QLatin1String(names::kSummaryText));
  summaryText_->setReadOnly(true);
  summaryText_->setAccessibleName(tr("Итоги занятия"));
  label->setBuddy(summaryText_);
  auto* copy = MakeButton(page, names::kCopySummaryButton, tr("&Копировать"));
  connect(copy, &QPushButton::clicked, this, &ActivityPanel::onCopyClicked);
  auto* print = MakeButton(page, names::kPrintSummaryButton, tr("П&ечать…"));
  connect(print, &QPushButton::clicked, this, &ActivityPanel::onPrintClicked);
  auto* save = MakeButton(page, names::kSaveSummaryButton, tr("&Сохранить PDF…"));
  connect(save, &QPushButton::clicked, this, &ActivityPanel::onSavePdfClicked);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addWidget(print);
  buttons->addWidget(save);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(nameLabel);
  layout->addWidget(studentName_);
  layout->addWidget(label);
  layout->addWidget(summaryText_, 1);
  layout->addLayout(buttons);
  return page;
}

void ActivityPanel::start(Activity activity) {
  activity_ = std::move(activity);
  outcomes_.assign(activity_.steps.size(), {});
  title_->setText(activity_.title);
  goal_->setText(activity_.goal);
  showStep(0);
}

void ActivityPanel::showStep(int index) {
  stepIndex_ = index;
  const ActivityStep& step = activity_.steps[static_cast<std::size_t>(index)];
  pages_->setCurrentIndex(0);
  stepNumber_->setText(tr("Шаг %1 из %2").arg(index + 1).arg(activity_.steps.size()));
  stepText_->setText(step.text);
  showPrediction(step.prediction);
  const Outcome& outcome = outcomes_[static_cast<std::size_t>(index)];
  answer_->setText(outcome.revealed);
  answer_->setVisible(outcome.checked);
  predictionField_->setText(outcome.typed);
  if (QAbstractButton* chosen = optionButtons_->button(outcome.option)) chosen->setChecked(true);
  stepPage_->ensureVisible(0, 0);
  predictionField_->setEnabled(!outcome.checked);
  options_->setEnabled(!outcome.checked);
  backButton_->setEnabled(index > 0);
  nextButton_->setEnabled(outcome.checked);
  nextButton_->setText(index + 1 < static_cast<int>(activity_.steps.size()) ? tr("&Далее")
                                                                            : tr("&Итоги"));
  updateCheckButton();
  emit stepEntered(step);
  // A step checked before is shown as it was checked.
  if (outcome.checked) emit checkRequested(step);
  stepText_->setFocus();
}

void ActivityPanel::showPrediction(const Prediction& prediction) {
  numberRow_->setVisible(prediction.kind == Prediction::Kind::Number);
  unit_->setText(UnitOf(prediction));
  options_->setVisible(prediction.kind == Prediction::Kind::Choice);
  for (QWidget* row : optionRows_) delete row;
  optionRows_.clear();
  for (int i = 0; i < prediction.options.size(); ++i) {
    auto* row = new QWidget(options_);
    auto* button = new QRadioButton(row);
    button->setObjectName(QLatin1String(names::kPredictionOption) + QString::number(i));
    button->setAccessibleName(prediction.options[i]);
    auto* text = new OptionText(prediction.options[i], button, row);
    text->setObjectName(QLatin1String(names::kPredictionOptionText) + QString::number(i));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    options_->layout()->addWidget(row);
    optionButtons_->addButton(button, i);
    optionRows_.push_back(row);
    // Shown and laid out now, not when the events come round: the options
    // are there for the keyboard and a click at once.
    row->setVisible(prediction.kind == Prediction::Kind::Choice);
  }
  options_->layout()->activate();
  orderTabStops();
}

// Tab goes down the page as it reads: the texts, the field or the options,
// «Проверить», the answer, then «Назад» and «Далее».
void ActivityPanel::orderTabStops() {
  QList<QWidget*> chain{title_, goal_, stepNumber_, stepText_, predictionField_};
  for (QAbstractButton* button : optionButtons_->buttons()) chain << button;
  chain << checkButton_ << answer_ << backButton_ << nextButton_;
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// «Проверить» waits for a prediction where the step asks for one.
void ActivityPanel::updateCheckButton() {
  const Prediction& prediction = activity_.steps[static_cast<std::size_t>(stepIndex_)].prediction;
  bool ready = true;
  if (prediction.kind == Prediction::Kind::Number) {
    ready = !predictionField_->text().trimmed().isEmpty();
  } else if (prediction.kind == Prediction::Kind::Choice) {
    ready = optionButtons_->checkedId() >= 0;
  }
  checkButton_->setEnabled(ready && !outcomes_[static_cast<std::size_t>(stepIndex_)].checked);
}

QString ActivityPanel::predictionText() const {
  const Prediction& prediction = activity_.steps[static_cast<std::size_t>(stepIndex_)].prediction;
  if (prediction.kind == Prediction::Kind::Number) {
    return WithUnit(predictionField_->text().trimmed(), prediction);
  }
  if (prediction.kind == Prediction::Kind::Choice && optionButtons_->checkedId() >= 0) {
    return prediction.options[optionButtons_->checkedId()];
  }
  return {};
}

std::optional<double> ActivityPanel::typedNumber() const {
  try {
    return StoreDouble(
        ReadNumber(HeldFieldText(predictionField_->text().trimmed(), InterfaceDecimalSeparator())));
  } catch (const ModelError&) {
    return std::nullopt;
  }
}

// A number that cannot be read is not judged: the student is told so and
// types again, the step's one attempt still to come.
void ActivityPanel::refuseTypedNumber() {
  answer_->setText(tr("«%1» не читается как число. Исправьте прогноз и нажмите «Проверить»: "
                      "попытка не потрачена.")
                       .arg(predictionField_->text()));
  answer_->show();
  predictionField_->setFocus();
  predictionField_->selectAll();
  QAccessibleEvent event(answer_, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
}

QString ActivityPanel::answerText(const StepAnswer& answer) const {
  const Prediction& prediction = activity_.steps[static_cast<std::size_t>(stepIndex_)].prediction;
  const QString value = WithUnit(Shown(answer.value), prediction);
  if (prediction.kind == Prediction::Kind::Number) return value;
  const QString right = prediction.options[answer.rightOption];
  if (!answer.versusValue) return tr("%1 (значение: %2)").arg(right, value);
  return tr("%1 (значения: %2 и %3)")
      .arg(right, value, WithUnit(Shown(*answer.versusValue), prediction));
}

// Sets the step up, then shows the answer at once: the run is paused at the
// step's frame, so nothing waits for it.
void ActivityPanel::onCheckClicked() {
  const ActivityStep& step = activity_.steps[static_cast<std::size_t>(stepIndex_)];
  std::optional<double> predicted;
  if (step.prediction.kind == Prediction::Kind::Number) {
    predicted = typedNumber();
    if (!predicted) {
      refuseTypedNumber();
      return;
    }
  }
  emit checkRequested(step);
  Outcome& outcome = outcomes_[static_cast<std::size_t>(stepIndex_)];
  outcome.checked = true;
  QString text;
  if (step.prediction.kind == Prediction::Kind::None) {
    text = step.explanation;
  } else {
    try {
      const StepAnswer answer = ComputeAnswer(step, step.locked ? step.inputs : inputs_.texts());
      outcome.right = predicted ? IsRightNumber(step.prediction, answer.value, *predicted)
                                : optionButtons_->checkedId() == answer.rightOption;
      outcome.predicted = predictionText();
      outcome.typed = predictionField_->text();
      outcome.option = optionButtons_->checkedId();
      outcome.computed = answerText(answer);
      text = tr("Ваш прогноз: %1. Программа: %2.\n\n%3\n\n%4")
                 .arg(outcome.predicted, outcome.computed,
                      outcome.right ? step.rightFeedback : step.wrongFeedback, step.explanation);
    } catch (const ModelError& error) {
      text = tr("Программа не вычисляет ответ: %1.").arg(ModelErrorReason(error));
    }
  }
  outcome.revealed = text;
  predictionField_->setEnabled(false);
  options_->setEnabled(false);
  checkButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  reveal(text);
}

// The answer is shown, given the focus and announced to screen readers.
void ActivityPanel::reveal(const QString& text) {
  answer_->setText(text);
  answer_->show();
  answer_->setFocus();
  // Scrolled to once the page has been laid out with the answer on it.
  QTimer::singleShot(0, this, [this] { stepPage_->ensureWidgetVisible(answer_); });
  QAccessibleEvent event(answer_, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
}

// A prediction typed or chosen but not checked waits for the student's return.
void ActivityPanel::keepPrediction() {
  Outcome& outcome = outcomes_[static_cast<std::size_t>(stepIndex_)];
  if (outcome.checked) return;
  outcome.typed = predictionField_->text();
  outcome.option = optionButtons_->checkedId();
}

void ActivityPanel::onBackClicked() {
  if (pages_->currentIndex() == 1) {
    showStep(stepIndex_);
  } else if (stepIndex_ > 0) {
    keepPrediction();
    showStep(stepIndex_ - 1);
  }
}

void ActivityPanel::onNextClicked() {
  keepPrediction();
  if (stepIndex_ + 1 < static_cast<int>(activity_.steps.size())) {
    showStep(stepIndex_ + 1);
    return;
  }
  showSummary();
  pages_->setCurrentIndex(1);
  stepNumber_->clear();
  backButton_->setEnabled(true);
  nextButton_->setEnabled(false);
  summaryText_->setFocus();
}

void ActivityPanel::showSummary() { summaryText_->setPlainText(summary()); }

// A name left out is a line to write it on by hand.
QString ActivityPanel::summary() const {
  const QString name = studentName_->text().simplified();
  QStringList lines{
      activity_.title,
      tr("Имя: %1").arg(name.isEmpty() ? QStringLiteral("________________") : name),
      tr("Дата: %1")
          .arg(InterfaceNumberLocale().toString(QDate::currentDate(), QLocale::ShortFormat))};
  int predictions = 0;
  int right = 0;
  for (std::size_t i = 0; i < outcomes_.size(); ++i) {
    const Outcome& outcome = outcomes_[i];
    if (activity_.steps[i].prediction.kind == Prediction::Kind::None) continue;
    ++predictions;
    if (outcome.checked && outcome.right) ++right;
    if (!outcome.checked) {
      lines << tr("Шаг %1: не проверен.").arg(i + 1);
      continue;
    }
    lines << tr("Шаг %1: прогноз %2, программа %3 — %4.")
                 .arg(i + 1)
                 .arg(outcome.predicted, outcome.computed,
                      outcome.right ? tr("верно") : tr("неверно"));
  }
  lines << tr("Верных прогнозов (в пределах допуска): %1 из %2.").arg(right).arg(predictions);
  return lines.join(u'\n');
}

void ActivityPanel::onCopyClicked() { QApplication::clipboard()->setText(summary()); }

// The activity's title as a heading, a line for each step below it, in
// sizes that read well on paper.
void ActivityPanel::printSummary(QPagedPaintDevice* device) const {
  constexpr int kTitlePoints = 14;
  constexpr int kTextPoints = 11;
  QTextDocument document;
  QFont font = document.defaultFont();
  font.setPointSize(kTextPoints);
  document.setDefaultFont(font);
  QTextCursor cursor(&document);
  QTextCharFormat title;
  title.setFontPointSize(kTitlePoints);
  title.setFontWeight(QFont::Bold);
  const QStringList lines = summary().split(u'\n');
  cursor.insertText(lines.front(), title);
  QTextBlockFormat step;
  step.setTopMargin(kTextPoints / 2.0);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    cursor.insertBlock(step, QTextCharFormat());
    cursor.insertText(lines[i]);
  }
  document.print(device);
}

void ActivityPanel::onPrintClicked() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(activity_.title);
  if (AskPrinter(printer, this)) printSummary(&printer);
}

// The summary as a PDF page for the lecturer, written whole or not at all.
void ActivityPanel::onSavePdfClicked() {
  const QString path = AskFileName(this, {names::kSaveSummaryDialog,
                                          tr("Сохранить итоги"),
                                          {tr("Документ PDF (*.pdf)")},
                                          tr("итоги.pdf"),
                                          true});
  if (path.isEmpty()) return;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(activity_.title);
    printSummary(&writer);
  }
  const int error = WriteWholeFile(path, buffer.data(), StreamTarget::Refuse);
  if (error != 0) {
    QMessageBox::critical(this, tr("Занятие"),
                          tr("Итоги не сохранены в файл «%1»: %2.")
                              .arg(QFileInfo(path).fileName(), SystemErrorText(error)));
  }
}

}  // namespace skin
