#pragma once
#include <memory>

namespace Corvane {

// Makes the objects of a RecycleObjectPool<T, V>.
template <class T>
class RecycleObjectFactory {
 public:
  virtual ~RecycleObjectFactory() = default;
  virtual std::unique_ptr<T> CreateObject() = 0;
};

}  // namespace Corvane
