#pragma once
#include <cstdint>

namespace Corvane {

// What a FaultProxy does to the datagrams it relays, in both directions, and how
// long it remembers a silent sender.
struct FaultSettings {
  double loss = 0;            // probability of dropping a datagram
  std::uint32_t delayMs = 0;  // added to every datagram
  double reorder = 0;         // probability of holding a datagram back so later ones pass it
  bool silent = false;        // drop everything
  std::uint32_t seed = 1;
  std::uint32_t senderIdleMs = 15000;  // a sender silent this long is forgotten and its slot freed
};

}  // namespace Corvane
