#pragma once
// Clips what lies under it to its rectangle: nothing outside is drawn or hit.
#include "platform/host/scene/Component.h"

namespace Host {

class Mask final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Mask(*this)); }
  Mask() = default;

 private:
  Mask(const Mask& other) = default;
};

}  // namespace Host
