/*
 * Renders the shown canvases as indented text. Canvases and graphics come from the draw-order
 * functions, so the lines follow drawing order, and group alpha then filters out what has faded
 * away. A graphic of a known kind gives one line, followed by the lines of the interactable
 * controls on its object.
 */
#include "platform/host/ui/UIDump.h"

#include <cstdio>

#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/RawImage.h"
#include "platform/host/ui/SkeletonGraphic.h"
#include "platform/host/ui/Text.h"
#include "platform/host/ui/Toggle.h"
#include "platform/host/ui/UIDrawOrder.h"

namespace Host {

namespace {

std::string PathUnder(const Transform& t, const Transform& root) {
  if (&t == &root) return ".";
  std::string path = t.GetGameObject().Name();
  // Names are put in front while climbing; the root's own name is left out.
  for (const Transform* at = t.Parent(); at != nullptr && at != &root; at = at->Parent())
    path = at->GetGameObject().Name() + "/" + path;
  return path;
}

std::string Fixed2(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

// Reached only through a visible graphic, so a control on an object without one is not listed.
void AddControls(const GameObject& go, const std::string& path, std::vector<std::string>& lines) {
  for (const auto& c : go.Components()) {
    if (auto* b = dynamic_cast<const Button*>(c.get()); b != nullptr && b->IsInteractable())
      lines.push_back("button " + path);
    if (auto* t = dynamic_cast<const Toggle*>(c.get()); t != nullptr && t->IsInteractable())
      lines.push_back("toggle " + path + (t->IsOn() ? " on" : " off"));
  }
}

}  // namespace

bool IsCanvasShown(const Canvas& canvas) {
  return canvas.IsActiveAndEnabled() && GroupAlpha(canvas.GetGameObject()) > 0.0f;
}

std::vector<std::string> DescribeCanvas(const Canvas& canvas) {
  std::vector<std::string> lines;
  const Transform& root = canvas.GetTransform();
  const GameObject* last = nullptr;
  for (Graphic* g : GraphicsOf(canvas)) {
    const GameObject& go = g->GetGameObject();
    // Skips the object's controls as well, since AddControls sits further down in the loop.
    if (GroupAlpha(go) <= 0.0f) continue;
    const std::string path = PathUnder(go.GetTransform(), root);
    // A graphic of none of these kinds gives no line of its own, but its object's controls are
    // still listed.
    if (auto* text = dynamic_cast<const Text*>(g)) {
      lines.push_back("text " + path + " \"" + text->GetText() + "\"");
    } else if (auto* image = dynamic_cast<const Image*>(g)) {
      std::string line = "image " + path;
      if (image->GetSprite()) line += " sprite " + image->GetSprite()->Name();
      if (image->ImageType() == Image::Type::Filled) line += " fill " + Fixed2(image->FillAmount());
      lines.push_back(line);
    } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
      lines.push_back("rawimage " + path + (raw->Texture().empty() ? "" : " texture " + raw->Texture()));
    } else if (auto* skel = dynamic_cast<const SkeletonGraphic*>(g)) {
      std::string line = "skeleton " + path;
      // The state is asked for only on a valid skeleton; with nothing on track 0 the line ends at
      // the path.
      if (skel->Valid())
        if (const TrackEntry* e = const_cast<SkeletonGraphic*>(skel)->State().GetCurrent(0)) line += " playing " + e->AnimationName();
      lines.push_back(line);
    }
    // Graphics of one object come out next to each other, so remembering the last object is enough
    // to list its controls once.
    if (&go != last) AddControls(go, path, lines);
    last = &go;
  }
  return lines;
}

std::string DumpCanvases(const SceneGraph& graph) {
  std::string out;
  for (Canvas* c : CanvasesInDrawOrder(graph)) {
    if (!IsCanvasShown(*c)) continue;
    out += "canvas " + c->GetGameObject().Name() + " order " + std::to_string(c->SortingOrder()) + "\n";
    for (const std::string& line : DescribeCanvas(*c)) out += "  " + line + "\n";
  }
  return out;
}

}  // namespace Host
