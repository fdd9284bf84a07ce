#pragma once
// One stepping stone of the race, on the box template: its place in the row, its
// width, its position (the centre of its top edge) and the parts that show it.
#include <memory>
#include <string>

#include "platform/fixmath/FixVector3.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"

namespace Corvane::RiverCrossing {

class Box_Info : public Host::Component {
 public:
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<Box_Info>();
    copy->SetEnabled(Enabled());
    return copy;
  }

  // Width w and number id; sizes the picture, the collider and the ripple, renames
  // the object "RiverBox<id>" and shows it.
  void SetWidth(int id, FixMath::Fix64 w);
  void SetActive(bool active) { GetGameObject().SetActive(active); }
  // The ripple's size from the stored width, as SetWidth sets it.
  void SetPart();

  const FixMath::FixVector3& TSV3() const { return m_TSV3; }
  void TSV3(const FixMath::FixVector3& position);
  Host::BoxCollider2D* BC2d();
  Host::SpriteRenderer* Sp();
  Host::ParticleSystem* Ptc();
  int Id() const { return m_Id; }
  FixMath::Fix64 FWidth() const { return m_FWidth; }

 private:
  FixMath::FixVector3 m_TSV3;
  Host::BoxCollider2D* m_BC2d = nullptr;
  Host::SpriteRenderer* m_Sp = nullptr;
  int m_Id = 0;
  FixMath::Fix64 m_FWidth;
  Host::ParticleSystem* m_Ptc = nullptr;
  bool m_PtcLooked = false;
  // The name is rebuilt in place, so relaying a box allocates nothing.
  std::string m_Name;
};

}  // namespace Corvane::RiverCrossing
