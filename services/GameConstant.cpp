/*
 * Gives the instance fields their values. The list follows the declaration order in the class,
 * which is the order C++ initialises in, however the list is written.
 */
#include "services/GameConstant.h"

namespace Corvane {

GameConstant::GameConstant()
    : TTcpCheckPing(5),
      TKcpCheckPing(1),
      Str_GameScene("GameScene"),
      V3_Cam{0.0f, 0.0f, -10.0f},
      ICountDown(10),
      Str_PtcEftCache("PtcEftCache"),
      Str_AnimEftCache("AnimEftCache"),
      Str_EftCache("EftCache"),
      Tag_Part(1),
      Tag_Anim(2),
      Tag_Audio(3),
      Str_Text_Name("Text_Name"),
      Str_Anim1("animation"),
      STR_Guild("Guild"),
      COLOR_Alapha0{1.0f, 1.0f, 1.0f, 0.0f} {}

}  // namespace Corvane
