#pragma once

namespace skin {

// The picture's layout in pixels of the paint area, recomputed from its size
// at every repaint. The first nine fields are written by DrawScene, the tick
// steps by DrawAxes.
struct SceneGeometry {
  int HalfSpan = 0;         // half the width of the graph box: CenterX * 0.9
  int SideMargin = 0;       // x of the left vertical wire: W div 40
  int GraphHalfHeight = 0;  // half the height of the graph box: H div 3
  int TopMargin = 0;        // y of the graph box's top edge: H div 40
  int CenterX = 0;          // x of the generator and of the vertical axis: W * 0.5
  int AxisY = 0;            // y of the horizontal axis: GraphHalfHeight + TopMargin
  int WireY = 0;            // y of the bottom wire: H - GeneratorRadius - TopMargin
  int GeneratorRadius = 0;  // 4 * TopMargin
  int WaveRadius = 0;       // GeneratorRadius div 3
  int TickStepX = 0;        // pixels per 0.1 of field: HalfSpan div 10
  int TickStepY = 0;        // pixels per 0.1 of r/R: GraphHalfHeight div 10
};

}  // namespace skin
