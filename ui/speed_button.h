#pragma once

#include <QToolButton>

namespace skin {

// A flat button of the button bar. Return and Enter press it as Space does.
// Two buttons can be made a latching pair (Start and Stop): exactly one of the
// two is down at any time; pressing the one that is up latches it down and
// releases the other, pressing the one that is down leaves both as they are,
// and either way the button's clicked() follows. Unlike an exclusive
// QButtonGroup the pair keeps both buttons in the Tab chain and lets the
// arrow keys press neither.
//
// The keyboard focus shows as a dotted outline inside the button, never as
// the bevel of a pressed one.
//
// Screen readers hear a push button, pressed while it is down, where Qt would
// announce a checkable tool button as a check box.
class SpeedButton final : public QToolButton {
  Q_OBJECT

 public:
  explicit SpeedButton(QWidget* parent);

  static void latchTogether(SpeedButton* first, SpeedButton* second);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  SpeedButton* partner_ = nullptr;
};

}  // namespace skin
