#pragma once
// The order in which the UI draws: canvases by sort order, canvases of one order
// in hierarchy order; inside a canvas, its graphics in hierarchy order, without
// those of nested canvases. Only objects active in the hierarchy take part.
#include <vector>

namespace Host {

class Canvas;
class Graphic;
class SceneGraph;

// Every live canvas of the graph, first drawn first.
std::vector<Canvas*> CanvasesInDrawOrder(const SceneGraph& graph);
// The live graphics a canvas draws itself, first drawn first.
std::vector<Graphic*> GraphicsOf(const Canvas& canvas);
// Every live graphic of the graph, first drawn first.
std::vector<Graphic*> GraphicsInDrawOrder(const SceneGraph& graph);

}  // namespace Host
