#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;

namespace skin {

// The about window: one text, the window sized to it. Created hidden at
// start-up and reused for the description and for the version history.
class AboutWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  void showText(const QString& caption, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void initialise();
  void fitToText();

  QLabel* textLabel_ = nullptr;
};

}  // namespace skin
