#pragma once
// The remembered components of every Singleton class in use, so that they can be
// forgotten together: a test that starts over finds no instance left from the one
// before. Each Singleton class adds its slot on first use. Main thread only.
#include <vector>

namespace Corvane {

class SingletonSlots {
 public:
  SingletonSlots() = delete;

  using Clear = void (*)();
  static void Add(Clear clear);
  // Every slot reads none afterwards; the components themselves stay where they are.
  static void ClearAll();

 private:
  static std::vector<Clear>& Slots();
};

}  // namespace Corvane
