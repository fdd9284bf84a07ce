#pragma once
// A pooled object that returns itself, and the pooled objects it owns, to
// MessagePool. Calling Recycle hands the object to the pool: its caller must hold
// it by raw ownership (a MessagePool::Handle calls it when it lets go).
namespace Corvane {

class IM_Recycle {
 public:
  virtual ~IM_Recycle() = default;
  virtual void Recycle() = 0;
};

}  // namespace Corvane
