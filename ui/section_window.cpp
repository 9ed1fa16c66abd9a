#include "ui/section_window.h"

#include <iterator>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "picture/frame_views.h"
#include "picture/program_font.h"
#include "ui/canvas_view.h"
#include "ui/interface_locale.h"
#include "ui/named_combo_box.h"
#include "ui/object_names.h"
#include "ui/remembered_settings.h"
#include "ui/window_look.h"

namespace skin {
namespace {

constexpr QSize kDefaultSize{400, 400};
// The smallest pictures that stay legible: the map with all five labels of
// its colour bar and the caption whole, the plot with its scales and legend.
constexpr QSize kSmallestSection{300, 110};
constexpr QSize kSmallestPlot{300, 130};
constexpr int kSectionStretch = 3;  // the map takes 3/5 of the height, the plot 2/5
constexpr int kPlotStretch = 2;
const QString kModeKey = QStringLiteral("section/mode");

struct ModeItem {
  SectionMode mode;
  const char* caption;
};
constexpr ModeItem kModes[] = {
    {SectionMode::Instantaneous,
     QT_TRANSLATE_NOOP("skin::SectionWindow", "мгновенная плотность тока Jz/Jmax")},
    {SectionMode::Amplitude,
     QT_TRANSLATE_NOOP("skin::SectionWindow", "амплитуда плотности тока |J|/|J(R)|")},
    {SectionMode::Loss, QT_TRANSLATE_NOOP("skin::SectionWindow", "плотность потерь |J|²/|J(R)|²")},
};

}  // namespace

SectionWindow::SectionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint) {
  setObjectName(QLatin1String(names::kSectionWindow));
  AnnounceAsWindow(this);
  setWindowTitle(tr("Сечение проводника"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(ProgramFont());
  setAutoFillBackground(true);
  SetBackground(this, kLight3D);
  mode_ = kModes[RememberedIndex(kModeKey, static_cast<int>(std::size(kModes))).value_or(0)].mode;
  createControls();
  resize(kDefaultSize);
}

void SectionWindow::createControls() {
  auto* label = new QLabel(tr("&Режим:"), this);
  label->setObjectName(QLatin1String(names::kSectionModeLabel));
  modeSelector_ = new NamedComboBox(this);
  modeSelector_->setObjectName(QLatin1String(names::kSectionModeSelector));
  modeSelector_->setAccessibleName(tr("Режим"));
  for (const ModeItem& item : kModes) modeSelector_->addItem(tr(item.caption));
  for (int k = 0; k < modeSelector_->count(); ++k) {
    if (kModes[k].mode == mode_) modeSelector_->setCurrentIndex(k);
  }
  label->setBuddy(modeSelector_);
  connect(modeSelector_, &QComboBox::activated, this, &SectionWindow::onModeActivated);

  sectionView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        DrawSection(canvas, width, height,
                    {mode_, conductor_, profile_ ? &*profile_ : nullptr, params_.ModelTime, frame_,
                     message_, style_},
                    InterfaceTextLocale());
      },
      this);
  sectionView_->setObjectName(QLatin1String(names::kSectionMap));
  sectionView_->setMinimumSize(kSmallestSection);
  sectionView_->setAccessibleName(tr("Сечение проводника"));
  plotView_ = new CanvasView(
      [this](Canvas& canvas, int width, int height) {
        DrawAmplitudePlot(canvas, width, height, profile_ ? &*profile_ : nullptr, conductor_,
                          InterfaceTextLocale(), style_, message_);
      },
      this);
  plotView_->setObjectName(QLatin1String(names::kSectionPlot));
  plotView_->setMinimumSize(kSmallestPlot);
  plotView_->setAccessibleName(tr("Амплитуда и отставание фазы по радиусу"));
  plotView_->setAccessibleDescription(
      tr("Амплитуда |E|/|E(R)| сплошными линиями и отставание фазы в градусах "
         "штриховыми линиями в зависимости от r/R"));

  CloseWithEscape(this);

  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(label);
  modeRow->addWidget(modeSelector_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(modeRow);
  layout->addWidget(sectionView_, kSectionStretch);
  layout->addWidget(plotView_, kPlotStretch);
}

void SectionWindow::showInstant(const ModelParams& params, Geometry conductor, int frame) {
  const bool newRun = !profile_ || !profile_->MadeFor(params);
  const bool runChanged = newRun || conductor != conductor_;
  if (newRun) profile_.emplace(RunProfile::Evenly(params, kSectionRadii));
  params_ = params;
  conductor_ = conductor;
  frame_ = frame;
  message_.clear();
  updatePictures(runChanged);
}

void SectionWindow::showMessage(const QString& message, Geometry conductor) {
  profile_.reset();
  params_ = {};
  conductor_ = conductor;
  frame_ = 0;
  message_ = message.toStdString();
  updatePictures(true);
}

void SectionWindow::onModeActivated(int index) {
  mode_ = kModes[index].mode;
  QSettings().setValue(kModeKey, index);
  updatePictures(true);
}

void SectionWindow::setMode(SectionMode mode) {
  mode_ = mode;
  for (int k = 0; k < modeSelector_->count(); ++k) {
    if (kModes[k].mode == mode_) modeSelector_->setCurrentIndex(k);
  }
  updatePictures(true);
}

// The map is redrawn for every instant in the instantaneous mode only; the
// still maps and the plot change with the run.
void SectionWindow::updatePictures(bool runChanged) {
  sectionView_->setAccessibleDescription(description());
  if (runChanged || mode_ == SectionMode::Instantaneous) sectionView_->update();
  if (runChanged) plotView_->update();
}

QString SectionWindow::description() const {
  if (!message_.empty()) return QString::fromStdString(message_);
  QString text = modeSelector_->currentText();
  return text + QStringLiteral(";  ") +
         QString::fromStdString(TimeReadout(params_.ModelTime, frame_, InterfaceTextLocale()));
}

void SectionWindow::setPictureStyle(const PictureStyle& style) {
  style_ = style;
  setFont(ProgramFont(style.panelTextSize));
  SizeForText(this, kDefaultSize, style.panelTextSize);
  sectionView_->update();
  plotView_->update();
}

}  // namespace skin
