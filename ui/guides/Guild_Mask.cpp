/*
 * Finds the mask's parts by child name once, at construction, and keeps them as handles. A child
 * that is absent leaves its handles empty, and the methods then do nothing for that part. The
 * guide moves the hole, toggles touch catching and arms or clears the pass-through through this
 * object.
 */
#include "ui/guides/Guild_Mask.h"

#include "ui/hud/UIHead.h"

namespace Corvane {

Guild_Mask::Guild_Mask(Host::GameObject& go) : m_go_mask(&go) {
  if (Host::Transform* img = go.GetTransform().Find("img_1")) {
    Host::GameObject& mask = img->GetGameObject();
    m_ui_mask = mask.GetComponent<UI_Mask_Ellipse>();
    m_guild_evtpass = mask.GetComponent<Guild_EvtPass>();
    // Added when the object has none, so PointAt has a pass to arm.
    if (!m_guild_evtpass) m_guild_evtpass = &mask.AddComponent<Guild_EvtPass>();
    m_Img_mask = mask.GetComponent<Host::Image>();
  }
  if (Host::Transform* paw = go.GetTransform().Find("go_maozhua")) {
    m_guild_maozhua = Guild_MaoZhua(paw->GetGameObject());
    m_guild_maozhua.SetActive(false);
  }
  if (Host::Transform* hint = go.GetTransform().Find("go_tishi")) {
    m_ator_tishi = hint->GetGameObject().GetComponent<Host::Animator>();
    hint->GetGameObject().SetActive(false);
  }
}

void Guild_Mask::SetPos(std::array<float, 4> centre, float width, float height) {
  UI_Mask_Ellipse* m = m_ui_mask.Get();
  if (m == nullptr) return;
  m->V4_Center = centre;
  m->F_Width = width;
  m->F_Height = height;
}

void Guild_Mask::Tishi_Appear(Host::Vector3 position) {
  Host::Animator* a = m_ator_tishi.Get();
  if (a == nullptr) return;
  Host::GameObject& go = a->GetGameObject();
  // Switching the object off and on is what restarts the ring; it is moved while hidden, so it
  // does not show at the old place.
  go.SetActive(false);
  go.GetTransform().SetLocalPosition(position);
  go.SetActive(true);
}

void Guild_Mask::SetRayCast(bool on) {
  if (Host::Image* i = m_Img_mask.Get()) i->SetRaycastTarget(on);
}

// An empty name makes the pass reject each event, so clearing it stops both the forwarding and the
// guide's advance.
void Guild_Mask::ResetGuild_Evt() {
  if (Guild_EvtPass* p = m_guild_evtpass.Get()) {
    p->Res_Name.clear();
    p->Act_Guild_Tg = nullptr;
  }
}

}  // namespace Corvane
