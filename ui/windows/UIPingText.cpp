/*
 * Colours and writes a ping value on the text component of its own object.
 */
#include "ui/windows/UIPingText.h"

#include <fmt/format.h>

#include "platform/host/scene/GameObject.h"

namespace Corvane {

void UIPingText::SetPing(uint32_t ms) {
  // Looked up on first use, so SetPing needs no earlier setup call.
  if (!m_text_ping) m_text_ping = GetGameObject().GetComponent<Host::Text>();
  Host::Text* text = m_text_ping.Get();
  if (text == nullptr) return;
  text->SetColor(ms <= Ping_Green ? Green : ms > Ping_Yello ? Red : Yellow);
  text->SetText(fmt::format("{0}ms", ms));
}

}  // namespace Corvane
