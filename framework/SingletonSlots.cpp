/*
 * Collects reset callbacks in a list built on first use and runs them in the order added.
 */
#include "framework/SingletonSlots.h"

namespace Corvane {

std::vector<SingletonSlots::Clear>& SingletonSlots::Slots() {
  static std::vector<Clear> slots;
  return slots;
}

void SingletonSlots::Add(Clear clear) { Slots().push_back(clear); }

void SingletonSlots::ClearAll() {
  for (Clear clear : Slots()) clear();
}

}  // namespace Corvane
