#pragma once
#include <vector>

namespace Corvane {

// A message held by a channel until its connect answer arrives.
struct WaitSendBuffer {
  std::vector<char> Bytes;
  int Length = 0;
};

}  // namespace Corvane
