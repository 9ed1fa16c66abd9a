#pragma once

#include <string_view>

#include "picture/canvas.h"

namespace skin {

// How the curves of one conductor are drawn.
struct CurveLook {
  Rgb color;
  PenStyle pen = PenStyle::Solid;
};

// How every picture looks: its text size, pens and colours. The normal
// style holds the pictures' own values; the lecture hall's is made for a
// projector seen from the back of a large room: large text, thick lines, a
// white background, and the slab's red and the wire's blue apart in
// lightness and in pattern as well as in hue, so that they stay apart when
// the projector washes the colours out and for viewers who do not tell red
// from green.
struct PictureStyle {
  int textSize = kCanvasTextSize;  // character height, pixels
  int lineWidth = 1;               // axes, ticks, frames and outlines
  int curveWidth = 2;              // the curves of the field and of the plots
  Rgb background = kLight3D;       // around the graph boxes and the maps
  CurveLook flat{kPureRed};        // the slab
  CurveLook wire{kPureBlue};       // the wire
  // The hollow conductors compared with the solid wire: the isolated tube and
  // the coaxial line's outer conductor.
  CurveLook isolatedTube{{0, 140, 0}};
  CurveLook coaxialOuter{{170, 0, 170}};
  // The thin curves drawn for comparison beside a chosen thick one.
  PenStyle comparison = PenStyle::Solid;
  PenStyle envelope = PenStyle::Dash;
  // The labels around the axes placed by the canvas's measure of their texts,
  // each left out where it would overlap one placed before it. The normal
  // style keeps the places tuned to its 11-pixel font, where the picture has
  // always put them.
  bool measuredLabels = false;
  // The character height of the windows' panels beside the pictures: their
  // labels, fields, results and status panels.
  int panelTextSize = kCanvasTextSize;
};

inline constexpr PictureStyle kNormalStyle{};

// The slab dark red and solid, the wire a lighter blue and dashed; relative
// luminances 0,097 and 0,27, a contrast ratio of 2,1 between them. Beside the
// wire the isolated tube a dark green, solid (0,11), and the coaxial line's
// outer conductor a darker purple, dash-dotted (0,028): a contrast ratio of 2
// between each two of the three.
inline constexpr PictureStyle kLectureHallStyle{.textSize = 20,
                                                .lineWidth = 2,
                                                .curveWidth = 4,
                                                .background = kWhite,
                                                .flat = {{180, 0, 0}, PenStyle::Solid},
                                                .wire = {{50, 140, 255}, PenStyle::Dash},
                                                .isolatedTube = {{0, 108, 0}, PenStyle::Solid},
                                                .coaxialOuter = {{88, 0, 88}, PenStyle::DashDot},
                                                .comparison = PenStyle::Dash,
                                                .envelope = PenStyle::Dot,
                                                .measuredLabels = true,
                                                .panelTextSize = 17};

// A text row in the style's size: the canvas's line height and a pixel.
inline int TextRow(const Canvas& canvas) { return canvas.textHeight() + 1; }

// A length of a picture's layout made for the normal text size, grown in
// proportion to the style's.
inline int GrownLength(int pixels, const PictureStyle& style) {
  return pixels * style.textSize / kCanvasTextSize;
}

// A label of a small picture: in the normal style at the top-left corner
// tuned to the 11-pixel font, on the brush (textOut); in a style with
// measured labels in the pen colour, its box's `align` point at `anchor`.
inline void DrawLabel(Canvas& canvas, const PictureStyle& style, int tunedX, int tunedY,
                      PointF anchor, TextAlign align, std::string_view text) {
  if (style.measuredLabels) {
    canvas.text(anchor, text, align);
  } else {
    canvas.textOut(tunedX, tunedY, text);
  }
}

}  // namespace skin
