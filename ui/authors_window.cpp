#include "ui/authors_window.h"
#include "ui/object_names.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "picture/canvas.h"
#include "picture/program_font.h"
#include "resources/pictures.h"
#include "ui/info_texts.h"
#include "ui/window_look.h"
#include "ui/window_placement.h"

namespace skin {
namespace {

constexpr QSize kClientSize{329, 279};
constexpr int kLeaderPhotoLeft = 80;
constexpr int kProgrammerPhotoLeft = 90;

QLabel* MakePhoto(QWidget* parent, const char* name, const QString& accessibleName,
                  const char* path, QRect geometry, Qt::Alignment alignment) {
  auto* photo = new QLabel(parent);
  photo->setObjectName(QLatin1String(name));
  photo->setAccessibleName(accessibleName);
  photo->setPixmap(QPixmap(QLatin1String(path)));
  photo->setAlignment(alignment);
  photo->setGeometry(geometry);
  return photo;
}

}  // namespace

AuthorsWindow::AuthorsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QLatin1String(names::kAuthorsWindow));
  AnnounceAsWindow(this);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  leaderPhoto_ = MakePhoto(this, names::kLeaderPhoto, tr("Фотография руководителя проекта"),
                           kLeaderPhotoPath, {50, 0, 161, 180}, Qt::AlignCenter);
  programmerPhoto_ =
      MakePhoto(this, names::kProgrammerPhoto, tr("Фотография программиста"), kProgrammerPhotoPath,
                {104, 0, 137, 180}, Qt::AlignLeft | Qt::AlignTop);
  textLabel_ = new QLabel(this);
  textLabel_->setObjectName(QLatin1String(names::kInfoText));
  textLabel_->setGeometry(0, 190, 329, 89);
  textLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  textLabel_->setWordWrap(true);
  textLabel_->setFont(ProgramFont(13));
  SetBackground(textLabel_, kBlack, QPalette::WindowText);
  setFixedSize(kClientSize);
  initialise();
}

void AuthorsWindow::initialise() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(CentredTopLeft(screen->availableGeometry().size(), frameGeometry().size()));
  }
}

void AuthorsWindow::showLeader() {
  show();
  raise();
  activateWindow();
  setWindowTitle(tr("Руководитель проекта"));
  leaderPhoto_->show();
  leaderPhoto_->move(kLeaderPhotoLeft, leaderPhoto_->y());
  programmerPhoto_->hide();
  textLabel_->setText(LeaderText());
}

void AuthorsWindow::showProgrammer() {
  show();
  raise();
  activateWindow();
  setWindowTitle(tr("Программист"));
  programmerPhoto_->show();
  leaderPhoto_->hide();
  programmerPhoto_->move(kProgrammerPhotoLeft, programmerPhoto_->y());
  textLabel_->setText(ProgrammerText());
}

// Escape closes the window, as it closes a dialog.
void AuthorsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace skin
