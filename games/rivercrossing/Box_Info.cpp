/*
 * Places, sizes and names one stepping stone. Position and width are stored in fixed point, and
 * the host's transform, sprite, collider and ripple receive float copies. SetWidth drives the
 * rest, fetching each part on first use and skipping a missing one.
 */
#include "games/rivercrossing/Box_Info.h"

#include <charconv>

#include "games/rivercrossing/RiverCrossingConstant.h"
#include "services/scene/HostExtension.h"

namespace Corvane::RiverCrossing {

using FixMath::Fix64;

void Box_Info::TSV3(const FixMath::FixVector3& position) {
  m_TSV3 = position;
  GetGameObject().GetTransform().SetPosition(ToFloat3(position));
}

Host::BoxCollider2D* Box_Info::BC2d() {
  if (m_BC2d == nullptr) m_BC2d = GetGameObject().GetComponent<Host::BoxCollider2D>();
  return m_BC2d;
}

Host::SpriteRenderer* Box_Info::Sp() {
  if (m_Sp == nullptr) m_Sp = GetGameObject().GetComponent<Host::SpriteRenderer>();
  return m_Sp;
}

// The flag remembers a failed search too, so a box without a ripple is searched once; BC2d and Sp
// search again while they find nothing.
Host::ParticleSystem* Box_Info::Ptc() {
  if (!m_PtcLooked) {
    m_PtcLooked = true;
    m_Ptc = HostExtension::GetComponentInChildren<Host::ParticleSystem>(GetGameObject(), "Splash Ripple");
  }
  return m_Ptc;
}

void Box_Info::SetWidth(int id, Fix64 w) {
  const auto& k = RiverCrossingConstant::Instance();
  m_FWidth = w;
  m_Id = id;
  if (Host::SpriteRenderer* sp = Sp()) sp->SetSize({w.ToFloat(), (w / k.FBoxHeightScale).ToFloat()});
  if (Host::BoxCollider2D* bc = BC2d()) {
    // Shifted down by half the height so that the collider's top edge lies on the object's origin:
    // a height of 4 gives an offset of -2 and spans -4 to 0.
    bc->SetOffset({0.0f, (Fix64::FromFloat(-0.5f) * k.FBoxHeight).ToFloat()});
    bc->SetSize({w.ToFloat(), k.FBoxHeight.ToFloat()});
  }
  // "RiverBox" and the id, written into the kept buffer.
  char digits[12];
  // The longest int, -2147483648, takes 11 characters, so 12 suffice. std::to_chars writes no
  // terminator, hence the append up to end.
  const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
  m_Name.assign(RiverCrossingConstant::Str_RiverBox);
  m_Name.append(digits, end);
  GetGameObject().SetName(m_Name);
  SetActive(true);
  SetPart();
}

void Box_Info::SetPart() {
  if (Host::ParticleSystem* p = Ptc()) p->SetStartSize(m_FWidth.ToFloat() + 1.0f, m_FWidth.ToFloat() + 2.0f);
}

}  // namespace Corvane::RiverCrossing
