// The run control: Start, Pause and Stop, the animation clock, and the
// drawing of the picture and of each frame.
#include <cmath>
#include <exception>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QToolButton>

#include "animation_timer.h"
#include "compute_parameters.h"
#include "model_error.h"
#include "field_profile.h"
#include "paint_box.h"
#include "qpainter_canvas.h"
#include "scene.h"
#include "skin_window.h"
#include "status_panels.h"

namespace skin {
namespace {

const QString kPauseCaption = QStringLiteral("Пауза");
const QString kResumeCaption = QStringLiteral("Продолжить");

// TickInterval in whole milliseconds, halves going to the even neighbour.
int TimerIntervalMs(double tickInterval) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(tickInterval) * 1000));
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

template <typename Action>
void TfrmSkin::RunReportingErrors(Action action) {
  try {
    action();
  } catch (const ModelError& error) {
    ShowError(FromStd(error.UserText()));
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  }
}

void TfrmSkin::ShowError(const QString& message) {
  QMessageBox::critical(this, windowTitle().trimmed(), message);
}

void TfrmSkin::SbPuskClick() {
  RunReportingErrors([this] {
    PbGrafPaint();
    ComputeParameters();
    GrafTime->SetIntervalMs(TimerIntervalMs(params_.TickInterval));
    GrafTime->SwitchOn();
    SbPausa->setEnabled(true);
    SetInputsEnabled(false);
  });
}

void TfrmSkin::SbPausaClick() {
  if (SbPausa->text() == kPauseCaption) {
    SbPausa->setText(kResumeCaption);
    GrafTime->SwitchOff();
  } else {
    SbPausa->setText(kPauseCaption);
    GrafTime->SwitchOn();
  }
}

void TfrmSkin::SbStopClick() {
  frameCount_ = 0;
  SbPausa->setEnabled(false);
  if (SbPausa->text() == kResumeCaption) SbPausa->setText(kPauseCaption);
  PbGrafPaint();
  SetInputsEnabled(true);
}

void TfrmSkin::GrafTimeTimer() {
  GrafTime->SwitchOff();
  RunReportingErrors([this] {
    params_.ModelTime = FrameModelTime(frameCount_, params_);
    DrawAnimationFrame();
    if (!SbStop->isChecked() && !(params_.ModelTime > params_.ProcessTime)) {
      GrafTime->SwitchOn();
      ++frameCount_;
    } else {
      GrafTime->SwitchOff();
      SbStopClick();
    }
  });
}

// Reads the five fields into the model parameters and shows the texts of every
// step that completed, also when a later step fails.
void TfrmSkin::ComputeParameters() {
  const InputTexts input{ERadProv1->text().toStdString(), EChastota2->text().toStdString(),
                         EProvod3->text().toStdString(), EMagProv4->text().toStdString(),
                         ETime5->text().toStdString()};
  ComputeTrace trace;
  const auto show = [&] {
    if (trace.depthLabel) LGlubSloya->setText(FromStd(*trace.depthLabel));
    if (trace.ratioLabel) LOtnoshenie->setText(FromStd(*trace.ratioLabel));
    LGlubSloya->adjustSize();
    LOtnoshenie->adjustSize();
    if (trace.labelsMoved) {
      LGlubSloya->move(kResultLabelLeft, LGlubSloya->y());
      LOtnoshenie->move(LGlubSloya->x(), LOtnoshenie->y());
    }
    if (trace.panel0) StatusBar1->SetText(0, FromStd(*trace.panel0));
    if (trace.panel1) StatusBar1->SetText(1, FromStd(*trace.panel1));
    if (trace.panel2) StatusBar1->SetText(2, FromStd(*trace.panel2));
  };
  try {
    skin::ComputeParameters(input, params_, trace);
  } catch (...) {
    show();
    throw;
  }
  show();
}

void TfrmSkin::SetInputsEnabled(bool enabled) {
  for (QWidget* input : std::initializer_list<QWidget*>{ERadProv1, EChastota2, EProvod3, EMagProv4, ETime5, ComboBox1}) {
    input->setEnabled(enabled);
  }
}

// The whole picture for the paint box's current size, with an empty graph box.
void TfrmSkin::PbGrafPaint() {
  const QSize size = PbGraf->size();
  if (picture_.size() != size.expandedTo({1, 1})) {
    picture_ = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
  }
  const SceneState state{size.width(), size.height(), kLight3D, SbPusk->isChecked(), SbStop->isChecked()};
  picture_.fill(QColor(state.background.r, state.background.g, state.background.b));
  {
    QPainter painter(&picture_);
    QPainterCanvas canvas(painter);
    DrawScene(canvas, state, geometry_);
  }
  PbGraf->update();
}

// A new size of the paint box needs the scene laid out anew; the resize that
// comes when the window is first shown keeps the size the picture was drawn for.
void TfrmSkin::PbGrafResize() {
  if (PbGraf->size().expandedTo({1, 1}) != picture_.size()) PbGrafPaint();
}

// One animation frame: the graph box wiped (but for the first frame, which
// goes into the box the start or stop has just drawn) and the curves of
// ModelTime drawn into it.
void TfrmSkin::DrawAnimationFrame() {
  {
    QPainter painter(&picture_);
    QPainterCanvas canvas(painter);
    if (frameCount_ > 0) {
      skin::DrawFrame(canvas, geometry_, params_, ComboBox1->currentIndex());
    } else {
      canvas.SetPenWidth(kCurvePenWidth);
      DrawProfiles(canvas, geometry_, params_, ComboBox1->currentIndex());
    }
  }
  PbGraf->update();
}

}  // namespace skin
