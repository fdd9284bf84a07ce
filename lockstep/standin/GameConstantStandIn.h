#pragma once
// The shared tuning constants the engine reads, until the services library's
// GameConstant lands.
namespace Corvane::standin {

struct GameConstant {
  static constexpr float DeltaTimeF = 0.033333335f;
  static constexpr unsigned FrameTolerate = 20;
  static constexpr unsigned Play_Mul4_Trg = 15;
  static constexpr unsigned Play_Mul2_Trg = 10;
  static constexpr unsigned Play_Mul_1 = 1;
  static constexpr unsigned Play_Mul_2 = 2;
  static constexpr unsigned Play_Mul_4 = 4;
  static constexpr int RecoderCapacity = 9000;
  static constexpr float TServerCheckOutOfTime = 1;
};

}  // namespace Corvane::standin
