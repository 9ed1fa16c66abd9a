#pragma once

#include <functional>

#include <QImage>
#include <QMainWindow>

#include "model_params.h"
#include "scene_geometry.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QToolButton;
class QFrame;

namespace skin {

class AnimationTimer;
class PaintBox;
class SplitterBar;
class StatusPanels;
class TFRaz;
class TO_prog;

// Hands a document's path, relative to the current directory, to the desktop.
using DocumentOpener = std::function<void(const QString& relativePath)>;

// The main window: the circuit and the animated field profiles above, the five
// inputs, the geometry selector and the computed values below, the run buttons
// on top and the status bar at the bottom.
class TfrmSkin final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmSkin(QWidget* parent = nullptr);
  ~TfrmSkin() override;

  // The windows that the Help menu shows; both live as long as this one.
  void SetInfoWindows(TFRaz* authors, TO_prog* about);
  void SetDocumentOpener(DocumentOpener opener);

  const ModelParams& Params() const { return params_; }
  const SceneGeometry& Geometry() const { return geometry_; }
  int FrameCount() const { return frameCount_; }
  const QImage& Picture() const { return picture_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createButtonBar();
  void createGraphPanel();
  void createParamPanel();
  void createResultGroup();
  void createStatusBar();
  void createMenus();
  void createTimer();
  void FormCreate();

  void FormResize();
  void ArrangePanels();
  void ArrangeParamControls();
  void Realign();
  void pGrafResize();
  void DockResultGroup();
  void Splitter1Dragged(int dy);
  void SbCloseParClick();

  void SbPuskClick();
  void SbPausaClick();
  void SbStopClick();
  void GrafTimeTimer();
  void ComputeParameters();
  void PbGrafPaint();
  void PbGrafResize();
  void DrawAnimationFrame();
  void SetInputsEnabled(bool enabled);
  void ShowError(const QString& message);
  template <typename Action>
  void RunReportingErrors(Action action);

  void ComboBox1Change();
  void ComboBox1Edited();
  void ShowGeometryIndex();

  void OpenDocument(const char* relativePath);
  void MmSAvtRukClick();
  void MmSAvRAzrabClick();
  void MmSOprClick();
  void N9Click();
  void N6Click();

  ModelParams params_;
  SceneGeometry geometry_;
  int frameCount_ = 0;
  QImage picture_;
  int graphHeight_ = 0;
  DocumentOpener opener_;
  TFRaz* authors_ = nullptr;
  TO_prog* about_ = nullptr;

  QWidget* client_ = nullptr;
  QFrame* pOptions = nullptr;
  QToolButton* SbPusk = nullptr;
  QToolButton* SbPausa = nullptr;
  QToolButton* SbStop = nullptr;
  QToolButton* SbClosePar = nullptr;
  QFrame* pGraf = nullptr;
  PaintBox* PbGraf = nullptr;
  SplitterBar* Splitter1 = nullptr;
  QFrame* pParam = nullptr;
  QLabel* LRadProv1 = nullptr;
  QLineEdit* ERadProv1 = nullptr;
  QLabel* LChastota2 = nullptr;
  QLineEdit* EChastota2 = nullptr;
  QLabel* LProvod3 = nullptr;
  QLineEdit* EProvod3 = nullptr;
  QLabel* LMagProv4 = nullptr;
  QLineEdit* EMagProv4 = nullptr;
  QLabel* LTime5 = nullptr;
  QLineEdit* ETime5 = nullptr;
  QGroupBox* GrBRasVel = nullptr;
  QLabel* LGlubSloya = nullptr;
  QLabel* LOtnoshenie = nullptr;
  QComboBox* ComboBox1 = nullptr;
  StatusPanels* StatusBar1 = nullptr;
  AnimationTimer* GrafTime = nullptr;
};

}  // namespace skin
