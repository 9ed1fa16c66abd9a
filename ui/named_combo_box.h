#pragma once

#include <QComboBox>

namespace skin {

// A combo box that screen readers hear by its accessible name, with the
// current text as its value and its list, the chosen item selected in it, as
// its child. (Qt 6.4's own interface on Linux gives the current text for
// both name and value, so that a selector without a label has no name.)
class NamedComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit NamedComboBox(QWidget* parent);
};

}  // namespace skin
