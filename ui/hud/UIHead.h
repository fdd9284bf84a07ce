#pragma once
// A player's head: icon, border and background images, a plain object over a part
// of a window shared by the head-up displays and the hot-fix module. It holds
// handles, so a part that goes away is skipped. Also the part lookups the head
// pieces share.
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Image.h"

namespace Corvane {

struct Head_Row;

class UIHead {
 public:
  UIHead() = default;
  // Over go with the images "img_bk", "img_icon" and "img_border" under it (any
  // of them may be missing).
  explicit UIHead(Host::GameObject& go);

  // The image takes the head row's sprite at the sprite's own size; a head id
  // without a sprite leaves the image as it was.
  void SetHeadIcon(int headId);
  void SetBorder(int headId);
  // Icon rows (headtype 1) set the icon, other rows the border; none does nothing.
  void SetByHeadRow(const Head_Row* row);

  Host::Handle<Host::GameObject> m_go;
  Host::Handle<Host::Image> m_img_bk;
  Host::Handle<Host::Image> m_img_icon;
  Host::Handle<Host::Image> m_img_border;

 private:
  static void SetSprite(Host::Image* image, int headId);
};

// The first component T on go or below it, depth first; none when there is none.
template <class T>
T* FindInChildren(Host::GameObject& go) {
  if (T* c = go.GetComponent<T>()) return c;
  for (Host::Transform* child : go.GetTransform().Children())
    if (T* c = FindInChildren<T>(child->GetGameObject())) return c;
  return nullptr;
}

// The component T on the child at path under go, or none.
template <class T>
T* ComAt(Host::GameObject& go, std::string_view path) {
  Host::Transform* t = go.GetTransform().Find(path);
  return t != nullptr ? t->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace Corvane
