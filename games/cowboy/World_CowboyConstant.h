/*
 * Holds the duel's settings as default member values of one struct and shares a single const copy
 * of it through Instance(). Ordinary members are read through that copy, while the asset ids and
 * the shot sequence are static constants that need no object. Fix64 and FixVector3 members feed
 * fixed-point arithmetic directly; the float and Host vector members would have to be converted
 * first.
 */
#pragma once
// The gun duel's numbers, read by every part of the game. Fixed-point values made
// from float literals take the single-precision value (times 2^32, truncated), so
// 0.3 carries the small error of its float form on every client alike.
#include <cstdint>
#include <string_view>

#include "platform/fixmath/Fix64.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/math/Vector2.h"
#include "platform/host/math/Vector3.h"

namespace Corvane::Cowboy {

struct World_CowboyConstant {
  using Fix64 = FixMath::Fix64;
  using FixVector3 = FixMath::FixVector3;

  // The object is built on the first call and lives until the program ends, so callers may keep
  // the reference. Being const, it cannot drift during a match.
  static const World_CowboyConstant& Instance() {
    static const World_CowboyConstant constants;
    return constants;
  }

  uint32_t DefaultPoolSize = 64;
  uint32_t DefaultPoolIncrease = 1;
  int GameTotalTime = 180;
  // Counted in seconds left, not seconds played: with 180 in total, phase 2 begins 60 seconds into
  // the match.
  int TGamePhase1 = 120;
  std::string_view Str_CowboyName = "Cowboy";
  Fix64 T_BeAck = Fix64::FromFloat(0.5f);
  int IRh2ds_Len = 5;
  Fix64 FQuat_Up = Fix64(30);
  Fix64 FQuat_Down = Fix64(-30);
  int IQuat_Split = 10;
  int AI_Op_Min = 60;
  int AI_Op_Max = 120;
  int AI_Op_Shoot = 70;
  int AI_Op_Switch = 100;
  int ILife = 100;
  int IHeadKill_Life = 30;
  uint32_t IReboundLvlUp = 3;
  uint32_t IBulletPower = 5;
  Fix64 TMove_Total = Fix64(3);
  Fix64 TRot_Total = Fix64(2);
  int TObstacle_Respawn = 30;
  int BeAck_Cactus = 3;
  int BeAck_Pramid = 3;
  int BeAck_Split = 3;
  float T_UILifes = 1.0f;
  int Obstacle_Order = 15;
  std::string_view Str_Obstacles = "Obstacles";
  std::string_view Str_Ob_Left = "ob_left";
  std::string_view Str_Ob_Right = "ob_right";
  std::string_view Str_Ob_Up = "ob_up";
  std::string_view Str_Ob_Down = "ob_down";
  std::string_view Str_BaoZha = "baozha";
  Host::Vector3 Obs_Scale1{0.7f, 0.7f, 1.0f};
  int IBullet_Speed1 = 10;
  int IBullet_Speed2 = 7;
  int IBullet_Nub = 5;
  int IBullet_Reloading = 100;
  int ITObs_Spawn_Min = 60;
  int ITObs_Spawn_Max = 160;
  Host::Vector2 Cowboy_Left_Offset{-0.3f, 0.7f};
  Host::Vector2 Cowboy_Left_Size{0.7f, 1.5f};
  Host::Vector2 Cowboy_Right_Offset{0.3f, 0.7f};
  Host::Vector2 Cowboy_Right_Size{0.7f, 1.5f};
  // The two arm offsets mirror each other on x. A float of this size times 2^32 is already a whole
  // number, so truncation drops nothing and the two x values stay exact opposites.
  FixVector3 V3_Arm_Offset_Left = FixVector3::FromFloat(0.3f, 0.55f, 0.0f);
  FixVector3 V3_Arm_Offset_Right = FixVector3::FromFloat(-0.3f, 0.55f, 0.0f);
  Fix64 V3_Arm_Dist = Fix64::FromFloat(0.5f);
  float FPITCH_Bullet = 0.2f;
  float T_Idle1 = 4.0f;
  float T_Idle2 = 6.0f;
  Host::Vector2 Pramid_Offset1{0.0f, 0.7f};
  Host::Vector2 Pramid_Size1{0.7f, 1.3f};
  Host::Vector2 Pramid_Offset2{0.0f, 0.2f};
  Host::Vector2 Pramid_Size2{0.7f, 0.5f};
  Fix64 Correct_X = Fix64(1);
  Fix64 Correct_Y = Fix64(1);

  // Asset ids of the game.
  static constexpr int Asset_Arena = 11000;
  static constexpr int Asset_MapData = 11001;
  static constexpr int Asset_Cowboy = 11002;
  static constexpr int Asset_Cactus = 11003;
  static constexpr int Asset_Pramid = 11004;
  static constexpr int Asset_Split = 11005;
  static constexpr int Asset_Bullet = 11008;
  // The shot sequence.
  static constexpr int ShootFrameArray = 201;
};

}  // namespace Corvane::Cowboy
