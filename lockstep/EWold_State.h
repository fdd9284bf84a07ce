#pragma once
namespace Corvane {

enum class EWold_State : int { E_Prepare = 0, E_InGaming = 1, E_GameOver = 2 };

// Game types of the start data.
enum EGameType : int {
  EWold_Pelloc = 1,
  EWold_Cowboy = 2,
  EWold_PingPong = 3,
  EWold_RiverCrossing = 4,
  EWold_Pelloc_Guide = 100,
  EWold_Cowboy_Guide = 101,
  EWold_Pelloc_Anim = 200,
  EWold_Pressure = 201,
  EGame_End = 202,
};

}  // namespace Corvane
