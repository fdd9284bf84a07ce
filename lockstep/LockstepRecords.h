#pragma once
// The protocol records a match is made of, under the names the engine uses.
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {
using Command = GameMain::Msg::Command;
using Frame = GameMain::Msg::Frame;
using GamePlayerData = GameMain::Msg::GamePlayerData;
using StartGame_Data = GameMain::Msg::StartGame_Data;
using GameOverPlayerData = GameMain::Msg::GameOverPlayerData;
using GameOver_Data = GameMain::Msg::GameOver_Data;
using ReplayData = GameMain::Msg::ReplayData;
using Command_Msg = GameMain::Msg::Command_Msg;
using GetNextFrame_Req = GameMain::Msg::GetNextFrame_Req;
using GetNextFrame_Res = GameMain::Msg::GetNextFrame_Res;
}  // namespace Corvane
