#pragma once
// The scenery behind and in front of the race: four endless strips (foreground
// land, water, background land, mountains), each a few pieces laid side by side; a
// piece that falls far enough behind the camera's logical target is put back at the
// right end. Pieces and cloud animations are picked from the shared presentation
// random source and the sky's colour change runs on rendered-frame time: none of
// it takes part in the match.
#include <memory>
#include <string>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "platform/host/math/Color.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/present/Animator.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "services/effects/SkeletonAnim.h"
#include "services/effects/SpriteEffectBase.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;
class RiverCrossing_Map;

// One strip, on the root of its template; the pieces are its direct children.
class RpObj_Info : public Host::Component {
 public:
  // Lays three pieces; a strip with fewer than three pieces is refused (throws).
  virtual bool Init();
  // c: the camera target's position.
  virtual void CheckCanGen(Host::Vector3 c);
  virtual void GenObj();
  virtual void RecycleObj();

  std::vector<Host::GameObject*>& Ls_Obj();
  // The pieces in use, left to right.
  const std::vector<Host::GameObject*>& InUse() const { return m_LL_Obj; }
  Host::Vector3 V3_Dist() const { return m_V3_Dist; }
  Host::Vector3 V3_Start() const { return m_V3_Start; }

 protected:
  // Copies of the named child under the strip, made before the pieces are taken.
  void CopyChild(std::string_view name, int copies);
  // The strips stand still, so the leftmost piece's world x is read only when that
  // piece changes, not in every turn's check.
  void NoteFirst();

  std::vector<Host::GameObject*> m_Ls_Obj;
  bool m_LsMade = false;
  std::vector<Host::GameObject*> m_LL_Obj;
  Host::Vector3 m_V3_Dist;
  Host::Vector3 m_V3_Start;
  float m_FirstX = 0.0f;
};

template <class Self>
class RpObj_Of : public RpObj_Info {
 public:
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<Self>();
    copy->SetEnabled(Enabled());
    return copy;
  }
};

class ForeLand_Info : public RpObj_Of<ForeLand_Info> {
 public:
  bool Init() override;
};
class Water_Info : public RpObj_Of<Water_Info> {
 public:
  bool Init() override;
};
class BackLand_Info : public RpObj_Of<BackLand_Info> {
 public:
  bool Init() override;
};
class Shan_Info : public RpObj_Of<Shan_Info> {
 public:
  bool Init() override;
};

// A mountain piece's skeleton: the mountain once, one of the clouds looping.
class Shan_Anim : public SkeletonAnim {
 public:
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<Shan_Anim>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  std::vector<std::string>& Ls_Anim_ShanStr();
  std::vector<std::string>& Ls_Anim_YunStr();
  void PlayRnd();

 private:
  std::vector<std::string> m_Ls_Anim_ShanStr;
  std::vector<std::string> m_Ls_Anim_YunStr;
};

// The sky's background: a day colour pair, blended over 30 s of rendered time into
// a second pair once started.
class TianKongEft : public SpriteEffectBase {
 public:
  static constexpr float TJianBianTotal = 30.0f;

  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<TianKongEft>();
    copy->SetEnabled(Enabled());
    copy->C3_Upper1 = C3_Upper1;
    copy->C3_Upper2 = C3_Upper2;
    copy->C3_Down1 = C3_Down1;
    copy->C3_Down2 = C3_Down2;
    return copy;
  }
  void PlayTianKongNormal();
  void PlayJianBian() {
    m_BPlay = true;
    m_TJianBian = 0.0f;
  }
  bool Playing() const { return m_BPlay; }
  float Elapsed() const { return m_TJianBian; }

  Host::Color C3_Upper1, C3_Upper2, C3_Down1, C3_Down2;

 protected:
  void Update() override;

 private:
  float m_TJianBian = 0.0f;
  bool m_BPlay = false;
};

class Land_Map : public CNodeBehaviour {
 public:
  bool Init() override;
  void Update(float t) override;

  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();
  Corvane::RiverCrossing::RiverCrossing_Map* RiverCrossing_Map();
  Corvane::RiverCrossing::TianKongEft* TianKongEft() const { return m_TianKongEft; }
  ForeLand_Info* ForeLand() const { return m_ForeLand_Info; }
  Shan_Info* Shan() const { return m_Shan_Info; }
  Water_Info* Water() const { return m_Water_Info; }
  BackLand_Info* BackLand() const { return m_BackLand_Info; }

 private:
  ForeLand_Info* m_ForeLand_Info = nullptr;
  Shan_Info* m_Shan_Info = nullptr;
  Water_Info* m_Water_Info = nullptr;
  BackLand_Info* m_BackLand_Info = nullptr;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
  Host::Animator* m_Ator_TianKong = nullptr;
  Corvane::RiverCrossing::TianKongEft* m_TianKongEft = nullptr;
};

}  // namespace Corvane::RiverCrossing
