#pragma once

#include <QWidget>

class QLabel;

namespace skin {

// The authors window: a photograph above a few centred lines, shown for the
// project leader or for the programmer. Created hidden at start-up and reused.
class TFRaz final : public QWidget {
 public:
  explicit TFRaz(QWidget* parent = nullptr);

  void ShowLeader();
  void ShowProgrammer();

 private:
  void FormCreate();

  QLabel* Image1 = nullptr;  // the project leader
  QLabel* Image2 = nullptr;  // the programmer
  QLabel* Label1 = nullptr;
};

}  // namespace skin
