#include "docs/tool/program_picture.h"

#include <algorithm>

#include "docs/tool/html_text.h"
#include "docs/tool/model_values.h"
#include "model/constants.h"
#include "model/field_profile.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"

namespace skin::docs {
namespace {

// A frame of the picture at about the size of the window's paint box.
constexpr int kFrameWidthPx = 420;
constexpr int kFrameHeightPx = 190;
constexpr int kFramesPerEighth = kFramesPerPeriod / 8;  // advance omega t by 45 degrees
constexpr int kShownFrames = 4;

void DrawFrames(QPainter& painter, const QRectF& rect, double pt, Geometry conductor) {
  constexpr double kCaptionPt = 14;
  constexpr double kGapPt = 8;
  const ModelParams base = Compute(Inputs{});
  const double cellWidth = (rect.width() - kGapPt * pt) / 2;
  const double cellHeight = (rect.height() - kGapPt * pt) / 2;
  for (int i = 0; i < kShownFrames; ++i) {
    const int frame = i * kFramesPerEighth;
    ModelParams params = base;
    params.ModelTime = FrameModelTime(frame, params);
    const QRectF cell(rect.left() + (i % 2) * (cellWidth + kGapPt * pt),
                      rect.top() + (i / 2) * (cellHeight + kGapPt * pt), cellWidth, cellHeight);
    DrawProgramPicture(painter, cell.adjusted(0, 0, 0, -kCaptionPt * pt), kFrameWidthPx,
                       kFrameHeightPx, params, conductor);
    DrawHtml(
        painter,
        QStringLiteral("кадр %1: <i>ωt</i> = %2°").arg(frame).arg(frame * 360 / kFramesPerPeriod),
        QPointF(cell.center().x(), cell.bottom()), Qt::AlignHCenter | Qt::AlignBottom);
  }
}

}  // namespace

void DrawProgramPicture(QPainter& painter, const QRectF& target, int widthPx, int heightPx,
                        const ModelParams& params, Geometry conductor) {
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  const double scale = std::min(target.width() / widthPx, target.height() / heightPx);
  painter.translate(target.center() - QPointF(widthPx, heightPx) * scale / 2);
  painter.scale(scale, scale);
  QPainterCanvas canvas(painter);
  SceneGeometry geometry;
  SceneState state;
  state.width = widthPx;
  state.height = heightPx;
  state.startDown = true;
  state.stopDown = false;
  painter.fillRect(QRectF(0, 0, widthPx, heightPx), ToQColor(kLight3D));
  DrawRunningPicture(canvas, state, geometry, params, conductor);
  painter.restore();
}

void DrawFlatAnimationFrames(QPainter& painter, const QRectF& rect, double pt) {
  DrawFrames(painter, rect, pt, Geometry::Flat);
}

void DrawComparisonAnimationFrames(QPainter& painter, const QRectF& rect, double pt) {
  DrawFrames(painter, rect, pt, Geometry::Comparison);
}

}  // namespace skin::docs
