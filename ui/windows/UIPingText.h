#pragma once
// A ping display on a text: green up to 100 ms, yellow to 200 ms, red above, and
// the value as "{0}ms".
#include <cstdint>

#include "platform/host/math/Color.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Text.h"

namespace Corvane {

class UIPingText : public Host::Component {
 public:
  static constexpr uint32_t Ping_Green = 100;
  static constexpr uint32_t Ping_Yello = 200;
  static constexpr Host::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Host::Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
  static constexpr Host::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

  void SetPing(uint32_t ms);

 private:
  Host::Handle<Host::Text> m_text_ping;
};

}  // namespace Corvane
