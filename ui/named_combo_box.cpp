/*
 * Gives NamedComboBox a screen reader interface of its own through an accessibility factory, and
 * keeps its list's selection on the chosen item. The factory answers only for this class and
 * returns nullptr for every other one, so other widgets keep their usual interfaces. The interface
 * names the box by its accessible name, falling back to the current text, and gives the current
 * text as its value. It exposes the popup list as a child and, when the box is editable, the line
 * edit as well. The constructor installs the factory and ties the list's current index to the
 * box's.
 */
#include "ui/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace skin {
namespace {

class NamedComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit NamedComboBoxAccessible(QComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->currentText();
    // The current text serves as the name only when no accessible name is set.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return box()->currentText();
    return QAccessibleWidget::text(t);
  }

  // The open list, and the line edit of a box that takes typing, as Qt's
  // own interface has them, so that screen readers find the items.
  int childCount() const override { return box()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
      return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes screen coordinates, hence mapFromGlobal; only the line edit is found by point, the
    // list being a separate popup.
    const bool onEdit = box()->isEditable() &&
                        box()->lineEdit()->geometry().contains(box()->mapFromGlobal(QPoint(x, y)));
    return onEdit ? child(1) : nullptr;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = box()->isEditable();
    state.expandable = true;
    // Expanded exactly while the popup list is visible.
    state.expanded = box()->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == showMenuAction()) {
      box()->showPopup();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

 private:
  // The static cast holds because the factory builds this interface only for NamedComboBox.
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* AccessibleNamedComboBox(const QString& className, QObject* object) {
  if (className != QLatin1String(NamedComboBox::staticMetaObject.className())) return nullptr;
  return new NamedComboBoxAccessible(static_cast<NamedComboBox*>(object));
}

}  // namespace

// The list selects the chosen item, open or closed, so that screen readers
// find the choice among the items.
NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
  QAccessible::installFactory(AccessibleNamedComboBox);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // ClearAndSelect leaves the chosen item as the only selected row.
    view()->selectionModel()->setCurrentIndex(
        model()->index(index, modelColumn(), rootModelIndex()),
        QItemSelectionModel::ClearAndSelect);
  });
}

}  // namespace skin
