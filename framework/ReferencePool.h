#pragma once
// A process-wide pool of resettable objects, one first-in-first-out queue per class
// name, behind one lock.
#include <memory>

#include "framework/ClassRegistry.h"
#include "framework/IReference.h"

namespace Corvane {

class ReferencePool {
 public:
  ReferencePool() = delete;

  // The oldest free object of the class, or a new one (made outside the lock).
  static std::unique_ptr<IReference> Acquire(const ClassInfo* referenceType);
  // Clears the object and queues it for reuse.
  static void Release(const ClassInfo* referenceType, std::unique_ptr<IReference> reference);
  // Forgets every queue and every free object.
  static void ClearAll();

  template <class T>
  static std::unique_ptr<T> Acquire() {
    return std::unique_ptr<T>(static_cast<T*>(Acquire(&ClassOf<T>()).release()));
  }
  template <class T>
  static void Release(std::unique_ptr<T> reference) {
    Release(&ClassOf<T>(), std::unique_ptr<IReference>(reference.release()));
  }
};

}  // namespace Corvane
