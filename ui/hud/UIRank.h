#pragma once
// A rank display of the hot-fix module: the rank's text in its colour and its medal.
#include "platform/host/ui/Text.h"
#include "ui/hud/MedalsAnim.h"
#include "ui/hud/UIHead.h"

namespace Corvane {

struct Rank_Row;

class UIRank {
 public:
  UIRank() = default;
  // Over go with the medal under "sp_reward" and the text under "text_rank".
  explicit UIRank(Host::GameObject& go);

  // Text, medal and colour of the rank row; none does nothing.
  void SetData(const Rank_Row* row);

  Host::Handle<Host::GameObject> m_go;
  Host::Handle<MedalsAnim> m_sp_reward;
  Host::Handle<Host::Text> m_text_rank;
};

}  // namespace Corvane
