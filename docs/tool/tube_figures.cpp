#include "docs/tool/tube_figures.h"

#include <functional>
#include <variant>

#include "docs/tool/canvas_figure.h"
#include "model/frequency_response.h"
#include "model/tube.h"
#include "picture/tube_picture.h"

namespace skin::docs {
namespace {

constexpr double kFigureBore = 0.5;
constexpr double kFigureRatio = 5;

TubeFrame FigureFrame(TubeReturn path, SectionMode mode) {
  TubeFrame frame;
  frame.bore = kFigureBore;
  frame.path = path;
  frame.profile = TubeFieldProfile(kFigureBore, path, kFigureRatio, TubeRadii(kFigureBore));
  frame.mode = mode;
  return frame;
}

// The isolated tube in the left half of `rect`, the coaxial line's outer
// conductor in the right half.
void DrawBothReturns(QPainter& painter, const QRectF& rect, double pt,
                     const std::function<void(Canvas&, int, int, TubeReturn)>& draw) {
  const double half = rect.width() / 2;
  for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
    const double left = path == TubeReturn::Outside ? 0 : half;
    DrawOnCanvas(painter, QRectF(rect.left() + left, rect.top(), half, rect.height()), pt,
                 [&](Canvas& canvas, int width, int height) { draw(canvas, width, height, path); });
  }
}

}  // namespace

void DrawTubeSections(QPainter& painter, const QRectF& rect, double pt) {
  DrawBothReturns(painter, rect, pt, [](Canvas& canvas, int width, int height, TubeReturn path) {
    DrawTubeSection(canvas, width, height, FigureFrame(path, SectionMode::Amplitude));
  });
}

void DrawTubeProfiles(QPainter& painter, const QRectF& rect, double pt) {
  DrawBothReturns(painter, rect, pt, [](Canvas& canvas, int width, int height, TubeReturn path) {
    DrawTubeProfile(canvas, width, height, FigureFrame(path, SectionMode::Instantaneous));
  });
}

void DrawTubeResponseFigure(QPainter& painter, const QRectF& rect, double pt) {
  constexpr double kBore = 0.8;
  InputTexts texts;
  texts.radius = "10";
  texts.frequency = "50";
  const OperatingPoint point = std::get<OperatingPoint>(ReadOperatingPoint(texts));
  const FrequencySpan span = SpanOfRatios(point, 0.1, 100);
  const TubeResponseData data{CompareWithWire(point, kBore, LogSpaced(span.from, span.to, 240)),
                              kBore, point.frequency};
  DrawOnCanvas(painter, rect, pt, [&](Canvas& canvas, int width, int height) {
    DrawTubeResponse(canvas, width, height, data);
  });
}

}  // namespace skin::docs
