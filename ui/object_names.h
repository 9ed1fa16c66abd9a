#pragma once

// The object names of the windows, their controls and menu items: the names
// by which tests, benchmarks, tooling and the accessibility tree find them.
// Each is written here once, as the value of a constant named by the object's
// role; the windows set them and everything else looks them up through these
// constants.
namespace skin::names {

// Main window
inline constexpr char kMainWindow[] = "frmSkin";
inline constexpr char kClientArea[] = "client";
inline constexpr char kRunPanel[] = "pOptions";
inline constexpr char kStartButton[] = "SbPusk";
inline constexpr char kPauseButton[] = "SbPausa";
inline constexpr char kStopButton[] = "SbStop";
inline constexpr char kParameterPanelToggle[] = "SbClosePar";
inline constexpr char kPicturePanel[] = "pGraf";
inline constexpr char kPicture[] = "PbGraf";
inline constexpr char kSplitter[] = "Splitter1";
inline constexpr char kParameterPanel[] = "pParam";
inline constexpr char kRadiusLabel[] = "LRadProv1";
inline constexpr char kRadiusField[] = "ERadProv1";
inline constexpr char kFrequencyLabel[] = "LChastota2";
inline constexpr char kFrequencyField[] = "EChastota2";
inline constexpr char kConductivityLabel[] = "LProvod3";
inline constexpr char kConductivityField[] = "EProvod3";
inline constexpr char kPermeabilityLabel[] = "LMagProv4";
inline constexpr char kPermeabilityField[] = "EMagProv4";
inline constexpr char kTimeLabel[] = "LTime5";
inline constexpr char kTimeField[] = "ETime5";
inline constexpr char kResultGroup[] = "GrBRasVel";
inline constexpr char kSkinDepthLabel[] = "LGlubSloya";
inline constexpr char kRatioLabel[] = "LOtnoshenie";
inline constexpr char kGeometrySelector[] = "ComboBox1";
inline constexpr char kStatusBar[] = "StatusBar1";
inline constexpr char kStatusPanel[] = "StatusPanel";      // followed by the panel's index, 0 to 4
inline constexpr char kStatusMessage[] = "StatusMessage";  // covers the panels while a tip shows
inline constexpr char kAnimationTimer[] = "GrafTime";

// Main menu
inline constexpr char kMainMenu[] = "MainMenu1";
inline constexpr char kFileMenu[] = "N1";  // «Файл»
inline constexpr char kTheoryMenu[] = "MmSTeori";
inline constexpr char kFlatTheoryMenu[] = "N5";
inline constexpr char kCylinderTheoryMenu[] = "N7";
inline constexpr char kFlatTheory1[] = "tp11";
inline constexpr char kFlatTheory2[] = "tp21";
inline constexpr char kFlatTheory3[] = "tp31";
inline constexpr char kCylinderTheory1[] = "tc11";
inline constexpr char kCylinderTheory2[] = "tc21";
inline constexpr char kCylinderTheory3[] = "tc31";
inline constexpr char kTheorySeparator[] = "MmRazdelTeoriya";  // before the new theory documents
inline constexpr char kTubeTheoryItem[] = "tTube";             // «Полый проводник»
inline constexpr char kWindingTheoryItem[] = "MmTObmotka";  // «Эффект близости в обмотках»
inline constexpr char kSwitchOnTheoryItem[] = "tStep";  // «Включение тока: диффузия поля»
inline constexpr char kOpenParameters[] = "MmOtkrytParam";  // «Открыть параметры…»
inline constexpr char kSaveParameters[] = "MmSohrParam";  // «Сохранить параметры…»
inline constexpr char kParameterSeparator[] = "MmRazdelParam";  // separator
inline constexpr char kSavePicture[] = "MmSohrRisunok";  // «Сохранить рисунок…»
inline constexpr char kSaveProfile[] = "MmSohrProfil";   // «Сохранить профиль…»
inline constexpr char kCopyResults[] = "MmKopirRez";  // «Копировать результаты»
inline constexpr char kPrint[] = "MmPechat";          // «Печать…»
inline constexpr char kExportSeparator[] = "MmRazdelEksport";  // separator
inline constexpr char kReferenceItem[] = "N4";                 // «Справка»
inline constexpr char kExitSeparator[] = "N3";
inline constexpr char kExitItem[] = "N6";                  // «Выход»
inline constexpr char kViewMenu[] = "MmVid";               // «Вид»
inline constexpr char kEnvelopeItem[] = "MmOgibayushaya";  // «Огибающая»
inline constexpr char kLegendItem[] = "MmLegenda";         // «Легенда и время»
inline constexpr char kViewSeparator1[] = "N10";
inline constexpr char kNextFrameItem[] = "MmSledKadr";      // «Следующий кадр»
inline constexpr char kPreviousFrameItem[] = "MmPredKadr";  // «Предыдущий кадр»
inline constexpr char kViewSeparator2[] = "N11";
inline constexpr char kSectionItem[] = "MmSechenie";  // «Сечение проводника…»
inline constexpr char kLectureHallSeparator[] = "MmRazdelProektor";
inline constexpr char kLectureHallItem[] = "MmProektor";   // «Для проектора»
inline constexpr char kMaterialMenu[] = "MmMaterial";      // «Материал»
inline constexpr char kMaterialItem[] = "MmMaterialItem";  // followed by the preset's index
inline constexpr char kAnalysisMenu[] = "MmAnaliz";        // «Анализ»
inline constexpr char kFrequencyResponseItem[] = "MmSChastHar";  // «Частотные характеристики…»
inline constexpr char kTubeItem[] = "MmPolyi";  // «Полый проводник…»
inline constexpr char kWindingItem[] = "MmObmotka";  // «Обмотка (эффект близости)…»
inline constexpr char kSwitchOnItem[] = "MmSVkluchenie";  // «Включение тока…»
inline constexpr char kActivityMenu[] = "MmZanyatiya";    // «Занятия»
inline constexpr char kActivityItem[] = "MmZanyatie";  // followed by the built-in activity's index
inline constexpr char kActivitySeparator[] = "N14";
inline constexpr char kOpenActivityItem[] = "MmOtkrZan";    // «Открыть занятие…»
inline constexpr char kActivitySheetItem[] = "MmListok";    // «Листок задания (PDF)»
inline constexpr char kEndActivityItem[] = "MmZakonchZan";  // «Закончить занятие»
inline constexpr char kHelpMenu[] = "N2";                   // «Помощь»
inline constexpr char kUserGuideItem[] = "MmSPomosh";
inline constexpr char kHelpSeparator[] = "N8";
inline constexpr char kAuthorsMenu[] = "MmSAvtor";
inline constexpr char kLeaderItem[] = "MmSAvtRuk";
inline constexpr char kProgrammerItem[] = "MmSAvRAzrab";
inline constexpr char kAboutItem[] = "MmSOpr";
inline constexpr char kVersionHistoryItem[] = "N9";

// File dialogs: opening and saving a parameter set, saving the picture and
// the profile; the print dialog
inline constexpr char kOpenParametersDialog[] = "OdParam";
inline constexpr char kSaveParametersDialog[] = "SdParam";
inline constexpr char kSavePictureDialog[] = "SdRisunok";
inline constexpr char kSaveProfileDialog[] = "SdProfil";
inline constexpr char kPrintDialog[] = "PdPechat";

// Picture size dialog
inline constexpr char kPictureSizeDialog[] = "FRazmerRisunka";
inline constexpr char kPictureWidthBox[] = "SeShirina";
inline constexpr char kPictureHeightBox[] = "SeVysota";
inline constexpr char kPictureSizeButtons[] = "BbRazmer";

// Authors window
inline constexpr char kAuthorsWindow[] = "FRaz";
inline constexpr char kLeaderPhoto[] = "Image1";
inline constexpr char kProgrammerPhoto[] = "Image2";
inline constexpr char kInfoText[] = "Label1";  // the text of the authors and of the about window

// About window
inline constexpr char kAboutWindow[] = "O_prog";

// Cross-section window
inline constexpr char kSectionWindow[] = "FSechenie";
inline constexpr char kSectionModeLabel[] = "LRezhim";
inline constexpr char kSectionModeSelector[] = "CbRezhim";  // the mode
inline constexpr char kSectionMap[] = "PbSechenie";         // the colour map
inline constexpr char kSectionPlot[] = "PbAmplituda";       // amplitude and phase along the radius

// Frequency response window
inline constexpr char kFrequencyWindow[] = "FChastHar";
inline constexpr char kRangeLabel[] = "LDiapazon";       // «R/δ от»
inline constexpr char kRangeFromBox[] = "SeOtnOt";       // the lower end of the range of R/delta
inline constexpr char kRangeToLabel[] = "LDo";           // «до»
inline constexpr char kRangeToBox[] = "SeOtnDo";         // the upper end
inline constexpr char kApproximationsBox[] = "CbPribl";  // «Приближения»
inline constexpr char kExportButton[] = "SbExport";      // «Сохранить…»
inline constexpr char kExportDialog[] = "DlgExport";     // its file dialog
inline constexpr char kFrequencyPlot[] = "PbChastHar";
inline constexpr char kReadoutLabel[] = "LOtschet";   // the readout at the pointer
inline constexpr char kStatusLine[] = "LSostoyanie";  // the status line
inline constexpr char kCloseShortcut[] = "ScZakryt";  // Escape, in each window it closes

// Hollow conductor window
inline constexpr char kTubeWindow[] = "FPolyi";
inline constexpr char kTubeBoreLabel[] = "LRadVn";
inline constexpr char kTubeBoreBox[] = "SeRadVn";  // the bore a/R
inline constexpr char kTubeReturnLabel[] = "LObratnyi";
inline constexpr char kTubeReturnSelector[] = "CbObratnyi";  // where the return current flows
inline constexpr char kTubeModeLabel[] = "LRezhimTr";
inline constexpr char kTubeModeSelector[] = "CbRezhimTr";  // the mode of the ring's map
inline constexpr char kTubeMap[] = "PbKoltso";             // the ring's cross-section
inline constexpr char kTubeProfile[] = "PbPoleStenki";     // the field across the wall
inline constexpr char kTubeResponse[] = "PbRacTruby";      // Rac against frequency
inline constexpr char kTubeReadout[] = "LZnachTruby";      // the values at the current frequency
inline constexpr char kTubeStatus[] = "LSostTruby";        // the status line

// Winding window
inline constexpr char kWindingWindow[] = "FObmotka";
inline constexpr char kWindingLayersLabel[] = "LSloi";          // «Слоёв m:»
inline constexpr char kWindingLayersBox[] = "SeSloi";           // the number of layers
inline constexpr char kWindingThicknessLabel[] = "LTolshina";   // «Толщина d, мм:»
inline constexpr char kWindingThicknessBox[] = "SeTolshina";    // the layer's thickness
inline constexpr char kWindingPorosityLabel[] = "LZapolnenie";  // «Заполнение η:»
inline constexpr char kWindingPorosityBox[] = "SeZapolnenie";   // the porosity
inline constexpr char kWindingModeLabel[] = "LRezhimObm";       // «Показ:»
inline constexpr char kWindingModeSelector[] = "CbRezhimObm";   // instantaneous or amplitude
inline constexpr char kWindingLayersView[] = "PbSloi";          // the layers, H and the bars
inline constexpr char kWindingPlot[] = "PbDowell";              // F_R against Delta
inline constexpr char kWindingStatusLine[] = "LSostObm";

// Switch-on window; its readout and status line take the frequency window's names
inline constexpr char kSwitchOnWindow[] = "FVkluchenie";
inline constexpr char kSwitchOnStartButton[] = "SbVkPusk";   // «Пуск»
inline constexpr char kSwitchOnPauseButton[] = "SbVkPausa";  // «Пауза»
inline constexpr char kSwitchOnStopButton[] = "SbVkStop";    // «Стоп»
inline constexpr char kSwitchOnTimeLabel[] = "LVremya";      // «Время:»
inline constexpr char kSwitchOnTimeSlider[] = "TbVremya";    // the instant, log-spaced
inline constexpr char kSwitchOnEnvelopeBox[] = "CbOgibVk";  // «Огибающая переменного тока»
inline constexpr char kSwitchOnPlot[] = "PbVkluchenie";
inline constexpr char kSwitchOnClock[] = "TmVkluchenie";  // the window's own clock

// Activity panel «Занятие», docked at the right of the main window
inline constexpr char kActivityDock[] = "DkZanyatie";
inline constexpr char kActivityPanel[] = "FZanyatie";
inline constexpr char kActivityTitle[] = "LNazvanie";
inline constexpr char kActivityGoal[] = "LTsel";
inline constexpr char kActivityStepNumber[] = "LShag";  // «Шаг k из n»
inline constexpr char kActivityStepText[] = "LTekstShaga";
inline constexpr char kPredictionField[] = "EPrognoz";  // a number in the unit beside it
inline constexpr char kPredictionUnit[] = "LEdinitsa";
inline constexpr char kPredictionOptions[] = "GbVarianty";
inline constexpr char kPredictionOption[] = "RbVariant";     // followed by the option's index
inline constexpr char kPredictionOptionText[] = "LVariant";  // the option's text, the same index
inline constexpr char kCheckButton[] = "BtProverit";         // «Проверить»
inline constexpr char kAnswerText[] = "LOtvet";              // the revealed answer
inline constexpr char kBackButton[] = "BtNazad";             // «Назад»
inline constexpr char kNextButton[] = "BtDalee";             // «Далее»
inline constexpr char kSummaryText[] = "TeItogi";
inline constexpr char kStudentNameField[] = "EImya";          // the student's name on the summary
inline constexpr char kCopySummaryButton[] = "BtKopirovat";   // «Копировать»
inline constexpr char kPrintSummaryButton[] = "BtPechItogi";  // «Печать…»
inline constexpr char kSaveSummaryButton[] = "BtSohrPdf";     // «Сохранить PDF…»
inline constexpr char kSaveSummaryDialog[] = "SdItogi";
inline constexpr char kOpenActivityDialog[] = "OdZanyatie";

// «Вид › Язык», after a separator at the end of «Вид».
inline constexpr char kLanguageSeparator[] = "MmRazdelYazyk";
inline constexpr char kLanguageMenu[] = "MmYazyk";     // «Язык»
inline constexpr char kRussianItem[] = "MmYazykRus";   // «Русский»
inline constexpr char kEnglishItem[] = "MmYazykAngl";  // «English»

}  // namespace skin::names
