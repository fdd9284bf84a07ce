#pragma once
// The camera operations the camera manager uses; the host's camera component
// provides them.
#include "platform/host/math/Vector3.h"

namespace Corvane {

class ICameraLens {
 public:
  virtual ~ICameraLens() = default;
  // False once the camera's scene object has been destroyed.
  virtual bool IsAlive() const = 0;
  virtual float OrthographicSize() const = 0;
  virtual void SetOrthographicSize(float size) = 0;
  virtual void SetPosition(const Host::Vector3& position) = 0;
  virtual Host::Vector3 Position() const = 0;  // world position
  // Orthographic 2D drawing: solid opaque black clear, the culling mask, the given
  // size, forward rendering, depth -10, default projection.
  virtual void SetOrthographic2D(int cullingMask, float size) = 0;
};

}  // namespace Corvane
