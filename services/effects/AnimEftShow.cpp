/*
 * Plays one animation and turns its completion into Evt_Finish. Awake binds the handler once,
 * PlayEft attaches it to the new track entry and remembers that entry, and Tkentry_Complete lets
 * only that entry end the play.
 */
#include "services/effects/AnimEftShow.h"

#include "platform/host/present/AnimationState.h"
#include "platform/host/scene/Transform.h"

namespace Corvane {

void AnimEftShow::Awake() {
  m_Skl_Anim = GetGameObject().GetComponent<Host::SkeletonAnimation>();
  m_Tkentry_Complete_Cache = [this](Host::TrackEntry& entry) { Tkentry_Complete(entry); };
  EftShow::Awake();
}

Host::SkeletonAnimation* AnimEftShow::SkeletonAnimation() {
  if (!Host::IsAlive(m_Skl_Anim)) m_Skl_Anim = GetGameObject().GetComponent<Host::SkeletonAnimation>();
  return m_Skl_Anim;
}

void AnimEftShow::PlayEft(Host::Vector3 position, std::string_view animation) {
  SetActive(true);
  Host::TrackEntry* entry = nullptr;
  if (Host::SkeletonAnimation* skeleton = SkeletonAnimation()) {
    entry = &skeleton->State().SetAnimation(0, animation, false);
  }
  GetTransform().SetPosition(position);
  Evt_Start.Invoke(this);
  m_Entry = entry;
  if (entry) entry->Complete = m_Tkentry_Complete_Cache;
}

void AnimEftShow::Tkentry_Complete(Host::TrackEntry& entry) {
  // The entry calls its handler in place, so the handler stays and unbinds here.
  if (&entry != m_Entry) return;
  // Cleared before finishing, because an Evt_Finish listener may start the next play, whose entry
  // must not be wiped.
  m_Entry = nullptr;
  PlayEftFinish();
}

void AnimEftShow::PlayEftFinish() {
  // Off before the event; the other way round, a listener's replay would be switched off again.
  SetActive(false);
  Evt_Finish.Invoke(this);
}

}  // namespace Corvane
