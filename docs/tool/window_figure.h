#pragma once

#include <QPainter>
#include <QRectF>

#include "ui/interface_language.h"

namespace skin::docs {

// The program's windows, built offscreen, set up through their own controls
// and painted into the figures of the user guide. Each starts from the
// settings of a first run, with the default inputs, in the interface
// `language` (the English guide shows the English interface).

// The main window: a run in the comparison geometry, paused an eighth of a
// period after the start, so that the inputs are locked as during any run.
// Numbered markers show the parts the user guide describes.
void DrawMainWindow(QPainter& painter, const QRectF& rect, double pt, InterfaceLanguage language);

// The main window as above, paused later in the run, with «Огибающая» and
// «Легенда и время» of the «Вид» menu on.
void DrawMainWindowViews(QPainter& painter, const QRectF& rect, double pt,
                         InterfaceLanguage language);

// «Частотные характеристики» opened from the «Анализ» menu, with the
// approximations shown and the readout moved by the arrow key to the right
// of the operating point.
void DrawFrequencyWindow(QPainter& painter, const QRectF& rect, double pt,
                         InterfaceLanguage language);

// «Сечение проводника» opened from the «Вид» menu, in its first mode (the
// instantaneous current density), beside the paused run of the comparison.
void DrawSectionWindow(QPainter& painter, const QRectF& rect, double pt,
                       InterfaceLanguage language);

}  // namespace skin::docs
