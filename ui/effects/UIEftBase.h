#pragma once
// Base of the material effects of windows: each writes a few values into its
// material every rendered frame. Every tween and sequence an effect starts is bound
// to it: killed when the effect is destroyed, and when one of its sequences ends,
// the sequences it started before are killed too, so an effect played twice keeps
// no first play running behind the second.
#include <cstdint>
#include <vector>

#include "platform/host/present/Material.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/tween/Sequence.h"

namespace Corvane {

class UIEftBase : public Host::Component {
 public:
  virtual Host::Material* Mat() { return m_Mat; }
  virtual void SetActive(bool active) { Go().SetActive(active); }
  Host::GameObject& Go() { return GetGameObject(); }

  // Kills every tween bound to this effect (they do not complete).
  void StopAct();
  // How many of this effect's tweens run (tests and diagnostics).
  size_t RunningActs() const;

 protected:
  UIEftBase() = default;
  // A new sequence bound to this effect.
  Host::Sequence& NewSequence();
  void OnDestroy() override;

  Host::Material* m_Mat = nullptr;

 private:
  std::vector<uint64_t> m_Sequences;
};

}  // namespace Corvane
