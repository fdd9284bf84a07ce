#pragma once
// Event ids raised towards the hot-fix module through the hot-fix host.
#include <cstdint>

namespace Corvane {

enum class AssemblyMsgEnum : uint32_t {
  LoginClick_Msg = 10,   // start button or SDK account: the module may log in
  GameOver_Msg = 100,    // a match ended; sender is the world's GameOver_Data
  InGameDrops_Msg = 101, // the online match has no connected KCP channel
};

}  // namespace Corvane
