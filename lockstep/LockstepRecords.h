#pragma once
// The protocol records a match is made of, under the names the engine uses.
#include "lockstep/standin/LockstepRecords.pb.h"

namespace Corvane {
using Command = lockstep_standin::Command;
using Frame = lockstep_standin::Frame;
using GamePlayerData = lockstep_standin::GamePlayerData;
using StartGame_Data = lockstep_standin::StartGame_Data;
using GameOverPlayerData = lockstep_standin::GameOverPlayerData;
using GameOver_Data = lockstep_standin::GameOver_Data;
using ReplayData = lockstep_standin::ReplayData;
using Command_Msg = lockstep_standin::Command_Msg;
using GetNextFrame_Req = lockstep_standin::GetNextFrame_Req;
using GetNextFrame_Res = lockstep_standin::GetNextFrame_Res;
}  // namespace Corvane
