/*
 * Looks up the medal and the text once, then fills them from a rank row. A part that was not found
 * stays empty and is skipped.
 */
#include "ui/hud/UIRank.h"

#include "services/common/GameCommon.h"
#include "services/tables/Rank_Table.h"

namespace Corvane {

UIRank::UIRank(Host::GameObject& go) : m_go(&go) {
  // The component may sit on "sp_reward" itself or anywhere below it.
  if (Host::Transform* reward = go.GetTransform().Find("sp_reward"))
    m_sp_reward = FindInChildren<MedalsAnim>(reward->GetGameObject());
  if (Host::Transform* rank = go.GetTransform().Find("text_rank"))
    m_text_rank = FindInChildren<Host::Text>(rank->GetGameObject());
}

void UIRank::SetData(const Rank_Row* row) {
  if (row == nullptr) return;
  if (Host::Text* text = m_text_rank.Get()) {
    // A row without text clears the label, so no earlier rank's text remains.
    text->SetText(row->text.value_or(""));
    text->SetColor(GameCommon::Instance().GetColorByRank(row));
  }
  if (MedalsAnim* medal = m_sp_reward.Get()) {
    medal->InitSkl(row->pic);
    medal->DaijiAnim();
  }
}

}  // namespace Corvane
