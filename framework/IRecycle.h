#pragma once

namespace Corvane {

// An object a RecycleObjectPool tells when it is spawned and returned.
class IRecycle {
 public:
  virtual ~IRecycle() = default;
  virtual void OnSpawn() = 0;
  virtual void OnUnspawn() = 0;
  virtual bool Init() = 0;
  virtual void Release() = 0;
};

}  // namespace Corvane
