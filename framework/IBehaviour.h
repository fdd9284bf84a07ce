#pragma once
#include <cstdint>

namespace Corvane {

// An object created and torn down together with others of its set: six phases and
// a per-frame update.
class IBehaviour {
 public:
  virtual ~IBehaviour() = default;
  virtual int32_t Priority() const = 0;
  virtual bool BeforeInit() = 0;
  virtual bool Init() = 0;
  virtual bool AfterInit() = 0;
  virtual bool BeforeShut() = 0;
  virtual bool Shut() = 0;
  virtual bool AfterShut() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Corvane
