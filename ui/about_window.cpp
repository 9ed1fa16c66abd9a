#include "ui/about_window.h"
#include "ui/object_names.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "picture/canvas.h"
#include "picture/program_font.h"
#include "ui/window_look.h"
#include "ui/window_placement.h"

namespace skin {
namespace {

constexpr QSize kDesignedClientSize{233, 93};
// The room between the text and the window's edges.
constexpr int kTextMargin = 10;

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QLatin1String(names::kAboutWindow));
  AnnounceAsWindow(this);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  textLabel_ = new QLabel(this);
  textLabel_->setObjectName(QLatin1String(names::kInfoText));
  textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  textLabel_->setTextFormat(Qt::PlainText);
  setFixedSize(kDesignedClientSize);
  initialise();
}

void AboutWindow::initialise() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(CentredTopLeft(screen->availableGeometry().size(), frameGeometry().size()));
  }
}

void AboutWindow::showText(const QString& caption, const QString& text) {
  show();
  raise();
  activateWindow();
  setWindowTitle(caption);
  textLabel_->setText(text);
  fitToText();
}

// The window takes the size of its text with a margin all round, keeping
// its top-left corner.
void AboutWindow::fitToText() {
  textLabel_->adjustSize();
  textLabel_->move(kTextMargin, kTextMargin);
  setFixedSize(textLabel_->size().grownBy({kTextMargin, kTextMargin, kTextMargin, kTextMargin}));
}

// Escape closes the window, as it closes a dialog.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace skin
