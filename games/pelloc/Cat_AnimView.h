#pragma once
// A cat's looks: its skeletal animation and its name label with the binding of its
// lives and energy to the head-up display. They only read the cat.
#include <string_view>

#include "framework/CNodeBehaviour.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Host {
class SkeletonAnimation;
class GameObject;
class TextMesh;
}  // namespace Host

namespace Corvane::Pelloc {

class CatPlayer;

class Cat_AnimView : public CNodeBehaviour {
 public:
  static constexpr std::string_view Str_Idle = "daijizhayan";
  static constexpr std::string_view Str_Death = "siwang";
  static constexpr std::string_view Str_Ack = "gongji";
  static constexpr std::string_view Str_BeAck = "aizou";

  explicit Cat_AnimView(CatPlayer* owner) : m_CatPlayer(owner) {}
  bool Init() override;
  void Play_Idle() { Play(Str_Idle, true); }
  void Play_Death() { Play(Str_Death, false); }
  void Play_Ack() { Play(Str_Ack, false); }
  void Play_BeAck() { Play(Str_BeAck, false); }

 private:
  void Play(std::string_view animation, bool loop);
  Host::SkeletonAnimation* CatSkl();

  CatPlayer* m_CatPlayer;
  Host::SkeletonAnimation* m_CatSkl = nullptr;
};

class CatUIView : public CNodeBehaviour {
 public:
  explicit CatUIView(CatPlayer* owner) : m_CatPlayer(owner) {}
  bool Init() override;
  void Update(float /*seconds*/) override { UpdateNamePt(); }
  void UpdateNamePt();
  void SetNameActive(bool active);
  Host::GameObject* NameLabel() const { return m_Label.Get(); }

 private:
  CatPlayer* m_CatPlayer;
  Host::Handle<Host::GameObject> m_Label;
  Host::TextMesh* m_TextName = nullptr;
  bool m_LabelShown = false;
};

}  // namespace Corvane::Pelloc
