#pragma once
// The pieces of a player's head shared by the head-up displays and the hot-fix
// module's rank displays: icon, border and background images, the name, and the
// rank medal's skeleton with its idle, fold and pop-out animations. Plain objects
// over a part of a window; they hold handles, so a part that goes away is skipped.
#include "lockstep/LockstepRecords.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/Text.h"
#include "ui/effects/SkeletonUIAnim.h"

namespace Corvane {

struct Head_Row;
struct Rank_Row;

class MedalsAnim : public SkeletonUIAnim {
 public:
  static constexpr const char* Str_Daiji = "daiji";
  static constexpr const char* Str_Shouqi = "shouhui";
  static constexpr const char* Str_Tanchu = "tanchu";

  // Idles looping.
  void DaijiAnim();
  // Folds away once.
  void ShouqiAnim();
  // Waits on the first frame of the pop-out until TanchuAnim_Continue.
  void TanchuAnim_Prepare();
  void TanchuAnim_Continue();
};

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

class UIInGame_Head {
 public:
  UIInGame_Head() = default;
  explicit UIInGame_Head(Host::GameObject& go);

  // Border, icon, name and the medal of the player's stars, idling.
  void SetData(const GamePlayerData& data);

  Host::Handle<Host::GameObject> m_go;
  UIHead m_UIHead;
  Host::Handle<MedalsAnim> m_MedalsAnim;
  Host::Handle<Host::Text> m_Text_Name;
};

class UIRank {
 public:
  UIRank() = default;
  // Over go with the medal under "sp_reward" and the text under "text_rank".
  explicit UIRank(Host::GameObject& go);

  // Text, medal and colour of the rank row; none does nothing.
  void SetData(const Rank_Row* row);

  Host::Handle<Host::GameObject> m_go;
  Host::Handle<MedalsAnim> m_sp_reward;
  Host::Handle<Host::Text> m_text_rank;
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
