// The window «Полый проводник» on the real main window: opened from «Анализ»,
// following what the student types and the main window's run frame by frame,
// and remembering the bore, the return path and the map's mode.
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "model/tube.h"
#include "picture/picture_style.h"
#include "picture/qpainter_canvas.h"
#include "picture/tube_picture.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/menu_building.h"
#include "ui/number_field.h"
#include "ui/object_names.h"
#include "ui/tube_window.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

class TubeWindowTest : public QObject {
  Q_OBJECT

 private:
  // Opens the window as a student does: «Анализ», then its item.
  skin::TubeWindow* open() {
    QMenuBar* bar = window_->menuBar();
    auto* analysis = Find<QMenu>(window_.get(), names::kAnalysisMenu);
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(analysis->menuAction()).center());
    QAction* item = Find<QAction>(window_.get(), names::kTubeItem);
    QTest::mouseClick(analysis, Qt::LeftButton, {}, analysis->actionGeometry(item).center());
    auto* tube = Find<skin::TubeWindow>(window_.get(), names::kTubeWindow);
    if (!QTest::qWaitForWindowExposed(tube)) qFatal("the window did not show");
    return tube;
  }

  void typeBore(skin::TubeWindow* tube, const QString& text) {
    auto* field = Find<skin::NumberField>(tube, names::kTubeBoreBox);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Picks an item of a list with the list closed: arrow keys.
  void pick(skin::TubeWindow* tube, const char* name, int index) {
    auto* list = Find<QComboBox>(tube, name);
    list->setFocus();
    const Qt::Key key = index < list->currentIndex() ? Qt::Key_Up : Qt::Key_Down;
    while (list->currentIndex() != index) QTest::keyClick(list, key);
  }

  void reopenMainWindow() {
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    QSettings().clear();
    reopenMainWindow();
  }
  void cleanup() { window_.reset(); }

  void opensFromTheAnalysisMenuAfterTheFrequencyResponse() {
    auto* analysis = Find<QMenu>(window_.get(), names::kAnalysisMenu);
    QStringList items;
    for (const QAction* item : analysis->actions()) items << skin::PlainCaption(item->text());
    QCOMPARE(items.mid(0, 2), (QStringList{"Частотные характеристики…", "Полый проводник…"}));
    skin::TubeWindow* tube = open();
    QCOMPARE(tube->windowTitle(), QStringLiteral("Полый проводник"));
    QVERIFY(!tube->isModal());
    QTest::keyClick(tube, Qt::Key_Escape);
    QVERIFY(!tube->isVisible());
    QCOMPARE(open(), tube);
    QCOMPARE(window_->findChildren<skin::TubeWindow*>().size(), 1);
  }

  // «Вид › Для проектора» in the main window restyles the open window at
  // once: its pictures in the lecture hall's style, the map on white, the
  // controls' text larger and the window grown; switched off, the normal
  // style again.
  void lectureHallModeRestylesTheOpenWindow() {
    skin::TubeWindow* tube = open();
    auto* bore = Find<skin::NumberField>(tube, names::kTubeBoreBox);
    auto* map = Find<QWidget>(tube, names::kTubeMap);
    const int text = bore->fontInfo().pixelSize();
    const QSize size = tube->size();
    QCOMPARE(map->grab().toImage().pixelColor(1, 1), skin::ToQColor(skin::kLight3D));

    WindowDriver(*window_).clickViewItem(names::kLectureHallItem);
    QCOMPARE(tube->tubeFrame().style.textSize, skin::kLectureHallStyle.textSize);
    QCOMPARE(tube->response().style.curveWidth, skin::kLectureHallStyle.curveWidth);
    QVERIFY(bore->fontInfo().pixelSize() > text);
    QVERIFY(tube->width() > size.width() || tube->height() > size.height());
    QCOMPARE(map->grab().toImage().pixelColor(1, 1), QColor(Qt::white));

    WindowDriver(*window_).clickViewItem(names::kLectureHallItem);
    QCOMPARE(tube->tubeFrame().style.textSize, skin::kNormalStyle.textSize);
    QCOMPARE(bore->fontInfo().pixelSize(), text);
    QCOMPARE(map->grab().toImage().pixelColor(1, 1), skin::ToQColor(skin::kLight3D));
  }

  // The curves and the values at the current frequency follow the inputs;
  // inputs that give no operating point keep the curves of the last settled
  // ones and say why.
  void followsTheInputsAsTheyAreTyped() {
    skin::TubeWindow* tube = open();
    QCOMPARE(tube->response().markerFrequency, 50000.0);
    WindowDriver d(*window_);
    d.type(names::kFrequencyField, QStringLiteral("2E+6"));
    QCOMPARE(tube->response().markerFrequency, 2e6);
    QTest::keyClick(d.field(names::kFrequencyField), Qt::Key_Return);
    auto* readout = Find<QLabel>(tube, names::kTubeReadout);
    QVERIFY2(readout->text().startsWith(QStringLiteral("f = 2,000E+06 Гц")),
             qPrintable(readout->text()));
    QCOMPARE(readout->accessibleName(), readout->text());
    d.type(names::kFrequencyField, QStringLiteral("0"));
    QCOMPARE(tube->response().markerFrequency, 2e6);
    QVERIFY(Find<QLabel>(tube, names::kTubeStatus)
                ->text()
                .startsWith(QStringLiteral("Кривые не обновлены")));
  }

  // Before a run the window shows t = 0 of the inputs; during a run, the
  // frame the main window shows: at the surface where the current crowds
  // the field is cos(7,5° × frame).
  void followsTheRunFrameByFrame() {
    skin::TubeWindow* tube = open();
    QCOMPARE(tube->tubeFrame().frame, 0);
    QCOMPARE(static_cast<int>(tube->tubeFrame().profile.size()), skin::kTubeRadii);
    WindowDriver(*window_).runAndPause(6);
    const skin::TubeFrame& frame = tube->tubeFrame();
    QCOMPARE(frame.frame, 5);
    const double phase = 5 * 7.5 * std::numbers::pi / 180;
    QVERIFY(std::fabs(skin::InstantaneousField(frame.profile.back(), phase) - std::cos(phase)) <
            1e-15);
    pick(tube, names::kTubeReturnSelector, 1);
    QVERIFY(std::fabs(skin::InstantaneousField(tube->tubeFrame().profile.front(), phase) -
                      std::cos(phase)) < 1e-15);
  }

  // Copper of R = 210 mm at 50 kHz is R/δ ≈ 710, past what the main run can
  // hold: the ring and the wall are drawn all the same, from the scaled
  // functions the curves use, and the ring's field still crowds to the surface.
  void drawsTheWallBeyondTheMainRunsRange() {
    skin::TubeWindow* tube = open();
    WindowDriver(*window_).type(names::kRadiusField, QStringLiteral("210"));
    const skin::TubeFrame& frame = tube->tubeFrame();
    QVERIFY2(frame.message.empty(), frame.message.c_str());
    QCOMPARE(static_cast<int>(frame.profile.size()), skin::kTubeRadii);
    QVERIFY(std::abs(frame.profile.back() - 1.0) < 4 * std::numeric_limits<double>::epsilon());
    QVERIFY(std::abs(frame.profile.front()) < 1e-50);  // about e^(-0,2 × 710)
  }

  // The bore, the return path and the mode are remembered; the coaxial
  // line's outer conductor takes a bore of at least 0,001.
  void remembersTheChoices() {
    skin::TubeWindow* tube = open();
    typeBore(tube, QStringLiteral("0"));
    QCOMPARE(tube->tubeFrame().bore, 0.0);
    pick(tube, names::kTubeReturnSelector, 1);
    QCOMPARE(tube->tubeFrame().path, skin::TubeReturn::Inside);
    QCOMPARE(tube->tubeFrame().bore, 0.001);
    typeBore(tube, QStringLiteral("0,35"));
    QCOMPARE(tube->tubeFrame().bore, 0.35);
    pick(tube, names::kTubeModeSelector, 2);
    QCOMPARE(tube->tubeFrame().mode, skin::SectionMode::Loss);
    QVERIFY(tube->response().samples.front().inside.has_value());

    reopenMainWindow();
    tube = open();
    QCOMPARE(tube->tubeFrame().bore, 0.35);
    QCOMPARE(tube->tubeFrame().path, skin::TubeReturn::Inside);
    QCOMPARE(tube->tubeFrame().mode, skin::SectionMode::Loss);
    QCOMPARE(Find<skin::NumberField>(tube, names::kTubeBoreBox)->text(), QStringLiteral("0,35"));
  }

  // a/R is typed as in the main window's fields and taken as the model takes
  // it: from 0 for the isolated tube, from 0,001 for the coaxial line, below
  // 1. A value refused is named in the status line and the last one kept.
  void theBoreIsTypedAsTheModelTakesIt_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("held");  // 0,8 (the first bore) when refused
    QTest::addColumn<bool>("refused");
    QTest::newRow("a half") << 0 << "0,5" << 0.5 << false;
    QTest::newRow("no bore: the solid wire") << 0 << "0" << 0.0 << false;
    QTest::newRow("a thin wall") << 0 << "0,999" << 0.999 << false;
    QTest::newRow("an exponent") << 0 << "1E-4" << 1e-4 << false;
    QTest::newRow("the point as the comma") << 0 << "0.25" << 0.25 << false;
    QTest::newRow("above the tube") << 0 << "1,5" << 0.8 << true;
    QTest::newRow("no wall") << 0 << "1" << 0.8 << true;
    QTest::newRow("negative") << 0 << "-0,1" << 0.8 << true;
    QTest::newRow("a sign alone") << 0 << "-" << 0.8 << true;
    QTest::newRow("coaxial at its least") << 1 << "1E-3" << 1e-3 << false;
    QTest::newRow("coaxial below its least") << 1 << "1E-4" << 0.8 << true;
    QTest::newRow("coaxial without a bore") << 1 << "0" << 0.8 << true;
  }
  void theBoreIsTypedAsTheModelTakesIt() {
    QFETCH(int, path);
    QFETCH(QString, typed);
    QFETCH(double, held);
    QFETCH(bool, refused);
    skin::TubeWindow* tube = open();
    pick(tube, names::kTubeReturnSelector, path);
    typeBore(tube, typed);
    auto* field = Find<skin::NumberField>(tube, names::kTubeBoreBox);
    QCOMPARE(field->text(), typed == "0.25" ? QStringLiteral("0,25") : typed);
    QCOMPARE(field->value(), held);
    QCOMPARE(tube->tubeFrame().bore, held);
    const QString status = Find<QLabel>(tube, names::kTubeStatus)->text();
    QCOMPARE(status.contains(QStringLiteral("«%1»").arg(typed)), refused);
    QCOMPARE(status.contains(QStringLiteral("остаётся a/R = 0,8")), refused);
    if (!refused) QVERIFY2(status.startsWith(QStringLiteral("Металл")), qPrintable(status));
  }

  // Every control and picture has a name for screen readers; the lists say
  // their choice and hold their items.
  void everyControlHasAnAccessibleName() {
    skin::TubeWindow* tube = open();
    for (const char* name : {names::kTubeReturnSelector, names::kTubeModeSelector}) {
      auto* list = Find<QComboBox>(tube, name);
      pick(tube, name, 1);
      QStringList items;
      for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
      QCOMPARE(skin::testing::AccessibleItems(list), items);
      QCOMPARE(skin::testing::AccessibleChoice(list), list->currentText());
    }
    for (const char* name :
         {names::kTubeBoreBox, names::kTubeReturnSelector, names::kTubeModeSelector,
          names::kTubeMap, names::kTubeProfile, names::kTubeResponse, names::kTubeReadout}) {
      QVERIFY2(!Find<QWidget>(tube, name)->accessibleName().isEmpty(), name);
    }
  }
};

SKIN_TEST_MAIN(TubeWindowTest)

#include "tube_window_test.moc"
