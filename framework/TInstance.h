#pragma once
// One shared instance of a plain class, made on first use of the class.
#include <memory>

namespace Corvane {

template <class T>
class TInstance {
 public:
  static T& Instance() { return *Slot(); }
  // Swaps in a freshly constructed instance; the old one is dropped. Not
  // synchronised: no other thread may use the instance meanwhile.
  static void DestoryInstance() { Slot() = std::make_unique<T>(); }

 protected:
  TInstance() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    // Function-local static: made once even when threads race on first use.
    static std::unique_ptr<T> s_instance = std::make_unique<T>();
    return s_instance;
  }
};

}  // namespace Corvane
