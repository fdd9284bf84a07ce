#pragma once
// A text picture of what the UI shows, for tests and for people reading a run's
// log: per canvas, in draw order, its visible texts, images and the buttons a
// pointer can work, each with its path under the canvas.
//
//   canvas Login_Window order 200
//     image canvas200/img_start sprite start
//     button canvas200/bt_start
//     text canvas200/bt_start/text "Start"
#include <string>
#include <vector>

namespace Host {

class Canvas;
class SceneGraph;

// Shown: active in the hierarchy and some alpha left.
bool IsCanvasShown(const Canvas& canvas);
// The lines of one canvas's content (no header), in draw order.
std::vector<std::string> DescribeCanvas(const Canvas& canvas);
// Every shown canvas of the graph with a header line each.
std::string DumpCanvases(const SceneGraph& graph);

}  // namespace Host
