#pragma once

#include <array>

#include <QWidget>

class QLabel;

namespace skin {

// The status bar along the bottom of the main window: five sunken panels of
// fixed widths (for the program's font) from left to right, the last one reaching to the right end.
// A text wider than its panel is painted cut short with "…"; the panel's
// text, its tooltip and what screen readers hear stay whole.
class StatusPanels final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCount = 5;
  static constexpr std::array<int, kCount - 1> kWidths{80, 150, 150, 180};

  explicit StatusPanels(QWidget* parent);

  void setText(int index, const QString& text);
  // A text over all five panels, such as the status tip of a menu item under
  // the mouse; the empty text uncovers the panels, whose texts stay as they were.
  void showMessage(const QString& text);
  QString text(int index) const;
  QLabel* panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The panels at kWidths, grown in proportion to a font larger than the
  // program's 11 pixels.
  void arrange();

  std::array<QLabel*, kCount> panels_{};
  QLabel* message_ = nullptr;
};

}  // namespace skin
