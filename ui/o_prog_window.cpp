#include "o_prog_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "canvas.h"
#include "program_font.h"
#include "window_look.h"
#include "window_placement.h"

namespace skin {
namespace {

constexpr QSize kDesignedClientSize{233, 93};

}  // namespace

TO_prog::TO_prog(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("O_prog"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setTextFormat(Qt::PlainText);
  setFixedSize(kDesignedClientSize);
  FormCreate();
}

void TO_prog::FormCreate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(CentredTopLeft(screen->availableGeometry().size(), frameGeometry().size()));
  }
}

void TO_prog::ShowText(const QString& caption, const QString& text) {
  show();
  raise();
  activateWindow();
  setWindowTitle(caption);
  Label1->setText(text);
  FitToText();
}

// The window takes the size of its text, keeping its top-left corner.
void TO_prog::FitToText() {
  Label1->adjustSize();
  Label1->move(0, 0);
  setFixedSize(Label1->size());
}

}  // namespace skin
