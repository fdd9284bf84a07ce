/*
 * Gives each event an explicit number, in groups starting at 0, 100, 200 and 300, so an addition
 * need not shift the others.
 */
#pragma once
// Game-command types: the world's scripted events.
namespace Corvane {

enum class EGameCommand_Type : int {
  EC_None = 0,
  EC_GameStart = 1,
  EC_GameOver = 2,
  EC_GameStart_Finish = 3,
  EC_GameOver_Finish = 4,
  EC_TimeOver = 5,
  EC_SoundEft = 100,
  EC_BkMusicEft = 101,
  EC_PtcEft = 102,
  EC_SkeletonEft = 103,
  EC_CatDeath_Finish = 200,
  EC_CatAck_Scope = 201,
  EC_CatAck_Finish = 202,
  EC_BeAck_Finish = 300,
  EC_Shoot_Act = 301,
  EC_Shoot_Finish = 302,
};

}  // namespace Corvane
