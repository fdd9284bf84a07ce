#pragma once

namespace Corvane {

// Makes and disposes of the objects of one ObjectPool<T>.
template <class T>
class ObjectFactory {
 public:
  virtual ~ObjectFactory() = default;
  virtual T CreateObj() = 0;
  virtual void ReleaseObj(T t) = 0;
};

}  // namespace Corvane
