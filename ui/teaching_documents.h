#pragma once

// The teaching documents, by the paths the menu opens them at: relative to
// the current directory, then to the program's data folders. The build reads
// the names from here and writes the same files.
namespace skin::documents {

inline constexpr char kFlatPart1[] = "Files/t_p_1.pdf";
inline constexpr char kFlatPart2[] = "Files/t_p_2.pdf";
inline constexpr char kFlatPart3[] = "Files/t_p_3.pdf";
inline constexpr char kCylinderPart1[] = "Files/t_c_1.pdf";
inline constexpr char kCylinderPart2[] = "Files/t_c_2.pdf";
inline constexpr char kCylinderPart3[] = "Files/t_c_3.pdf";
inline constexpr char kReference[] = "Files/spravka.pdf";
inline constexpr char kUserGuide[] = "Files/uprav.pdf";
// The user guide for the English interface; the other documents are Russian only.
inline constexpr char kUserGuideEnglish[] = "Files/uprav_en.pdf";
inline constexpr char kTubeTheory[] = "Files/t_tube.pdf";
inline constexpr char kWindingTheory[] = "Files/t_wind.pdf";
inline constexpr char kSwitchOnTheory[] = "Files/t_step.pdf";

// The task sheet of the built-in activity whose number is %1, and with
// "answers" for %1 the lecturer's book of every activity's answers. The
// documents' tool writes their sources from the activities themselves.
inline constexpr char kActivitySheet[] = "Files/zan_%1.pdf";

}  // namespace skin::documents
