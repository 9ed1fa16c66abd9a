#pragma once

#include <string>

namespace skin {

// J/J= of both conductors at one time s = t/tau as CSV: the header line
//   position,flat,cylinder
// then `points` lines at the positions x/h = r/R = i/(points - 1) from the
// middle to the surface, each value as `transient --time` prints it for
// that conductor (SwitchOnCurrentRatio), numbers as AppendShortest writes
// them. Lines end in "\n".
std::string SwitchOnProfileCsv(double time, int points);

}  // namespace skin
