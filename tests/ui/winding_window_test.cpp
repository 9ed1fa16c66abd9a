// The window «Обмотка (эффект близости)» on the real main window: opened from
// «Анализ», starting from the main window's h, following the inputs and the
// run frame by frame, remembering its choices and closing with Escape.
#include <cmath>

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "model/frequency_response.h"
#include "model/impedance.h"
#include "model/winding.h"
#include "run/run_controller.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/menu_building.h"
#include "ui/number_field.h"
#include "ui/object_names.h"
#include "ui/winding_window.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

class WindingWindowTest : public QObject {
  Q_OBJECT

 private:
  // Opens the window as a student does: «Анализ», then the item.
  skin::WindingWindow* open() {
    WindowDriver(*window_).clickMenuItem(names::kAnalysisMenu, names::kWindingItem);
    auto* winding = Find<skin::WindingWindow>(window_.get(), names::kWindingWindow);
    if (!QTest::qWaitForWindowExposed(winding)) qFatal("the window did not show");
    return winding;
  }

  // Types a text over what one of the window's fields holds, and Enter.
  void typeInto(skin::WindingWindow* winding, const char* name, const QString& text) {
    auto* field = Find<skin::NumberField>(winding, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  double value(skin::WindingWindow* winding, const char* name) {
    return Find<skin::NumberField>(winding, name)->value();
  }

  QString status(skin::WindingWindow* winding) {
    return Find<QLabel>(winding, names::kWindingStatusLine)->text();
  }

  void restartMainWindow() {
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    QSettings().clear();
    restartMainWindow();
  }
  void cleanup() { window_.reset(); }

  void opensFromTheAnalysisMenuAfterTheFrequencyResponse() {
    auto* analysis = Find<QMenu>(window_.get(), names::kAnalysisMenu);
    const QList<QAction*> items = analysis->actions();
    const qsizetype frequency =
        items.indexOf(Find<QAction>(window_.get(), names::kFrequencyResponseItem));
    const qsizetype winding = items.indexOf(Find<QAction>(window_.get(), names::kWindingItem));
    QVERIFY(frequency >= 0);
    QVERIFY(winding > frequency);
    QCOMPARE(skin::PlainCaption(items[winding]->text()),
             QStringLiteral("Обмотка (эффект близости)…"));
    skin::WindingWindow* shown = open();
    QCOMPARE(shown->windowTitle(), QStringLiteral("Обмотка (эффект близости)"));
    QVERIFY(!shown->isModal());
    QTest::keyClick(shown, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    QCOMPARE(open(), shown);
    QCOMPARE(window_->findChildren<skin::WindingWindow*>().size(), 1);
  }

  // At the first opening the layer is the main window's h: one layer is then
  // the flat conductor itself, Delta = h/delta and F_R its Rac/Rdc.
  void oneLayerOfTheFirstThicknessIsTheFlatConductor() {
    WindowDriver(*window_).type(names::kRadiusField, QStringLiteral("0,35"));
    skin::WindingWindow* winding = open();
    QCOMPARE(value(winding, names::kWindingThicknessBox), 0.35);
    typeInto(winding, names::kWindingLayersBox, QStringLiteral("1"));
    const std::optional<skin::WindingContent> content = winding->content();
    QVERIFY(content);
    QCOMPARE(content->layers, 1);
    skin::InputTexts inputs;
    inputs.radius = "0,35";
    const auto point = std::get<skin::OperatingPoint>(skin::ReadOperatingPoint(inputs));
    QVERIFY(std::fabs(content->ratio / point.ratio - 1) < 4e-16);
    QCOMPARE(skin::WindingResistanceRatio(content->ratio, 1),
             skin::SlabImpedance(content->ratio).resistance);
    QVERIFY2(status(winding).contains(QStringLiteral("Δ = 1,185")), qPrintable(status(winding)));
  }

  // Without a run the window shows t = 0 of the inputs as they are typed,
  // and says why when they give no skin depth.
  void followsTheInputsWithoutARun() {
    skin::WindingWindow* winding = open();
    const double before = winding->content()->ratio;
    QCOMPARE(winding->content()->frame, 0);
    WindowDriver driver(*window_);
    driver.type(names::kFrequencyField, QStringLiteral("200000"));
    QVERIFY(std::fabs(winding->content()->ratio / before - 2) < 1e-14);
    driver.type(names::kConductivityField, QStringLiteral("0"));
    QVERIFY(!winding->content());
    QVERIFY2(status(winding).startsWith(QStringLiteral("Нет глубины скин-слоя: ")),
             qPrintable(status(winding)));
    driver.type(names::kConductivityField, QStringLiteral("5,81E+7"));
    QVERIFY(winding->content());
  }

  // Each frame the main window draws, the window draws too, at 7,5° a frame
  // and the run's skin depth, whatever is typed meanwhile.
  void movesInStepWithTheRun() {
    skin::WindingWindow* winding = open();
    WindowDriver driver(*window_);
    driver.runAndPause(7);
    QCOMPARE(window_->run().shownFrame(), std::optional<int>(6));
    QCOMPARE(winding->content()->frame, 6);
    QCOMPARE(winding->content()->phase, skin::FramePhaseAngle(6));
    const double ratio = winding->content()->ratio;
    driver.clickViewItem(names::kNextFrameItem);
    QCOMPARE(winding->content()->frame, 7);
    driver.clickViewItem(names::kPreviousFrameItem);
    driver.clickViewItem(names::kPreviousFrameItem);
    QCOMPARE(winding->content()->frame, 5);
    QCOMPARE(winding->content()->ratio, ratio);
    driver.click(names::kStopButton);
    QCOMPARE(winding->content()->frame, 0);
  }

  void remembersItsChoices() {
    skin::WindingWindow* winding = open();
    typeInto(winding, names::kWindingLayersBox, QStringLiteral("12"));
    typeInto(winding, names::kWindingThicknessBox, QStringLiteral("0,2"));
    typeInto(winding, names::kWindingPorosityBox, QStringLiteral("0,8"));
    auto* mode = Find<QComboBox>(winding, names::kWindingModeSelector);
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(winding->content()->mode, skin::WindingMode::Amplitude);

    restartMainWindow();
    WindowDriver(*window_).type(names::kRadiusField, QStringLiteral("3"));
    winding = open();
    QCOMPARE(value(winding, names::kWindingLayersBox), 12);
    QCOMPARE(value(winding, names::kWindingThicknessBox), 0.2);
    QCOMPARE(value(winding, names::kWindingPorosityBox), 0.8);
    QCOMPARE(winding->content()->mode, skin::WindingMode::Amplitude);
  }

  // The layers, the thickness and the porosity are typed as in the main
  // window's fields and taken as the model takes them: a whole number of
  // layers from 1 to 100, a thickness above 0 (mm), a porosity above 0 and
  // at most 1. A value refused is named in the status line and the last one
  // kept.
  void numbersAreTypedAsTheModelTakesThem_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("held");  // 0 when refused: the value before stays
    const QByteArray layers = names::kWindingLayersBox;
    const QByteArray thickness = names::kWindingThicknessBox;
    const QByteArray porosity = names::kWindingPorosityBox;
    QTest::newRow("the most layers") << layers << "100" << 100.0;
    QTest::newRow("layers beyond the most") << layers << "1000000" << 0.0;
    QTest::newRow("layers of two digits") << layers << "21" << 21.0;
    QTest::newRow("layers negative") << layers << "-3" << 0.0;
    QTest::newRow("a fraction of a layer") << layers << "2,5" << 0.0;
    QTest::newRow("no layer") << layers << "0" << 0.0;
    QTest::newRow("layers with an exponent") << layers << "1E2" << 100.0;
    QTest::newRow("a thousandth of a millimetre") << thickness << "1E-3" << 0.001;
    QTest::newRow("a thickness of 1e5") << thickness << "1e5" << 1e5;
    QTest::newRow("a thickness of 1000") << thickness << "1000" << 1000.0;
    QTest::newRow("no thickness") << thickness << "0" << 0.0;
    QTest::newRow("a negative thickness") << thickness << "-1" << 0.0;
    QTest::newRow("a thickness beyond the doubles") << thickness << "1E+400" << 0.0;
    QTest::newRow("an exponent alone") << thickness << "E" << 0.0;
    QTest::newRow("a half filled") << porosity << "0,5" << 0.5;
    QTest::newRow("filled") << porosity << "1" << 1.0;
    QTest::newRow("a thousandth filled") << porosity << "1E-3" << 0.001;
    QTest::newRow("more than filled") << porosity << "1,5" << 0.0;
    QTest::newRow("not filled") << porosity << "0" << 0.0;
  }
  void numbersAreTypedAsTheModelTakesThem() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(double, held);
    skin::WindingWindow* winding = open();
    const double before = value(winding, field.constData());
    typeInto(winding, field.constData(), typed);
    QCOMPARE(Find<skin::NumberField>(winding, field.constData())->text(), typed);
    const bool refused = held == 0;
    QCOMPARE(value(winding, field.constData()), refused ? before : held);
    QCOMPARE(status(winding).contains(QStringLiteral("«%1»").arg(typed)), refused);
    QCOMPARE(status(winding).contains(QStringLiteral("остаётся")), refused);
    QVERIFY(winding->content());
    QCOMPARE(winding->content()->layers,
             static_cast<int>(value(winding, names::kWindingLayersBox)));
    typeInto(winding, field.constData(), QStringLiteral("1"));
    QVERIFY2(status(winding).startsWith(QStringLiteral("δ = ")), qPrintable(status(winding)));
  }

  // The window remembers the values it took, in the units it always had;
  // one it could not take gives way to the default.
  void refusesRememberedValuesItCouldNotHaveWritten() {
    QSettings settings;
    settings.setValue(QStringLiteral("winding/layers"), 0);
    settings.setValue(QStringLiteral("winding/thickness"), -1);
    settings.setValue(QStringLiteral("winding/porosity"), 2);
    settings.setValue(QStringLiteral("winding/mode"), 7);
    skin::WindingWindow* winding = open();
    QCOMPARE(Find<skin::NumberField>(winding, names::kWindingThicknessBox)->text(),
             QStringLiteral("1"));
    QCOMPARE(value(winding, names::kWindingLayersBox), 5);
    QCOMPARE(value(winding, names::kWindingThicknessBox), 1.0);
    QCOMPARE(value(winding, names::kWindingPorosityBox), 1.0);
    QCOMPARE(winding->content()->mode, skin::WindingMode::Instantaneous);
  }

  // Every control is named for screen readers and reached with Tab in the
  // order of the row; the list says its choice and holds its items.
  void controlsHaveNamesAndATabOrder() {
    skin::WindingWindow* winding = open();
    auto* mode = Find<QComboBox>(winding, names::kWindingModeSelector);
    QCOMPARE(skin::testing::AccessibleItems(mode),
             (QStringList{"мгновенная плотность тока и поле", "амплитуда плотности тока и поля"}));
    QCOMPARE(skin::testing::AccessibleChoice(mode), mode->currentText());
    QCOMPARE(QAccessible::queryAccessibleInterface(mode)->text(QAccessible::Value),
             mode->currentText());
    const char* order[] = {names::kWindingLayersBox, names::kWindingThicknessBox,
                           names::kWindingPorosityBox, names::kWindingModeSelector};
    for (const char* name : order) {
      QWidget* control = Find<QWidget>(winding, name);
      QVERIFY2(!control->accessibleName().isEmpty(), name);
    }
    for (const char* name : {names::kWindingLayersView, names::kWindingPlot}) {
      QVERIFY2(!Find<QWidget>(winding, name)->accessibleName().isEmpty(), name);
    }
    QCOMPARE(Find<QLabel>(winding, names::kWindingStatusLine)->accessibleName(), status(winding));
    QWidget* first = Find<QWidget>(winding, order[0]);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    for (std::size_t k = 1; k < std::size(order); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      QWidget* expected = Find<QWidget>(winding, order[k]);
      QVERIFY2(focused == expected || expected->isAncestorOf(focused), order[k]);
    }
  }

  // With a frequency of 0 there is no skin depth: the layers' picture says
  // why in words, where it was a blank grey face.
  void picturesSayWhyThereIsNothingToDraw() {
    skin::WindingWindow* winding = open();
    WindowDriver(*window_).type(names::kFrequencyField, QStringLiteral("0"));
    QVERIFY(!winding->content());
    const QImage image = Find<QWidget>(winding, names::kWindingLayersView)->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    }
    QVERIFY(dark > 20);
  }
};

SKIN_TEST_MAIN(WindingWindowTest)
#include "winding_window_test.moc"
