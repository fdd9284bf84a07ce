#pragma once
// The cat brawl's tuning: lengths in world units, speeds in units per second,
// accelerations in units per second squared, turning in degrees per second, times
// in seconds, energy in points.
#include <cstdint>
#include <string_view>

#include "framework/TInstance.h"
#include "platform/host/math/Vector3.h"

namespace Corvane::Pelloc {

class World_PellocConstant : public TInstance<World_PellocConstant> {
 public:
  uint32_t DefaultPoolSize = 64;
  uint32_t DefaultPoolIncrease = 1;
  Host::Vector3 V3_NameDist{0.0f, 1.2f, 0.0f};
  static constexpr int ILife = 10;
  int GameTotalTime = 180;
  static constexpr int IRh2ds_Len = 5;
  static constexpr float Ack_Dist1 = 1.5f;
  static constexpr float Ack_Power1 = 12.0f;
  static constexpr float Ack_Dist2 = 2.0f;
  static constexpr float Ack_Power2 = 15.0f;
  static constexpr float Ack_Arc_Dg = 30.0f;
  static constexpr int Energy_Reply_Frame = 4;
  static constexpr std::string_view Str_CatPlayerName = "CatPlayer";
  static constexpr int ISlowDown_Speed = 30;
  static constexpr int IAccelerated_Speed = 30;
  static constexpr int IRot_Speed = 100;
  static constexpr int IMax_Speed = 5;
  static constexpr int IStop_Speed = 1;
  int Max_Ack_Energy = 100;
  uint32_t Fm_Restore_Energy = 1;
  uint32_t Ack_Energy2 = 100;
  int IColisionForce = 20;
  float T_UIKills = 0.3f;
  float Probability_SearchMouse = 70.0f;
};

// Asset ids and frame arrays of the game.
namespace PellocAssets {
constexpr int Island = 10000;
constexpr int Cat = 10001;
constexpr int MapData = 10002;
constexpr int RespawnEft = 10005;
constexpr int PushEft = 10006;
constexpr int EftPoolLow = 10000;
constexpr int EftPoolHigh = 10020;
constexpr int SoundLow = 6100;
constexpr int SoundHigh = 6106;
constexpr int SoundRespawn = 6101;
constexpr int SoundEnergyFull = 6102;
constexpr int SoundAttack = 6103;
constexpr int SoundDeath = 6106;
constexpr int MouseSkeleton = 20004;
constexpr int MouseNameRow = 2000;
constexpr uint32_t MouseId = 500;
constexpr int ArrayDeath = 100;
constexpr int ArrayMouseAck = 101;
constexpr int ArrayMouseAck2 = 102;
constexpr int ArrayCatAck = 103;
}  // namespace PellocAssets

}  // namespace Corvane::Pelloc
