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
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "model/field_profile.h"
#include "model/profile_table.h"
#include "picture/frame_views.h"
#include "picture/picture_file.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/paint_box.h"
#include "ui/parameter_file.h"
#include "ui/picture_size_dialog.h"
#include "ui/report_page.h"
#include "ui/speed_button.h"

namespace skin {
namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

void MainWindow::createFileItems(QMenu* file) {
  const auto item = [this, file](const char* name, const QString& caption, QKeySequence key,
                                 void (MainWindow::*handler)()) {
    QAction* action = AddItem(file, name, caption);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  openParametersItem_ = item(names::MmOtkrytParam, QStringLiteral("&Открыть параметры…"),
                             Qt::CTRL | Qt::Key_O, &MainWindow::on_MmOtkrytParam_triggered);
  item(names::MmSohrParam, QStringLiteral("&Сохранить параметры…"), Qt::CTRL | Qt::Key_S,
       &MainWindow::on_MmSohrParam_triggered);
  AddSeparator(file, names::MmRazdelParam);
  item(names::MmSohrRisunok, QStringLiteral("Сохранить &рисунок…"),
       Qt::CTRL | Qt::SHIFT | Qt::Key_S, &MainWindow::on_MmSohrRisunok_triggered);
  item(names::MmSohrProfil, QStringLiteral("Сохранить про&филь…"), Qt::CTRL | Qt::SHIFT | Qt::Key_E,
       &MainWindow::on_MmSohrProfil_triggered);
  item(names::MmKopirRez, QStringLiteral("&Копировать результаты"),
       Qt::CTRL | Qt::SHIFT | Qt::Key_C, &MainWindow::on_MmKopirRez_triggered);
  item(names::MmPechat, QStringLiteral("&Печать…"), Qt::CTRL | Qt::Key_P,
       &MainWindow::on_MmPechat_triggered);
  AddSeparator(file, names::MmRazdelEksport);
}

bool MainWindow::openParameterFile(const QString& path) {
  const ParameterFileReading reading = ReadParameterFile(path);
  if (!reading.set) {
    showError(reading.problem);
    return false;
  }
  const ParameterSet& set = *reading.set;
  radiusEdit_->setText(set.radius);
  frequencyEdit_->setText(set.frequency);
  conductivityEdit_->setText(set.conductivity);
  permeabilityEdit_->setText(set.permeability);
  timeEdit_->setText(set.time);
  geometrySelector_->setCurrentIndex(set.geometry);
  on_ComboBox1_activated();
  return true;
}

void MainWindow::on_MmOtkrytParam_triggered() {
  const QString path = AskFileName(
      this,
      {names::OdParam,
       QStringLiteral("Открыть параметры"),
       {QStringLiteral("Параметры скин-эффекта (*.%1)").arg(QLatin1String(kParameterFileSuffix))},
       {},
       false});
  if (!path.isEmpty()) openParameterFile(path);
}

// A text typed into the selector names no geometry that a file can hold.
void MainWindow::on_MmSohrParam_triggered() {
  const int geometry = geometrySelector_->currentIndex();
  if (geometry < 0) {
    showError(QStringLiteral("Параметры не сохранены: выберите геометрию проводника из списка."));
    return;
  }
  const QString suffix = QLatin1String(kParameterFileSuffix);
  const QString path =
      AskFileName(this, {names::SdParam,
                         QStringLiteral("Сохранить параметры"),
                         {QStringLiteral("Параметры скин-эффекта (*.%1)").arg(suffix)},
                         QStringLiteral("параметры.%1").arg(suffix),
                         true});
  if (path.isEmpty()) return;
  const QString problem = WriteParameterFile(
      path, {radiusEdit_->text(), frequencyEdit_->text(), conductivityEdit_->text(),
             permeabilityEdit_->text(), timeEdit_->text(), geometry});
  if (!problem.isEmpty()) showError(problem);
}

MainWindow::ShownFrame MainWindow::shownFrame() const {
  return runFrame_.value_or(ShownFrame{currentInput(), geometrySelector_->currentIndex()});
}

// Throws ModelError when the frame's inputs are refused.
ModelParams MainWindow::frameParams(const ShownFrame& frame) const {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(frame.input, params, trace);
  params.ModelTime = FrameModelTime(frame.frame, params);
  return params;
}

// The scene for a paint area of `size` with the switch as the buttons stand,
// and the frame's curves with the views shown in the window.
void MainWindow::paintFrame(QPainter& painter, QSize size, const ShownFrame& frame,
                            const ModelParams& params, Rgb background) const {
  QPainterCanvas canvas(painter);
  SceneGeometry geometry;
  DrawScene(canvas,
            {size.width(), size.height(), background, startButton_->isChecked(),
             stopButton_->isChecked()},
            geometry);
  DrawFrame(canvas, geometry,
            FrameContent{params, frame.geometryIndex, frame.frame, nullptr, frameViews(), false});
}

// The inputs as the fields show them, the geometry, and the five result texts.
// Throws ModelError when the frame's inputs are refused.
QStringList MainWindow::resultLines(const ShownFrame& frame) const {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(frame.input, params, trace);
  QStringList lines;
  const std::pair<const QLabel*, const std::string&> inputs[] = {
      {radiusLabel_, frame.input.radius},
      {frequencyLabel_, frame.input.frequency},
      {conductivityLabel_, frame.input.conductivity},
      {permeabilityLabel_, frame.input.permeability},
      {timeLabel_, frame.input.time}};
  for (const auto& [label, text] : inputs) lines << label->text().trimmed() + ": " + FromStd(text);
  const bool item = frame.geometryIndex >= 0 && frame.geometryIndex < geometrySelector_->count();
  lines << QStringLiteral("Геометрия проводника: %1")
               .arg(geometrySelector_->itemText(item ? frame.geometryIndex : kComparisonGeometry));
  for (const std::optional<std::string>& text :
       {trace.depth, trace.ratio, trace.statusRatio, trace.statusEzmaxFlat,
        trace.statusEzmaxCylinder}) {
    lines << FromStd(text.value_or(std::string())).trimmed();
  }
  return lines;
}

void MainWindow::on_MmSohrRisunok_triggered() {
  runReportingErrors([this] {
    const ShownFrame frame = shownFrame();
    const ModelParams params = frameParams(frame);
    const QString path = AskFileName(
        this, {names::SdRisunok,
               QStringLiteral("Сохранить рисунок"),
               {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")},
               QStringLiteral("рисунок.png"),
               true});
    if (path.isEmpty()) return;
    PictureSizeDialog sizeDialog(paintBox_->size(), this);
    if (sizeDialog.exec() != QDialog::Accepted) return;
    const QSize size = sizeDialog.pictureSize();
    const bool written = WritePictureFile(
        path, size, FrameTitle(frame.frame),
        [&](QPainter& painter) { paintFrame(painter, size, frame, params, kLight3D); });
    if (!written) showError(QStringLiteral("Рисунок не сохранён в файл «%1».").arg(FileName(path)));
  });
}

void MainWindow::on_MmSohrProfil_triggered() {
  runReportingErrors([this] {
    const ModelParams params = frameParams(shownFrame());
    const std::string csv = ProfileCsv(FrameSamples(params), params);
    const QString path = AskFileName(this, {names::SdProfil,
                                            QStringLiteral("Сохранить профиль"),
                                            {QStringLiteral("Таблица CSV (*.csv)")},
                                            QStringLiteral("профиль.csv"),
                                            true});
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 || !file.commit()) {
      showError(QStringLiteral("Профиль не сохранён в файл «%1»: %2.")
                    .arg(FileName(path), file.errorString()));
    }
  });
}

void MainWindow::on_MmKopirRez_triggered() {
  runReportingErrors([this] {
    QGuiApplication::clipboard()->setText(resultLines(shownFrame()).join(QLatin1Char('\n')) +
                                          QLatin1Char('\n'));
  });
}

void MainWindow::on_MmPechat_triggered() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QLatin1String(names::PdPechat));
  dialog.setAccessibleName(QStringLiteral("Печать"));
  if (dialog.exec() == QDialog::Accepted) printReport(printer);
}

void MainWindow::printReport(QPrinter& printer) {
  runReportingErrors([&] {
    const ShownFrame frame = shownFrame();
    const ModelParams params = frameParams(frame);
    const QSize size = paintBox_->size();
    const ReportPage page{
        windowTitle().trimmed(), size,
        [&](QPainter& painter) { paintFrame(painter, size, frame, params, kWhite); },
        resultLines(frame)};
    QPainter painter(&printer);
    PaintReportPage(painter, QRect(0, 0, printer.width(), printer.height()), page);
  });
}

}  // namespace skin
