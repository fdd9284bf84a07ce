#pragma once
// The row of boxes over the river. Every client lays the same row: widths, gaps and
// pictures are drawn from the world's random source in turn order. Ten boxes lie
// ahead of the current box (the furthest one either frog reached); boxes more than
// five behind it go back to the pool.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "framework/ObjectFactory.h"
#include "framework/ObjectPool.h"
#include "games/rivercrossing/Box_Info.h"
#include "platform/fixmath/Fix64.h"
#include "platform/host/assets/Sprite.h"
#include <nlohmann/json.hpp>

namespace Corvane::RiverCrossing {

class World_RiverCrossing;
class RiverCrossing_Map;

// The box configuration (asset 13002): the widths, gaps and pictures to draw from.
struct RiverCrossing_Box_Config {
  std::vector<float> Ls_BoxWidth;
  std::vector<float> Ls_BoxInterval;
  std::vector<std::shared_ptr<Host::Sprite>> Ls_Sps;
};

class Box_Factory : public ObjectFactory<Box_Info*> {
 public:
  explicit Box_Factory(RiverCrossing_Map* map) : m_RiverCrossing_Map(map) {}
  Box_Info* CreateObj() override;
  void ReleaseObj(Box_Info* box) override;

 private:
  RiverCrossing_Map* m_RiverCrossing_Map;
};

class RiverCrossing_BoxGen : public CNodeBehaviour {
 public:
  // At most 16 boxes are out (old ones go back before new ones are laid).
  static constexpr int RingCapacity = 32;

  RiverCrossing_BoxGen();
  ~RiverCrossing_BoxGen() override;

  // Loads the configuration (a list without entries is refused with an error),
  // fills the pool and lays the first box and ten more.
  bool Init() override;
  bool Shut() override;

  void GenBox();
  void ReachBox(Box_Info& box);
  void ReduceBox();

  const RiverCrossing_Box_Config& Box_Config() const { return m_RiverCrossing_Box_Config; }
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();
  Box_Info* Current_Box() const { return m_Current_Box; }

  // The boxes out, oldest first.
  int BoxCount() const { return m_Count; }
  Box_Info& BoxAt(int i) const { return *m_Ring[(m_First + i) % RingCapacity]; }
  Box_Info& First_Box() const { return BoxAt(0); }
  Box_Info& Last_Box() const { return BoxAt(m_Count - 1); }
  size_t PoolSize() const { return m_OP_Box ? m_OP_Box->FreeCount() + m_OP_Box->UsedCount() : 0; }

  // Reads a configuration from the data asset's JSON; throws with the reason when a
  // list is missing, empty or holds a value that is no positive finite number.
  static RiverCrossing_Box_Config ParseConfig(const nlohmann::json& data);

 private:
  void Append(Box_Info& box);

  RiverCrossing_Box_Config m_RiverCrossing_Box_Config;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
  std::unique_ptr<Box_Factory> m_Factory;
  std::unique_ptr<ObjectPool<Box_Info*>> m_OP_Box;
  // The boxes out, in the order they were laid: a ring over the pooled boxes.
  std::array<Box_Info*, RingCapacity> m_Ring{};
  int m_First = 0;
  int m_Count = 0;
  Box_Info* m_Current_Box = nullptr;
};

}  // namespace Corvane::RiverCrossing
