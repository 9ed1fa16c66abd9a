#pragma once

#include <QString>

namespace skin {

// Qt's SVG engine writes a text as one <text> element for every run of one
// script in it (Latin, Cyrillic, Greek), each placed where this machine's
// font ends the run before; another renderer, with another font, makes the
// runs collide ("75,0°кадр 10"). The canvas therefore hands the engine a
// marker that is a single run, and the written file gets the whole text in
// its place, to be laid out by whatever renders it.

// The marker that stands for `text` in the engine's output.
QString SvgTextMarker(const QString& text);

// The SVG with every marker replaced by its text, escaped for XML.
QString WithSvgTexts(const QString& svg);

}  // namespace skin
