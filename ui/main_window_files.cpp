// The parameter sets and the exports of the «Файл» menu: the five inputs
// with the geometry in a file of their own, and the frame on screen as a
// picture, as a profile table, as text on the clipboard and on paper.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>

#include "files/file_output.h"
#include "files/parameter_file.h"
#include "files/system_error.h"
#include "model/field_profile.h"
#include "model/profile_table.h"
#include "picture/frame_views.h"
#include "picture/picture_file.h"
#include "picture/picture_scale.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "run/run_controller.h"
#include "ui/file_dialogs.h"
#include "ui/from_std.h"
#include "ui/interface_locale.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/picture_size_dialog.h"
#include "ui/report_page.h"
#include "ui/speed_button.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// The status panels that show results: R/d, EzMax_p and EzMax_c.
constexpr int kResultPanels = 3;

}  // namespace

// Each item gets its shortcut and handler through the `item` helper, which returns the action so
// that the caller can keep it; the separators come between the parameter files and the exports and
// after the exports.
void MainWindow::createFileItems(QMenu* file) {
  const auto item = [this, file](const char* name, const QString& caption, QKeySequence key,
                                 void (MainWindow::*handler)()) {
    QAction* action = AddItem(file, name, caption);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  // Kept so that `setInputItemsEnabled` can disable opening a parameter set while an activity step
  // locks the inputs.
  openParametersItem_ = item(names::kOpenParameters, tr("&Открыть параметры…"),
                             Qt::CTRL | Qt::Key_O, &MainWindow::onOpenParametersTriggered);
  item(names::kSaveParameters, tr("&Сохранить параметры…"), Qt::CTRL | Qt::Key_S,
       &MainWindow::onSaveParametersTriggered);
  AddSeparator(file, names::kParameterSeparator);
  item(names::kSavePicture, tr("Сохранить &рисунок…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
       &MainWindow::onSavePictureTriggered);
  item(names::kSaveProfile, tr("Сохранить про&филь…"), Qt::CTRL | Qt::SHIFT | Qt::Key_E,
       &MainWindow::onSaveProfileTriggered);
  item(names::kCopyResults, tr("&Копировать результаты"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
       &MainWindow::onCopyResultsTriggered);
  item(names::kPrint, tr("&Печать…"), Qt::CTRL | Qt::Key_P, &MainWindow::onPrintTriggered);
  AddSeparator(file, names::kExportSeparator);
}

// A file that cannot be read shows its problem, returns false and leaves the inputs unchanged; a
// readable one replaces all five texts and the geometry.
bool MainWindow::openParameterFile(const QString& path) {
  const ParameterFileReading reading = ReadParameterFile(path);
  if (!reading.set) {
    showError(reading.problem);
    return false;
  }
  const ParameterSet& set = *reading.set;
  inputs_->setTexts({set.radius.toStdString(), set.frequency.toStdString(),
                     set.conductivity.toStdString(), set.permeability.toStdString(),
                     set.time.toStdString()});
  // The geometry is set after the texts, and the remark comes last, because `showGeometryRemark`
  // reads the geometry the inputs now hold.
  inputs_->setGeometry(static_cast<Geometry>(set.geometry));
  showGeometryRemark();
  return true;
}

void MainWindow::onOpenParametersTriggered() {
  const QString path = AskFileName(
      this, {names::kOpenParametersDialog,
             tr("Открыть параметры"),
             {tr("Параметры скин-эффекта (*.%1)").arg(QLatin1String(kParameterFileSuffix))},
             {},
             false});
  if (!path.isEmpty()) openParameterFile(path);
}

// A text typed into the selector names no geometry that a file can hold.
void MainWindow::onSaveParametersTriggered() {
  // A typed text makes the selector's index -1, so the cast value is negative; this check comes
  // before the dialog, so the user is not asked for a file name first.
  const int geometry = static_cast<int>(inputs_->geometry());
  if (geometry < 0) {
    showError(tr("Параметры не сохранены: выберите геометрию проводника из списка."));
    return;
  }
  const QString suffix = QLatin1String(kParameterFileSuffix);
  const QString path = AskFileName(this, {names::kSaveParametersDialog,
                                          tr("Сохранить параметры"),
                                          {tr("Параметры скин-эффекта (*.%1)").arg(suffix)},
                                          tr("параметры.%1").arg(suffix),
                                          true});
  if (path.isEmpty()) return;
  const InputTexts& texts = inputs_->texts();
  // An empty problem text means the file was written; any other text is shown as it stands.
  const QString problem = WriteParameterFile(
      path, {FromStd(texts.radius), FromStd(texts.frequency), FromStd(texts.conductivity),
             FromStd(texts.permeability), FromStd(texts.time), geometry});
  if (!problem.isEmpty()) showError(problem);
}

// The scene with the switch as the buttons stand and, while the graph box
// shows a frame, that frame with the views shown in the window.
void MainWindow::paintPicture(QPainter& painter, QSize size, Rgb background,
                              bool fineCurves) const {
  // `DrawScene` fills `geometry` with the layout of the scene, and `DrawFrame` draws into that
  // layout, so the scene must be drawn first.
  QPainterCanvas canvas(painter);
  SceneGeometry geometry;
  DrawScene(canvas,
            {size.width(), size.height(), background, run_->latch() == Latch::Start,
             run_->latch() == Latch::Stop, pictureStyle()},
            geometry);
  const std::optional<int> frame = run_->shownFrame();
  // With no frame in the graph box, the picture is the scene alone.
  if (!frame) return;
  DrawFrame(canvas, geometry,
            FrameContent{run_->params(), inputs_->geometry(), *frame, run_->profile(), frameViews(),
                         false, fineCurves, pictureStyle()},
            InterfaceTextLocale());
}

// The results as the window shows them, with those of the status panels,
// and the inputs they were computed from.
QStringList MainWindow::resultLines() const {
  // Only panels 0 to 2 are read, each trimmed; an empty panel adds no line, so with no run shown
  // only the parameter panel's own lines remain.
  QStringList statusResults;
  for (int panel = 0; panel < kResultPanels; ++panel) {
    const QString text = statusPanels_->text(panel).trimmed();
    if (!text.isEmpty()) statusResults << text;
  }
  return paramPanel_->resultLines(statusResults);
}

void MainWindow::onSavePictureTriggered() {
  const QStringList filters{tr("Рисунок PNG (*.png)"), tr("Рисунок SVG (*.svg)")};
  QString chosenFilter;
  const QString path = AskFileName(
      this, {names::kSavePictureDialog, tr("Сохранить рисунок"), filters, tr("рисунок.png"), true},
      &chosenFilter);
  if (path.isEmpty()) return;
  // Any type other than "svg", whether from the name or from the filter, gives PNG.
  const PictureFormat format = SavedType(path, filters, chosenFilter) == QLatin1String("svg")
                                   ? PictureFormat::Svg
                                   : PictureFormat::Png;
  // The size is asked after the path and starts from the graph box's size; cancelling it writes
  // nothing.
  PictureSizeDialog sizeDialog(paintBox_->size(), this);
  if (sizeDialog.exec() != QDialog::Accepted) return;
  const QSize size = sizeDialog.pictureSize();
  const Rgb background = pictureStyle().background;
  // The file's title is the shown frame's title, or the window's title while no frame is shown.
  const int error = WritePictureFile(
      path, format, size,
      run_->shownFrame() ? FrameTitle(*run_->shownFrame()) : windowTitle().trimmed(),
      [&](QPainter& painter) {
        // The picture is laid out for the graph box's own size and scaled to the chosen size; the
        // callback gets the layout size to draw at and whether to draw fine curves.
        PaintScaled(painter, size, paintBox_->size(), [&](QSize layout, bool fine) {
          paintPicture(painter, layout, background, fine);
        });
      },
      StreamTarget::Refuse, background);
  // A nonzero error is a system error code, and `SystemErrorText` turns it into the message's
  // reason.
  if (error != 0) {
    showError(
        tr("Рисунок не сохранён в файл «%1»: %2.").arg(FileName(path), SystemErrorText(error)));
  }
}

// The frame in the graph box with the inputs of its run; while the box is
// empty, t = 0 for the inputs the fields hold.
void MainWindow::onSaveProfileTriggered() {
  runReportingErrors([this] {
    ModelParams params = run_->params();
    // With no frame shown, the run's parameters are filled again from the texts in the fields and
    // the time is set to 0, so the table shows the instant t = 0 of the inputs as they stand.
    if (!run_->shownFrame()) {
      ComputeTrace trace;
      ComputeParameters(inputs_->texts(), params, trace);
      params.ModelTime = 0;
    }
    const std::vector<ProfileSample> samples = FrameSamples(params);
    // An empty table is refused before the dialog opens, so no file with only a header is written.
    if (samples.empty()) {
      showError(
          tr("Профиль не сохранён: при отрицательном радиусе в таблице нет ни одной строки."));
      return;
    }
    // The table is built before the file name is asked, so a failure while building it never
    // leaves the user with a name chosen and nothing saved.
    const std::string csv = ProfileCsv(samples, params);
    const QString path = AskFileName(this, {names::kSaveProfileDialog,
                                            tr("Сохранить профиль"),
                                            {tr("Таблица CSV (*.csv)")},
                                            tr("профиль.csv"),
                                            true});
    if (path.isEmpty()) return;
    const int error = WriteWholeFile(path, QByteArray::fromStdString(csv), StreamTarget::Refuse);
    if (error != 0) {
      showError(
          tr("Профиль не сохранён в файл «%1»: %2.").arg(FileName(path), SystemErrorText(error)));
    }
  });
}

void MainWindow::onCopyResultsTriggered() {
  // The lines are joined with newlines and one more is added, so that the last line ends too: the
  // lines "a", "b" and "c" become "a\nb\nc\n".
  QGuiApplication::clipboard()->setText(resultLines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void MainWindow::onPrintTriggered() {
  QPrinter printer(QPrinter::HighResolution);
  // The report is printed only when `AskPrinter` returns true; otherwise nothing is drawn.
  if (AskPrinter(printer, this)) printReport(printer);
}

void MainWindow::printReport(QPrinter& printer) {
  // The picture is laid out at the graph box's size on screen, on white with fine curves, whatever
  // background the picture style uses.
  const QSize size = paintBox_->size();
  const ReportPage page{windowTitle().trimmed(), size,
                        [&](QPainter& painter) { paintPicture(painter, size, kWhite, true); },
                        resultLines()};
  QPainter painter(&printer);
  // The page fills the printer's whole width and height in the printer's own device pixels.
  PaintReportPage(painter, QRect(0, 0, printer.width(), printer.height()), page);
}

}  // namespace skin
