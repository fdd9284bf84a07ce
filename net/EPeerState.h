/*
 * Connection states stored as int32_t, so a zeroed value reads as EDisConnect.
 */
#pragma once
#include <cstdint>

namespace Corvane {

enum class EPeerState : int32_t { EDisConnect = 0, EConnecting = 1, EConnected = 2 };

}  // namespace Corvane
