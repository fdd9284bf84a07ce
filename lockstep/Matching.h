#pragma once
// The matching constants. The matching type travels in the start data and the
// players' data as a plain integer; nothing here has behaviour.
#include <cstdint>

namespace Corvane {

class Matching {
 public:
  enum MatchingType : int32_t { Matching_Free = 1, Matching_Friend = 2, Matching_Rank = 3 };
  enum MatchingResult : int32_t { Matching_None = -1, Matching_AI = 1, Matching_Player = 2 };
  enum MatchingState : int32_t { Matching_Idle = 1, Matching_Confirm = 2, Matching_Finish = 3 };
};

}  // namespace Corvane
