#pragma once

#include <QWidget>

class QLabel;

namespace skin {

// The about window: one text, the window sized to it. Created hidden at
// start-up and reused for the description and for the version history.
class TO_prog final : public QWidget {
 public:
  explicit TO_prog(QWidget* parent = nullptr);

  void ShowText(const QString& caption, const QString& text);

 private:
  void FormCreate();
  void FitToText();

  QLabel* Label1 = nullptr;
};

}  // namespace skin
