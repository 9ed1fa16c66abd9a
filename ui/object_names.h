#pragma once

// The object names of the windows, their controls and menu items: the names
// by which tests, benchmarks, tooling and the accessibility tree find them.
// Each is written here once; the windows set them and everything else looks
// them up through these constants.
namespace skin::names {

// Main window
inline constexpr char frmSkin[] = "frmSkin";
inline constexpr char client[] = "client";
inline constexpr char pOptions[] = "pOptions";
inline constexpr char SbPusk[] = "SbPusk";
inline constexpr char SbPausa[] = "SbPausa";
inline constexpr char SbStop[] = "SbStop";
inline constexpr char SbClosePar[] = "SbClosePar";
inline constexpr char pGraf[] = "pGraf";
inline constexpr char PbGraf[] = "PbGraf";
inline constexpr char Splitter1[] = "Splitter1";
inline constexpr char pParam[] = "pParam";
inline constexpr char LRadProv1[] = "LRadProv1";
inline constexpr char ERadProv1[] = "ERadProv1";
inline constexpr char LChastota2[] = "LChastota2";
inline constexpr char EChastota2[] = "EChastota2";
inline constexpr char LProvod3[] = "LProvod3";
inline constexpr char EProvod3[] = "EProvod3";
inline constexpr char LMagProv4[] = "LMagProv4";
inline constexpr char EMagProv4[] = "EMagProv4";
inline constexpr char LTime5[] = "LTime5";
inline constexpr char ETime5[] = "ETime5";
inline constexpr char GrBRasVel[] = "GrBRasVel";
inline constexpr char LGlubSloya[] = "LGlubSloya";
inline constexpr char LOtnoshenie[] = "LOtnoshenie";
inline constexpr char ComboBox1[] = "ComboBox1";
inline constexpr char StatusBar1[] = "StatusBar1";
inline constexpr char StatusPanel[] = "StatusPanel";      // followed by the panel's index, 0 to 4
inline constexpr char StatusMessage[] = "StatusMessage";  // covers the panels while a tip shows
inline constexpr char GrafTime[] = "GrafTime";

// Main menu
inline constexpr char MainMenu1[] = "MainMenu1";
inline constexpr char N1[] = "N1";  // «Файл»
inline constexpr char MmSTeori[] = "MmSTeori";
inline constexpr char N5[] = "N5";
inline constexpr char N7[] = "N7";
inline constexpr char tp11[] = "tp11";
inline constexpr char tp21[] = "tp21";
inline constexpr char tp31[] = "tp31";
inline constexpr char tc11[] = "tc11";
inline constexpr char tc21[] = "tc21";
inline constexpr char tc31[] = "tc31";
inline constexpr char MmOtkrytParam[] = "MmOtkrytParam";  // «Открыть параметры…»
inline constexpr char MmSohrParam[] = "MmSohrParam";  // «Сохранить параметры…»
inline constexpr char MmRazdelParam[] = "MmRazdelParam";  // separator
inline constexpr char MmSohrRisunok[] = "MmSohrRisunok";  // «Сохранить рисунок…»
inline constexpr char MmSohrProfil[] = "MmSohrProfil";  // «Сохранить профиль…»
inline constexpr char MmKopirRez[] = "MmKopirRez";  // «Копировать результаты»
inline constexpr char MmPechat[] = "MmPechat";      // «Печать…»
inline constexpr char MmRazdelEksport[] = "MmRazdelEksport";  // separator
inline constexpr char N4[] = "N4";                            // «Справка»
inline constexpr char N3[] = "N3";
inline constexpr char N6[] = "N6";                          // «Выход»
inline constexpr char MmVid[] = "MmVid";                    // «Вид»
inline constexpr char MmOgibayushaya[] = "MmOgibayushaya";  // «Огибающая»
inline constexpr char MmLegenda[] = "MmLegenda";            // «Легенда и время»
inline constexpr char N10[] = "N10";
inline constexpr char MmSledKadr[] = "MmSledKadr";  // «Следующий кадр»
inline constexpr char MmPredKadr[] = "MmPredKadr";  // «Предыдущий кадр»
inline constexpr char N11[] = "N11";
inline constexpr char MmSechenie[] = "MmSechenie";  // «Сечение проводника…»
inline constexpr char MmMaterial[] = "MmMaterial";  // «Материал»
inline constexpr char MmMaterialItem[] = "MmMaterialItem";  // followed by the preset's index
inline constexpr char MmAnaliz[] = "MmAnaliz";              // «Анализ»
inline constexpr char MmSChastHar[] = "MmSChastHar";  // «Частотные характеристики…»
inline constexpr char N2[] = "N2";                    // «Помощь»
inline constexpr char MmSPomosh[] = "MmSPomosh";
inline constexpr char N8[] = "N8";
inline constexpr char MmSAvtor[] = "MmSAvtor";
inline constexpr char MmSAvtRuk[] = "MmSAvtRuk";
inline constexpr char MmSAvRAzrab[] = "MmSAvRAzrab";
inline constexpr char MmSOpr[] = "MmSOpr";
inline constexpr char N9[] = "N9";

// File dialogs: opening and saving a parameter set, saving the picture and
// the profile; the print dialog
inline constexpr char OdParam[] = "OdParam";
inline constexpr char SdParam[] = "SdParam";
inline constexpr char SdRisunok[] = "SdRisunok";
inline constexpr char SdProfil[] = "SdProfil";
inline constexpr char PdPechat[] = "PdPechat";

// Picture size dialog
inline constexpr char FRazmerRisunka[] = "FRazmerRisunka";
inline constexpr char SeShirina[] = "SeShirina";
inline constexpr char SeVysota[] = "SeVysota";
inline constexpr char BbRazmer[] = "BbRazmer";

// Authors window
inline constexpr char FRaz[] = "FRaz";
inline constexpr char Image1[] = "Image1";
inline constexpr char Image2[] = "Image2";
inline constexpr char Label1[] = "Label1";  // the text of the authors and of the about window

// About window
inline constexpr char O_prog[] = "O_prog";

// Cross-section window
inline constexpr char FSechenie[] = "FSechenie";
inline constexpr char LRezhim[] = "LRezhim";
inline constexpr char CbRezhim[] = "CbRezhim";        // the mode
inline constexpr char PbSechenie[] = "PbSechenie";    // the colour map
inline constexpr char PbAmplituda[] = "PbAmplituda";  // amplitude and phase along the radius

// Frequency response window
inline constexpr char FChastHar[] = "FChastHar";
inline constexpr char LDiapazon[] = "LDiapazon";  // «R/δ от»
inline constexpr char SeOtnOt[] = "SeOtnOt";      // the lower end of the range of R/delta
inline constexpr char LDo[] = "LDo";              // «до»
inline constexpr char SeOtnDo[] = "SeOtnDo";      // the upper end
inline constexpr char CbPribl[] = "CbPribl";      // «Приближения»
inline constexpr char SbExport[] = "SbExport";    // «Сохранить…»
inline constexpr char DlgExport[] = "DlgExport";  // its file dialog
inline constexpr char PbChastHar[] = "PbChastHar";
inline constexpr char LOtschet[] = "LOtschet";        // the readout at the pointer
inline constexpr char LSostoyanie[] = "LSostoyanie";  // the status line
inline constexpr char ScZakryt[] = "ScZakryt";        // Escape, in each window it closes

}  // namespace skin::names
