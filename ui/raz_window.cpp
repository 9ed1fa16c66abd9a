#include "raz_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "canvas.h"
#include "info_texts.h"
#include "pictures.h"
#include "program_font.h"
#include "window_look.h"
#include "window_placement.h"

namespace skin {
namespace {

constexpr QSize kClientSize{329, 279};
constexpr int kLeaderPhotoLeft = 80;
constexpr int kProgrammerPhotoLeft = 90;

QLabel* MakePhoto(QWidget* parent, const char* name, const char* path, QRect geometry, Qt::Alignment alignment) {
  auto* photo = new QLabel(parent);
  photo->setObjectName(QLatin1String(name));
  photo->setPixmap(QPixmap(QLatin1String(path)));
  photo->setAlignment(alignment);
  photo->setGeometry(geometry);
  return photo;
}

}  // namespace

TFRaz::TFRaz(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FRaz"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  Image1 = MakePhoto(this, "Image1", kLeaderPhotoPath, {50, 0, 161, 180}, Qt::AlignCenter);
  Image2 = MakePhoto(this, "Image2", kProgrammerPhotoPath, {104, 0, 137, 180}, Qt::AlignLeft | Qt::AlignTop);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(0, 190, 329, 89);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setFont(ProgramFont(13));
  SetBackground(Label1, kBlack, QPalette::WindowText);
  setFixedSize(kClientSize);
  FormCreate();
}

void TFRaz::FormCreate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(CentredTopLeft(screen->availableGeometry().size(), frameGeometry().size()));
  }
}

void TFRaz::ShowLeader() {
  show();
  raise();
  activateWindow();
  setWindowTitle(QStringLiteral("Руководитель проекта"));
  Image1->show();
  Image1->move(kLeaderPhotoLeft, Image1->y());
  Image2->hide();
  Label1->setText(LeaderText());
}

void TFRaz::ShowProgrammer() {
  show();
  raise();
  activateWindow();
  setWindowTitle(QStringLiteral("Программист"));
  Image2->show();
  Image1->hide();
  Image2->move(kProgrammerPhotoLeft, Image2->y());
  Label1->setText(ProgrammerText());
}

}  // namespace skin
