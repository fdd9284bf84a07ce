/*
 * Fills one player's head from the match record, skipping the name or medal when its part was not
 * found. The medal is looked up at any depth under the object, the name only at its fixed path.
 */
#include "ui/hud/UIInGame_Head.h"

#include "services/common/GameCommon.h"
#include "services/tables/Rank_Table.h"

namespace Corvane {

UIInGame_Head::UIInGame_Head(Host::GameObject& go) : m_go(&go), m_UIHead(go) {
  m_MedalsAnim = FindInChildren<MedalsAnim>(go);
  m_Text_Name = ComAt<Host::Text>(go, "text_name");
}

void UIInGame_Head::SetData(const GamePlayerData& data) {
  m_UIHead.SetBorder(data.m_border());
  m_UIHead.SetHeadIcon(data.m_icon());
  if (Host::Text* name = m_Text_Name.Get()) name->SetText(data.name());
  MedalsAnim* medal = m_MedalsAnim.Get();
  if (medal == nullptr) return;
  // A rank without a row leaves the medal as it is.
  const Rank_Row* rank = GameCommon::Instance().GetRankRowByStar(data.m_rank());
  if (rank == nullptr) return;
  // The skeleton is set up first, since the idle animation plays on it.
  medal->InitSkl(rank->pic);
  medal->DaijiAnim();
}

}  // namespace Corvane
