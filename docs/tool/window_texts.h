#pragma once

#include <QString>

#include "model/compute_parameters.h"

namespace skin::docs {

// Texts that the program's windows show, taken from the windows' own code so
// that the user guide quotes them as they are.

// Why «Открыть параметры…» refuses a parameter file named «параметры.skin»:
// a sound file with one fault, named by `fault`: empty, large (above the
// size limit), json (no JSON), format (another format), version, key (an
// unknown key), missing (a key left out), type (a number for a text),
// text (a text the fields cannot hold) or geometry (-1). Throws
// std::runtime_error for another name.
QString ParameterFileRefusal(const QString& fault);
// The reason alone: what that message says after its first colon, without
// the closing full stop.
QString ParameterFileRefusalReason(const QString& fault);

// The status line of «Частотные характеристики» for these inputs: empty when
// the curves are drawn, else why they were not.
QString FrequencyWindowStatus(const InputTexts& inputs);

// The range of R/delta that the spin boxes of «Частотные характеристики»
// offer (`which` = min or max) or show at a first run (from or to). Throws
// std::runtime_error for another name.
double FrequencyWindowRatio(const QString& which);

// The readout line of «Частотные характеристики» at the operating point of
// these inputs.
QString FrequencyReadout(const InputTexts& inputs);

// The time readout of the legend and of the cross-section for frame `frame`
// of a run of these inputs.
QString TimeReadoutText(const InputTexts& inputs, int frame);

}  // namespace skin::docs
