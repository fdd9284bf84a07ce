/*
 * Gathers the numbers that the time rule, the box generator, the computer frog and the world
 * share. Sizes, names and asset ids are compile-time constants, while the fixed-point values and
 * float vectors are members of one read-only object that Instance() builds on its first call.
 * TurnFix brings the turn's float seconds into fixed point before a timer such as the computer
 * frog's uses them. ToFloat3 goes the other way for display, so its result must not flow back into
 * the simulation.
 */
#pragma once
// The frog race's tuning table. Fixed-point values are made from the source literal
// the way every client makes them (float literals through the float rule), so their
// raw bits are the same everywhere; the float vectors only place what is shown.
#include <cstdint>
#include <string_view>

#include "platform/fixmath/Fix64.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/math/Vector3.h"

namespace Corvane::RiverCrossing {

class RiverCrossingConstant {
 public:
  using Fix64 = FixMath::Fix64;
  using FixVector3 = FixMath::FixVector3;

  static const RiverCrossingConstant& Instance() {
    static const RiverCrossingConstant constants;
    return constants;
  }

  // Compile-time values.
  static constexpr int IBoxCount = 10;
  static constexpr float TCam_Move = 1.0f;
  static constexpr float Cam_Dist = 5.0f;
  static constexpr float OrthographicSize1 = 5.4f;
  static constexpr float OrthographicSize2 = 6.4f;
  static constexpr int IMaxDrag = 14;
  static constexpr int IRh2ds_Len = 3;
  static constexpr float FRayDist = 0.2f;
  static constexpr int FMax_SpeedY = -4;
  // Five boxes behind the current one, the current one and ten ahead make 16, which fits. If
  // IBoxCount and IBoxBehind grow, check this size and the generator's ring of 32 along with them.
  static constexpr int IBoxPool = 20;
  static constexpr int IBoxPoolGrow = 4;
  // Compared with a difference of box ids: with box 8 current, box 3 stays (8 - 3 = 5) and box 2
  // goes back.
  static constexpr int IBoxBehind = 5;

  static constexpr std::string_view Str_Player = "Frog_Player";
  static constexpr std::string_view Str_Cache = "RiverCrossing_Cache";
  static constexpr std::string_view Str_RiverBox = "RiverBox";
  static constexpr std::string_view Str_River = "River";
  static constexpr std::string_view Str_CamTarget = "CM_Target";
  static constexpr std::string_view Str_CVC = "CVC_";

  // Asset ids.
  static constexpr int Asset_Map = 13000;
  // The error texts that name this asset and the box configuration spell the ids out as digits, so
  // a changed id has to be changed there too.
  static constexpr int Asset_Box = 13001;
  static constexpr int Asset_BoxConfig = 13002;
  static constexpr int Asset_Frog = 13003;
  static constexpr int Asset_River = 13004;
  static constexpr int Asset_ForeLand = 13005;
  static constexpr int Asset_Water = 13006;
  static constexpr int Asset_BackLand = 13007;
  static constexpr int Asset_Shan = 13008;
  static constexpr int Asset_TianKong = 13009;
  static constexpr int Asset_Splash = 13010;
  static constexpr int Asset_TianShi = 13011;
  static constexpr int Sound_Rebirth = 6500;
  static constexpr int Sound_Land = 6501;
  static constexpr int Sound_Water = 6502;
  static constexpr int Sound_Jump = 6503;
  static constexpr int Sound_First = 6500;
  // Inclusive: the preload loop runs from Sound_First through this id, six ids in all.
  // Sound_GameOver lies outside that range.
  static constexpr int Sound_Last = 6505;
  static constexpr int Sound_GameOver = 6403;

  // Set by the constructor.
  int GameTotalTime = 180;
  // Seconds remaining, not elapsed: with 180 in total the sky starts to change 150 s into the
  // match.
  int TGamePhase2 = 30;
  Fix64 FBoxHeight = Fix64::FromFloat(0.5f);
  Fix64 FBoxHeightScale = Fix64::FromFloat(3.5f);
  FixVector3 TSVStart_Player1{Fix64::FromFloat(-4.0f), Fix64::FromFloat(-1.0f), Fix64()};
  FixVector3 TSVStart_Player2{Fix64::FromFloat(-6.0f), Fix64::FromFloat(-2.0f), Fix64()};
  Fix64 FRiver_Height = Fix64(-6);
  Fix64 TFocoTotal1 = Fix64::FromDouble(1.5);
  Fix64 TFocoTotal2 = Fix64::FromFloat(5.0f);
  Fix64 TReBoundTotal = Fix64::FromFloat(0.3f);
  Fix64 TFallWaterTotal = Fix64::FromFloat(0.5f);
  Fix64 TAIFocoTotal = Fix64::FromDouble(2.5);
  int IFrogLife = 5;
  FixVector3 TSV_Gravity{Fix64(0), Fix64(-20), Fix64(0)};
  FixVector3 TSV_Jump_Min{Fix64(2), Fix64(2), Fix64(0)};
  FixVector3 TSV_Jump_Max{Fix64(16), Fix64(8), Fix64(0)};
  // 0.4 and 0.4f are different numbers, so the choice between FromDouble and FromFloat decides the
  // raw bits. Tidying one form into the other would shift a simulation value.
  FixVector3 TSV_Foot1{Fix64::FromDouble(0.4), Fix64::FromFloat(-0.4f), Fix64()};
  FixVector3 TSV_Foot2{Fix64::FromDouble(-0.4), Fix64::FromFloat(-0.4f), Fix64()};
  FixVector3 TSV_Face1{Fix64::FromDouble(0.4), Fix64(), Fix64()};
  FixVector3 TSV_Face2{Fix64::FromDouble(0.4), Fix64::FromFloat(-0.2f), Fix64()};
  FixVector3 TSV_Face3{Fix64::FromDouble(0.4), Fix64::FromFloat(-0.55f), Fix64()};
  FixVector3 TSV_Rebirth_Mid{Fix64(0), Fix64(1), Fix64(0)};
  // The centre of box 0, not its left edge. GenBox adds nothing to y, so the whole row keeps this
  // height.
  FixVector3 TSV3_Box_Start{Fix64(-5), Fix64::FromFloat(-3.5f), Fix64()};
  // The foot's lift above the hit point on landing.
  Fix64 FFootLift = Fix64::FromFloat(0.2f);

  Host::Vector3 V3_ForeLand{0.0f, -0.8f, 0.0f};
  Host::Vector3 V3_Water_Dist{26.8f, 0.0f, 0.0f};
  Host::Vector3 V3_ForeLand_Dist{27.0f, 0.0f, 0.0f};
  Host::Vector3 V3_Shan_Dist{26.0f, 0.0f, 0.0f};
  Host::Vector3 V3_BackLand{0.0f, -2.0f, 0.0f};
  Host::Vector3 V3_TianKong{0.0f, -0.5f, 10.0f};
  Host::Vector3 V3_Water{0.0f, -4.0f, 0.0f};
  Host::Vector3 V3_Shan{0.0f, -2.5f, 0.0f};
  Host::Vector3 V3_WaterFlow{0.0f, -0.5f, 0.0f};
  Host::Vector3 V3_TianShi{0.0f, 1.5f, 0.0f};

 private:
  RiverCrossingConstant() = default;
};

// The turn's seconds in fixed point (0.033333335 gives 143165584 raw).
inline FixMath::Fix64 TurnFix(float seconds) { return FixMath::Fix64::FromFloat(seconds); }

// A fixed-point vector as the float vector that places a scene object.
inline Host::Vector3 ToFloat3(const FixMath::FixVector3& v) { return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()}; }

}  // namespace Corvane::RiverCrossing
