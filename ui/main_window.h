#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QMainWindow>

#include "model/compute_parameters.h"
#include "model/model_error.h"
#include "model/model_params.h"
#include "picture/canvas.h"
#include "picture/frame_views.h"
#include "picture/scene_geometry.h"
#include "run/error_message.h"
#include "run/inputs.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPainter;
class QPrinter;
class QFrame;
class QDockWidget;

namespace skin {

class RunController;
class PaintBox;
class SpeedButton;
class SplitterBar;
class StatusPanels;
class AuthorsWindow;
class AboutWindow;
class SectionWindow;
class TubeWindow;
class FrequencyWindow;
class WindingWindow;
class SwitchOnWindow;
class ActivityPanel;
class ParameterPanel;
struct Activity;
struct ActivityStep;
enum class StepWindow;

// Hands a document's path, relative to the current directory, to the desktop.
// Opens a teaching document; false when no viewer took it.
using DocumentOpener = std::function<bool(const QString& relativePath)>;

// The main window: the circuit and the animated field profiles above, the five
// inputs, the geometry selector and the computed values below, the run buttons
// on top and the status bar at the bottom.
class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  void setDocumentOpener(DocumentOpener opener);

  // The run the window shows and the inputs it starts from; an activity or a
  // tool drives them here.
  RunController& run() { return *run_; }
  Inputs& inputs() { return *inputs_; }
  const ModelParams& params() const;
  const SceneGeometry& geometry() const { return geometry_; }
  int frameCount() const;
  const QImage& picture() const { return picture_; }

  // Takes the five inputs and the geometry of a parameter file, as
  // «Открыть параметры…» does once a file is chosen: only a file that is
  // sound throughout changes the window; otherwise a message box says why.
  // Returns whether the file was taken.
  bool openParameterFile(const QString& path);

  // Opens an activity file, as «Открыть занятие…» does once a file is
  // chosen: only a file that is sound throughout starts the activity;
  // otherwise a message box says why. Returns whether it started.
  bool openActivityFile(const QString& path);

  // Prints the frame on screen with the inputs and the results on one page,
  // as «Печать…» does once its dialog has set the printer up.
  void printReport(QPrinter& printer);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createButtonBar();
  void createGraphPanel();
  void createParamPanel();
  void createStatusBar();
  void createMenus();
  void createViewItems();
  void createLanguageItems();
  void createFileItems(QMenu* file);
  void createMaterialItems();
  void createAnalysisItems();
  void createActivityItems();
  void createRun();
  void createInputs();
  void createShortcuts();
  void initialise();

  void onClientResized();
  void arrangePanels();
  void realign();
  void onGraphPanelResized();
  void onSplitterDragged(int dy);
  void onParamPanelClicked();

  void onStartClicked();
  void onPauseClicked();
  void onStopClicked();
  void showRunState();
  void showComputation(const InputTexts& input, const ComputeTrace& trace,
                       const ModelParams& params);
  // The results of `input` in the parameter panel and the status panels, as
  // a start computes them, without a run.
  void showResultsOf(const InputTexts& input);
  // The status panels of the results empty.
  void clearStatusValues();
  void paintScene();
  void onPaintBoxResized();
  void drawAnimationFrame(int frame, bool wipeBox);
  void showFrame();
  void describePicture();
  // A length of the panels' layout, made for the program's 11-pixel font, at
  // the panels' text size.
  int scaled(int pixels) const;
  void setInputItemsEnabled(bool enabled);
  void showInputs();
  void showError(const QString& message);
  template <typename Action>
  void runReportingErrors(Action action);

  void onEnvelopeToggled(bool on);
  void onLegendToggled(bool on);
  void onLanguageChosen(QAction* item);
  void onNextFrameTriggered();
  void onPreviousFrameTriggered();
  void onSectionTriggered();
  FrameViews frameViews() const;
  void onLectureHallToggled(bool on);
  const PictureStyle& pictureStyle() const;
  void showPanelsStyle();
  void showSectionFrame();
  // The instant the windows that follow the run show: the frame in the graph
  // box, or while the box is empty t = 0 of the inputs as they stand; when
  // those give no field or a prediction is awaited, the message saying why.
  struct ShownInstant {
    ModelParams params;
    int frame = 0;
    QString message;
  };
  ShownInstant shownInstant() const;

  void showGeometryRemark();
  void showGeometryIndex();

  void openDocument(const char* relativePath);
  void onLeaderTriggered();
  void onProgrammerTriggered();
  void onAboutTriggered();
  void onVersionHistoryTriggered();
  AuthorsWindow& authorsWindow();
  AboutWindow& aboutWindow();
  void onExitTriggered();
  void onFrequencyResponseTriggered();
  void onTubeTriggered();
  void showTubeFrame();
  void onSwitchOnTriggered();
  void followInputs();
  template <typename Window>
  void followInputs(Window* window) const;
  void onWindingTriggered();
  void showWindingFrame();

  void onOpenActivityTriggered();
  // `sheet` is the built-in activity's number, which names its task sheet;
  // 0 for a lecturer's own file, which has none.
  void startActivity(Activity activity, int sheet);
  void onActivitySheetTriggered();
  void enterActivityStep(const ActivityStep& step);
  void checkActivityStep(const ActivityStep& step);
  void endActivity();
  // Until the student has predicted, every value that gives a step's answer
  // away is hidden, and Пуск waits.
  void setAnswersHidden(bool hidden);
  void hideAnswersInWindows();
  void openStepWindow(StepWindow window);
  // The client's size as laid out for the panels' text: what keeps the
  // results box whole.
  QSize designedClientSize() const;
  void growBy(QSize extra);
  void placeActivityPanel();
  // What an activity changes of the student's own: restored when it ends.
  struct StudentSetup {
    InputTexts texts;
    Geometry geometry = Geometry::Flat;
    bool envelope = false;
    bool legend = false;
    bool sectionShown = false;
    int sectionMode = 0;
    bool frequencyShown = false;
    bool tubeShown = false;
    bool windingShown = false;
    bool switchOnShown = false;
    std::optional<InputTexts> resultsInput;  // of the results on show
    std::optional<int> pausedFrame;          // of a run that held the inputs
    QPoint position;                         // of the window's frame
    QSize size;
  };

  // The picture as the paint box shows it, laid out for a paint area of
  // `size`; fineCurves for a painter that draws finer than its pixels.
  void paintPicture(QPainter& painter, QSize size, Rgb background, bool fineCurves) const;
  QStringList resultLines() const;
  void onOpenParametersTriggered();
  void onSaveParametersTriggered();
  void onSavePictureTriggered();
  void onSaveProfileTriggered();
  void onCopyResultsTriggered();
  void onPrintTriggered();

  void onMaterialTriggered(std::size_t index);
  void checkMatchingMaterial();

  RunController* run_ = nullptr;
  Inputs* inputs_ = nullptr;
  SceneGeometry geometry_;
  QImage picture_;
  int graphHeight_ = 0;
  DocumentOpener opener_;
  // The Help menu's windows, made when first asked for; each a window of its
  // own beside this one, living as long as it.
  std::unique_ptr<AuthorsWindow> authors_;
  std::unique_ptr<AboutWindow> about_;
  FrequencyWindow* frequencyWindow_ = nullptr;  // made when first asked for
  TubeWindow* tubeWindow_ = nullptr;            // made when first asked for
  WindingWindow* windingWindow_ = nullptr;      // made when first asked for
  SwitchOnWindow* switchOnWindow_ = nullptr;    // made when first asked for

  QWidget* client_ = nullptr;
  QFrame* buttonBar_ = nullptr;
  SpeedButton* startButton_ = nullptr;
  SpeedButton* pauseButton_ = nullptr;
  SpeedButton* stopButton_ = nullptr;
  SpeedButton* paramPanelButton_ = nullptr;
  QFrame* graphPanel_ = nullptr;
  PaintBox* paintBox_ = nullptr;
  SplitterBar* splitter_ = nullptr;
  ParameterPanel* paramPanel_ = nullptr;
  StatusPanels* statusPanels_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QAction* envelopeItem_ = nullptr;
  QAction* legendItem_ = nullptr;
  QAction* nextFrameItem_ = nullptr;
  QAction* previousFrameItem_ = nullptr;
  QAction* lectureHallItem_ = nullptr;
  SectionWindow* sectionWindow_ = nullptr;
  QMenu* materialMenu_ = nullptr;
  QActionGroup* materialItems_ = nullptr;
  QAction* openParametersItem_ = nullptr;
  QMenu* analysisMenu_ = nullptr;
  QMenu* activityMenu_ = nullptr;
  QAction* endActivityItem_ = nullptr;
  QAction* activitySheetItem_ = nullptr;
  int activitySheet_ = 0;                     // the task sheet's number of the activity in progress
  QDockWidget* activityDock_ = nullptr;       // made when the first activity opens
  ActivityPanel* activityPanel_ = nullptr;    // on the dock
  std::optional<StudentSetup> studentSetup_;  // while an activity is open
  bool answersHidden_ = false;                // a step's prediction is awaited
};

template <typename Action>
void MainWindow::runReportingErrors(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    showError(ErrorMessage(error));
  }
}

}  // namespace skin
