#pragma once
#include <cstdint>

#include "tools/testframeserver/FaultSettings.h"

namespace Corvane {

struct TestFrameServerSettings {
  int players = 1;                   // ready channels needed to start the match
  std::uint32_t maxRunMs = 300000;   // the server stops by itself after this long
  std::uint32_t framesPerAnswer = 100;
  int port = 0;                      // on 127.0.0.1; 0 picks a free one
  FaultSettings faults;              // applied between clients and server
};

}  // namespace Corvane
