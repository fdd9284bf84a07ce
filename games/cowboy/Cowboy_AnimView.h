#pragma once
// A cowboy's picture: its skeleton (mirrored for the right cowboy, the arm bone
// following the gun) and its name tag with the head-up display's panel. Nothing
// here feeds back into the match.
#include <string_view>

#include "framework/CNodeBehaviour.h"

namespace Host {
class SkeletonAnimation;
}

namespace Corvane::Cowboy {

class Cowboy_Player;

class Cowboy_AnimView : public CNodeBehaviour {
 public:
  static constexpr std::string_view Str_AiDa = "aida";
  static constexpr std::string_view Str_SheJi = "sheji";
  static constexpr std::string_view Str_YiDong = "yidong";
  static constexpr std::string_view Str_ChuSheng = "chusheng";
  static constexpr std::string_view Str_SiWang = "siwang";

  explicit Cowboy_AnimView(Cowboy_Player& owner) : m_Owner(owner) {}
  bool Init() override;
  void PlayAnim(std::string_view name, int track, bool loop);
  void BeAck_Act() { PlayAnim(Str_AiDa, 0, false); }
  void Shoot_Act() { PlayAnim(Str_SheJi, 0, false); }
  void SiWang_Act() { PlayAnim(Str_SiWang, 0, false); }
  void Idle_Act() { PlayAnim(Str_YiDong, 0, true); }
  void ChuSheng_Act() { PlayAnim(Str_ChuSheng, 0, false); }
  void SetRotArm(float degrees) { m_RotArm = degrees; }
  float RotArm() const { return m_RotArm; }
  void SetTimeScale(float scale);
  Host::SkeletonAnimation* SklAnim() const;

 private:
  Cowboy_Player& m_Owner;
  float m_RotArm = 0;
};

class CowboyUIView : public CNodeBehaviour {
 public:
  explicit CowboyUIView(Cowboy_Player& owner) : m_Owner(owner) {}
  bool Init() override;

 private:
  Cowboy_Player& m_Owner;
};

}  // namespace Corvane::Cowboy
