#pragma once
#include <cstdint>

namespace Corvane {

// Codes of the bridge messages to and from the phone's Android side.
struct ESDK_Msg {
  static constexpr int32_t SHOW_DIALOG = 1;
  static constexpr int32_t CHECK_PERMISSION = 2;
  static constexpr int32_t GET_DEVICE_ID = 3;
};

}  // namespace Corvane
