#pragma once
// The cat brawl's registrations: its three worlds with the match player, and the
// island's scenery components with the host's template registry. The scenery only
// animates; it runs in the host's frame hooks and draws from the shared
// presentation random source, never from a world's.
#include "platform/host/scene/ComponentRegistry.h"
#include "services/effects/SkeletonAnim.h"

namespace Corvane::Pelloc {

class PellocComponents {
 public:
  // The worlds of game types 1, 100 and 200, and the scenery components.
  static void Register(Host::ComponentRegistry& registry);
  static void RegisterWorlds();
};

// A random wait between two bounds on a routine of frames.
struct SceneryWait {
  float left = 0.0f;
  // True once the wait has passed; then the next wait is drawn.
  bool Step(float seconds, float min, float max);
};

class ChuanAnim : public SkeletonAnim {
 public:
  const char* Str_Chuan = "chuan yaohuang";
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<ChuanAnim>(); }

 protected:
  void Start() override;
};

class HaiDaoAnim : public SkeletonAnim {
 public:
  const char* Str_Chuan = "chuan  guge dandu";
  const char* Str_Guanmu = "guan mu ceng";
  const char* Str_JianZhu = "jian zhu ceng";
  const char* Str_JingYu = "jingyu guge";
  const char* Str_Shan = "shan shi zu";
  const char* Str_Shu = "shu mu ceng";
  float TmWaitMin_Jy_Chuan = 2.0f;
  float TmWaitMax_Jy_Chuan = 4.0f;
  float TmMin_Jy_Chuan = 0.1f;
  float TmMax_Jy_Chuan = 0.3f;
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<HaiDaoAnim>(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  SceneryWait m_WaitChuan, m_WaitJingYu;
  bool m_Started = false;
};

class JingyuAnim : public SkeletonAnim {
 public:
  const char* Str_PengShui = "jingyu penshui";
  float TmWaitMin = 2.0f;
  float TmWaitMax = 4.0f;
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<JingyuAnim>(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  SceneryWait m_Wait;
  bool m_Started = false;
};

// Replays its animation on track 0 at random intervals of 2 to 4 s.
class KuLouAnim : public SkeletonAnim {
 public:
  const char* Str_Chuan = "kulou";
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<KuLouAnim>(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  SceneryWait m_Wait;
  bool m_Started = false;
};

// An editor aid showing a cat's reach; it does nothing in a match.
class CatAckView : public Host::Component {
 public:
  float Ack_Dist = 1.5f;
  float Ack_Dg = 30.0f;
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<CatAckView>(*this); }
};

// Drifts its object's x back and forth about where it started.
class RndMoveX : public Host::Component {
 public:
  Host::Vector3 V3_Mid;
  float Move_X = 0.5f;
  float Time_Start = 2.0f;
  float Time_Rd = 1.0f;
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<RndMoveX>(*this); }
  float GetRndX() const;
  float GetRndTime() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveAction();
  float m_FromX = 0.0f, m_ToX = 0.0f, m_Duration = 0.0f, m_Elapsed = 0.0f;
};

}  // namespace Corvane::Pelloc
