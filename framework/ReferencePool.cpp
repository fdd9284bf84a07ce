/*
 * Hands out reusable objects by class: Acquire takes from the front of the class's queue and
 * Release puts a cleared object at the back, so the longest-waiting one goes out first. Both check
 * the class before they touch the queues. One mutex guards the whole map, and constructors and
 * Clear run while it is not held, so they may use the pool themselves.
 */
#include "framework/ReferencePool.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <typeinfo>

#include "framework/CorvaneException.h"

namespace Corvane {
namespace {

struct Queues {
  std::mutex lock;
  std::map<std::string, std::deque<std::unique_ptr<IReference>>, std::less<>> byName;
};

Queues& TheQueues() {
  static Queues queues;
  return queues;
}

void CheckType(const ClassInfo* referenceType) {
  if (!referenceType) throw CorvaneException("Reference type is invalid.");
  if (!referenceType->IsClass() || referenceType->IsAbstract())
    throw CorvaneException("Reference type is not a non-abstract class type.");
  if (!referenceType->IsA<IReference>())
    throw CorvaneException("Reference type '" + referenceType->FullName() + "' is invalid.");
}

}  // namespace

std::unique_ptr<IReference> ReferencePool::Acquire(const ClassInfo* referenceType) {
  CheckType(referenceType);
  {
    Queues& q = TheQueues();
    std::lock_guard guard(q.lock);
    // Indexing adds an empty queue for a class name not seen before, and the call then falls
    // through to creating an object.
    auto& queue = q.byName[referenceType->FullName()];
    if (!queue.empty()) {
      std::unique_ptr<IReference> ref = std::move(queue.front());
      queue.pop_front();
      return ref;
    }
  }
  return referenceType->CreateAs<IReference>();
}

void ReferencePool::Release(const ClassInfo* referenceType, std::unique_ptr<IReference> reference) {
  CheckType(referenceType);
  if (!reference) throw CorvaneException("Reference is invalid.");
  const IReference& ref = *reference;
  // The dynamic type must match exactly, so a derived object is refused: whatever is queued under
  // a name is later cast to that class without a check.
  if (typeid(ref) != referenceType->Id()) {
    throw CorvaneException("Reference type '" + referenceType->FullName() +
                           "' not equals to reference's type '" +
                           DemangledName(typeid(ref)) + "'.");
  }
  reference->Clear();
  Queues& q = TheQueues();
  std::lock_guard guard(q.lock);
  q.byName[referenceType->FullName()].push_back(std::move(reference));
}

void ReferencePool::ClearAll() {
  decltype(Queues::byName) dropped;
  {
    Queues& q = TheQueues();
    std::lock_guard guard(q.lock);
    dropped.swap(q.byName);
  }
  // The objects are destroyed outside the lock, in case a destructor uses the pool.
}

}  // namespace Corvane
