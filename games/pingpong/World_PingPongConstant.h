/*
 * Holds the names, limits, speeds and paddle positions of the paddle-ball game. Integers and
 * strings are compile-time constants, while the fixed-point values are members of the one constant
 * object that Instance() returns.
 */
#pragma once
// The paddle-ball game's tuning table. Every fixed-point value is made from its
// source literal by the fixed-point rules (float literals in single precision,
// doubles in double precision), so every client holds the same bits.
#include <string_view>

#include "platform/fixmath/Fix64.h"
#include "platform/fixmath/FixVector3.h"

namespace Corvane::PingPong {

class World_PingPongConstant {
 public:
  // The object is built on the first call, and the language guarantees that this happens once even
  // when threads race to it.
  static const World_PingPongConstant& Instance() {
    static const World_PingPongConstant constants;
    return constants;
  }

  static constexpr std::string_view Str_Ob_Left = "ob_left";
  static constexpr std::string_view Str_Ob_Right = "ob_right";
  static constexpr std::string_view Str_Ob_Up = "ob_up";
  static constexpr std::string_view Str_Ob_Down = "ob_down";
  static constexpr std::string_view Str_Obstacles = "Obstacles";
  // GetPlayer_ByName strips this text to find the id, so object names must use the same prefix. It
  // must not be empty, or that method's erase loop would never end.
  static constexpr std::string_view Str_Player = "PingPong_Player";
  static constexpr std::string_view Str_Cache = "PingPong_Cache";

  // Counted in remaining seconds: with a total of 180, the marks 120 and 80 fall 60 s and 100 s
  // into play.
  static constexpr int TGamePhase1 = 120;
  static constexpr int TGamePhase2 = 80;
  static constexpr int IRh2ds_Len = 5;
  static constexpr int MaxNubGoalBall = 10;
  static constexpr int TSetBall_Speed = 30;
  static constexpr int ICol_Lvl1 = 5;
  static constexpr int ICol_Lvl2 = 10;
  static constexpr int ICol_Lvl3 = 15;
  static constexpr int IBall_Speed_Lvl1 = 12;
  static constexpr int IBall_Speed_Lvl2 = 18;
  static constexpr int IBall_Speed_Lvl3 = 24;
  static constexpr int GenRateTotal = 10;
  static constexpr int Correct_Rot = 20;

  int GameTotalTime = 180;
  FixMath::Fix64 Move_Speed_Max = FixMath::Fix64::FromFloat(1.0f);
  FixMath::Fix64 TMove_Total = FixMath::Fix64::FromInt(1);
  // The middle height is the mean of the ends set below, (1.8 - 2.8) / 2 = -0.5, and the sides
  // mirror each other in x. Change the three heights together to keep the middle centred.
  FixMath::FixVector3 TSV_Left_Md = V(-7.6, -0.5);
  FixMath::FixVector3 TSV_Right_Md = V(7.6, -0.5);
  FixMath::FixVector3 TSV_Left_Up = V(-7.6, 1.8);
  FixMath::FixVector3 TSV_Left_Down = V(-7.6, -2.8);
  FixMath::FixVector3 TSV_Right_Up = V(7.6, 1.8);
  FixMath::FixVector3 TSV_Right_Down = V(7.6, -2.8);
  FixMath::Fix64 TAI_Speed = FixMath::Fix64::FromFloat(-0.5f);
  FixMath::Fix64 Correct_X = FixMath::Fix64::FromInt(1);
  FixMath::Fix64 Correct_Y = FixMath::Fix64::FromInt(1);

 private:
  World_PingPongConstant() = default;
  static FixMath::FixVector3 V(double x, double y) {
    return {FixMath::Fix64::FromDouble(x), FixMath::Fix64::FromDouble(y), FixMath::Fix64::Zero()};
  }
};

}  // namespace Corvane::PingPong
