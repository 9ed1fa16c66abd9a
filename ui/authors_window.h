#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;

namespace skin {

// The authors window: a photograph above a few centred lines, shown for the
// project leader or for the programmer. Created hidden at start-up and reused.
class AuthorsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit AuthorsWindow(QWidget* parent = nullptr);

  void showLeader();
  void showProgrammer();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initialise();

  QLabel* leaderPhoto_ = nullptr;      // the project leader
  QLabel* programmerPhoto_ = nullptr;  // the programmer
  QLabel* textLabel_ = nullptr;
};

}  // namespace skin
