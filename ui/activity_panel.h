#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "files/activity.h"

class QButtonGroup;
class QPagedPaintDevice;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace skin {

class Inputs;

// The «Занятие» panel: one activity step by step. Each step shows its text
// and asks for the prediction it wants (a number in its unit or one of its
// options); «Проверить» has the window set the step up and reveals the
// program's value beside the prediction with the step's feedback and
// explanation; «Назад» and «Далее» move between steps, and after the last
// one the summary lists every prediction against the program's value, under
// the student's name and the date. Every text of the activity is plain text,
// wrapped to the panel's width; the title and the goal scroll with the step.
class ActivityPanel final : public QWidget {
  Q_OBJECT

 public:
  // `inputs`: those on screen, from which a step that does not lock them
  // computes its answer.
  ActivityPanel(const Inputs& inputs, QWidget* parent = nullptr);

  // Shows the activity's first step.
  void start(Activity activity);
  // The summary as it is copied: the title, the student's name, the date,
  // one line per step with a prediction and the count of right predictions.
  QString summary() const;
  // The summary set on the device's pages, as «Печать…» and «Сохранить
  // PDF…» give it to the lecturer.
  void printSummary(QPagedPaintDevice* device) const;

 signals:
  // A step is entered: its inputs and locks are to be set.
  void stepEntered(const ActivityStep& step);
  // «Проверить»: the step's views and paused frame are to be set.
  void checkRequested(const ActivityStep& step);

 private:
  struct Outcome {
    bool checked = false;
    bool right = false;
    QString predicted;
    QString computed;
    QString revealed;  // the answer's text as shown
    QString typed;     // the number typed, kept when the student moves on unchecked
    int option = -1;   // the option chosen, the same
  };

  void createControls();
  QWidget* createStepPage();
  QWidget* createSummaryPage();
  void showStep(int index);
  void showPrediction(const Prediction& prediction);
  void orderTabStops();
  void updateCheckButton();
  void keepPrediction();
  // The number typed, or nothing where it cannot be read as a double.
  std::optional<double> typedNumber() const;
  void refuseTypedNumber();
  void onCheckClicked();
  void onBackClicked();
  void onNextClicked();
  void onCopyClicked();
  void onPrintClicked();
  void onSavePdfClicked();
  void reveal(const QString& text);
  void showSummary();
  // What the student predicted, as the summary quotes it; empty while none.
  QString predictionText() const;
  QString answerText(const StepAnswer& answer) const;

  const Inputs& inputs_;
  Activity activity_;
  int stepIndex_ = 0;
  std::vector<Outcome> outcomes_;

  QLabel* title_ = nullptr;
  QLabel* goal_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QScrollArea* stepPage_ = nullptr;
  QLabel* stepNumber_ = nullptr;
  QLabel* stepText_ = nullptr;
  QWidget* numberRow_ = nullptr;
  QLineEdit* predictionField_ = nullptr;
  QLabel* unit_ = nullptr;
  QGroupBox* options_ = nullptr;
  QButtonGroup* optionButtons_ = nullptr;
  std::vector<QWidget*> optionRows_;
  QPushButton* checkButton_ = nullptr;
  QLabel* answer_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QLineEdit* studentName_ = nullptr;
  QPlainTextEdit* summaryText_ = nullptr;
};

}  // namespace skin
