#pragma once

namespace Corvane {

// An object that ReferencePool resets and keeps for reuse.
class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace Corvane
