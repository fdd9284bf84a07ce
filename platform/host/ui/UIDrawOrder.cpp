/*
 * Flattens the scene tree into UI draw lists. Canvases are sorted by sorting order, then by their
 * sibling-index path; each is walked depth first, parent before children, and the results are
 * joined. A nested active canvas is cut out of the enclosing walk, since it is walked under its
 * own entry.
 */
#include "platform/host/ui/UIDrawOrder.h"

#include <algorithm>

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/Graphic.h"

namespace Host {

namespace {

// Sibling indices from the root down: comparing two paths compares hierarchy order.
std::vector<size_t> PathOf(const Transform& t) {
  std::vector<size_t> path;
  for (const Transform* at = &t; at != nullptr; at = at->Parent()) path.push_back(at->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

void Collect(const Transform& t, std::vector<Graphic*>& out, bool isCanvasRoot) {
  const GameObject& go = t.GetGameObject();
  if (!go.ActiveInHierarchy()) return;
  // The walk's own root is exempt, or a canvas would stop at itself. A disabled nested canvas does
  // not stop the walk: its graphics go to the enclosing one.
  if (!isCanvasRoot && go.GetComponent<Canvas>() != nullptr && go.GetComponent<Canvas>()->IsActiveAndEnabled()) return;
  for (const auto& c : go.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->IsActiveAndEnabled()) out.push_back(g);
  for (const Transform* child : t.Children()) Collect(*child, out, false);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const SceneGraph& graph) {
  std::vector<Canvas*> canvases = graph.FindObjectsOfType<Canvas>();
  std::vector<std::pair<std::vector<size_t>, Canvas*>> keyed;
  keyed.reserve(canvases.size());
  for (Canvas* c : canvases) keyed.emplace_back(PathOf(c->GetTransform()), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second->SortingOrder() != b.second->SortingOrder()) return a.second->SortingOrder() < b.second->SortingOrder();
    // Lexicographic: {0, 2} comes before {0, 2, 1}, and that before {1}, so a parent canvas
    // precedes those nested in it.
    return a.first < b.first;
  });
  canvases.clear();
  for (auto& [path, c] : keyed) canvases.push_back(c);
  return canvases;
}

std::vector<Graphic*> GraphicsOf(const Canvas& canvas) {
  std::vector<Graphic*> out;
  Collect(canvas.GetTransform(), out, true);
  return out;
}

std::vector<Graphic*> GraphicsInDrawOrder(const SceneGraph& graph) {
  std::vector<Graphic*> out;
  for (Canvas* c : CanvasesInDrawOrder(graph)) {
    auto own = GraphicsOf(*c);
    out.insert(out.end(), own.begin(), own.end());
  }
  return out;
}

}  // namespace Host
