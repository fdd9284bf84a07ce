#pragma once
// Shared tuning constants of the whole client: link check intervals, the lockstep
// frame rate and catch-up thresholds, the recorder capacity, the envelope's first
// stream size, resource clean-up intervals, pool sizes, object and layer names,
// asset-table tags, camera, economy and rank values, id ranges of computer players,
// table type codes and UI durations.
//
// Instance fields are set by the constructor of the one static instance; class
// constants are fixed at build time.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/TInstance.h"
#include "protocol/SteamBuffer.h"

namespace Corvane {

class GameConstant : public TInstance<GameConstant> {
 public:
  struct Vector3 {
    float x, y, z;
  };
  struct Color {
    float r, g, b, a;
  };

  // The single instance is TInstance's, made on first access.
  GameConstant();

  // Instance fields, in declaration order.
  uint32_t TTcpCheckPing;  // seconds between checks of the lobby link
  uint32_t TKcpCheckPing;  // seconds between pings of the frame-server link
  std::string Str_GameScene;
  Vector3 V3_Cam;          // home position of the main camera
  int32_t ICountDown;      // first second announced by the end-of-match countdown
  std::string Str_PtcEftCache;
  std::string Str_AnimEftCache;
  std::string Str_EftCache;
  int32_t Tag_Part;        // asset-table tags
  int32_t Tag_Anim;
  int32_t Tag_Audio;
  std::string Str_Text_Name;
  std::string Str_Anim1;
  std::string STR_Guild;
  Color COLOR_Alapha0;     // transparent white, the start colour of fade-ins

  // Initial size in bytes of an envelope's byte stream: the protocol's own value,
  // which a change through this name reaches.
  static inline int32_t& DefaultSteamBuffer = SteamBuffer::DefaultCapacity;

  static constexpr uint32_t TThreadWorkerCore = 1;
  static constexpr uint32_t TThreadInterval = 1;  // milliseconds
  static constexpr uint32_t IAsyncWaitFrame = 1;
  static constexpr uint32_t TServerCheckOutOfTime = 1;
  static constexpr uint32_t DefaultMsgPoolSize = 1024;
  static constexpr uint32_t DefaultMsgPoolIncrease = 1024;
  static constexpr uint32_t ServerFrameRate = 30;
  static constexpr uint32_t FrameTolerate = 20;  // lag above which a player catches up fully
  static constexpr uint32_t Play_Mul2_Trg = 10;  // lag above which two turns per frame
  static constexpr uint32_t Play_Mul4_Trg = 15;  // lag above which four
  static constexpr uint32_t Play_Mul_1 = 1;
  static constexpr uint32_t Play_Mul_2 = 2;
  static constexpr uint32_t Play_Mul_4 = 4;
  static constexpr uint32_t FrameRate = 30;
  // 1/30 in single precision (0.033333335), never a double.
  static constexpr float DeltaTimeF = 1.0f / 30.0f;
  static constexpr float DeltaServerTimeF = 1.0f / 30.0f;
  static constexpr float TouchDeltaTimeF = 1.0f / 30.0f;
  static constexpr int32_t RecoderCapacity = 9000;  // frames: 300 s at 30 frames per second
  static constexpr float TouchLength = 0.0f;
  static constexpr uint32_t TResourcesCleanUp = 60;  // seconds
  static constexpr uint32_t TResourcesTiming = 1;    // seconds
  static constexpr std::string_view Str_Ground = "Ground";
  static constexpr std::string_view Str_Player = "Player";
  static constexpr std::string_view Str_Obstacles = "Obstacles";
  static constexpr std::string_view Str_Particle = "Particle";
  static constexpr std::string_view Str_Ball = "Ball";
  static constexpr std::string_view Str_Anim = "animation";
  static constexpr uint32_t DefaultPoolSize = 4;
  static constexpr uint32_t DefaultPoolIncrease = 4;
  static constexpr uint32_t DefaultPoolSize2 = 64;
  static constexpr float OrthographicSize = 5.4f;  // 1080 / 200
  static constexpr int32_t Mail_Type_Rank = 1;
  static constexpr int32_t IServer_Type_Local = 1;
  static constexpr int32_t IServer_Type_Server = 2;
  static constexpr int32_t IReset_Rank = 5;
  static constexpr int32_t IHour = 4;
  static constexpr int32_t TRank_Settlement_Wait = 300;
  static constexpr int32_t IMAX_Daily_Limit_Gold = 1000;
  static constexpr int32_t ISearch_Cost_Gold = 150;
  static constexpr int32_t REWARD_GOLD_VICTORY = 200;
  static constexpr int32_t REWARD_GOLD_TIE = 150;
  static constexpr int32_t REWARD_GOLD_FAILURE = 100;
  static constexpr int32_t REWARD_STAR = 1;
  static constexpr int32_t RANK_UPPER_LIMIT = 70;
  static constexpr int32_t RANK_LOWER_LIMIT = -70;
  static constexpr int32_t RANK_DIST_1 = 40;
  static constexpr uint32_t AI_IDSTART_PY_LOWER = 100;
  static constexpr uint32_t AI_IDSTART_PY_UPPER = 200;
  static constexpr uint32_t AI_IDSTART_MONSTER_LOWER = 500;
  static constexpr uint32_t AI_IDSTART_MONSTER_UPPER = 900;
  static constexpr int32_t IGuild_Start = 0;
  static constexpr int32_t IGuild_End = 3;
  static constexpr int32_t Tribe = 0;
  static constexpr int32_t Alliance = 1;
  static constexpr int32_t Neutrality = -1;
  static constexpr int32_t Gold_Type_Gold = 1;
  static constexpr int32_t Gold_Type_Diamond = 2;
  static constexpr int32_t Gift_Type_Normal = 1;
  static constexpr int32_t Gift_Type_DailyBox = 2;
  static constexpr int32_t Prop_Type_Skin = 1;
  static constexpr int32_t Prop_Type_Head = 2;
  static constexpr int32_t Prop_Type_HeadBorder = 3;
  static constexpr int32_t Prop_Type_Gold = 100;
  static constexpr int32_t Prop_Type_Diamond = 101;
  static constexpr int32_t Prop_Default_Nub = 1;
  static constexpr int32_t Prop_Gold_Id = 100;
  static constexpr int32_t Prop_Diamond_Id = 101;
  static constexpr int32_t Price_Type_Gold = 1;
  static constexpr int32_t Price_Type_Diamond = 2;
  static constexpr int32_t Goods_Type_Prop = 1;
  static constexpr int32_t Goods_Type_Package = 2;
  static constexpr int32_t Name_Type_1 = 1;
  static constexpr int32_t Name_Type_2 = 2;
  static constexpr int32_t Head_Icon = 1;
  static constexpr int32_t Head_Border = 2;
  static constexpr int32_t FreeType_Skin = 1;
  static constexpr int32_t FreeType_Head = 2;
  static constexpr int32_t FreeType_HeadBorder = 3;
  static constexpr int32_t MaxNameLength = 8;  // 16-bit units
  static constexpr int32_t MinNameLength = 2;
  static constexpr int32_t FreeChangeNameNub = 1;
  static constexpr int32_t ChangeNameCost = 200;
  static constexpr int32_t Rank_Medals_NoGrade = 0;
  static constexpr int32_t Rank_Medals_Bronze = 1;
  static constexpr int32_t Rank_Medals_Silver = 2;
  static constexpr int32_t Rank_Medals_Gold = 3;
  static constexpr int32_t Rank_Medals_King = 4;
  static constexpr int32_t Rank_Medals_Iron = -1;
  static constexpr int32_t Rank_Medals_Steel = -2;
  static constexpr int32_t Rank_Medals_Plastic = -3;
  static constexpr int32_t Rank_Medals_Joker = -4;
  static constexpr float FC1 = 1.0f;
  static constexpr float ICHANGE_SCENE = 0.5f;  // seconds
  static constexpr float TUI_OPEN1 = 0.3f;
  static constexpr float TUI_OPEN2 = 0.2f;
  static constexpr float TUI_OPEN3 = 0.15f;
  static constexpr float TUI_OPEN4 = 0.1f;
  static constexpr float TUI_OPEN5 = 0.05f;
  static constexpr float TUI_CLOSE1 = 0.3f;
  static constexpr float TUI_CLOSE2 = 0.15f;
};

}  // namespace Corvane
