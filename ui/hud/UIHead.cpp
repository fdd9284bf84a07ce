#include "ui/hud/UIHead.h"

#include "services/common/GameCommon.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Rank_Table.h"

namespace Corvane {

void MedalsAnim::DaijiAnim() {
  if (Host::SkeletonGraphic* g = SklAnim()) g->SetTimeScale(1.0f);
  PlayOnce(0, Str_Daiji, true);
}

void MedalsAnim::ShouqiAnim() { PlayOnce(0, Str_Shouqi, false); }

void MedalsAnim::TanchuAnim_Prepare() {
  if (!PlayOnce(0, Str_Tanchu, false)) return;
  Host::SkeletonGraphic* g = SklAnim();
  g->Advance(0.0f);
  g->SetTimeScale(0.0f);
}

void MedalsAnim::TanchuAnim_Continue() {
  if (Host::SkeletonGraphic* g = SklAnim()) g->SetTimeScale(1.0f);
}

UIHead::UIHead(Host::GameObject& go) : m_go(&go) {
  m_img_bk = ComAt<Host::Image>(go, "img_bk");
  m_img_icon = ComAt<Host::Image>(go, "img_icon");
  m_img_border = ComAt<Host::Image>(go, "img_border");
}

void UIHead::SetSprite(Host::Image* image, int headId) {
  if (image == nullptr) return;
  std::shared_ptr<Host::Sprite> sprite = GameCommon::Instance().GetHeadSprite(headId);
  // Without a sprite the image keeps what it shows and its size: resizing it to
  // an empty rectangle would make the head vanish.
  if (!sprite) return;
  image->SetSprite(sprite);
  if (auto* rect = image->GetGameObject().GetComponent<Host::RectTransform>())
    rect->SetSizeDelta({sprite->rect.width, sprite->rect.height});
}

void UIHead::SetHeadIcon(int headId) { SetSprite(m_img_icon.Get(), headId); }
void UIHead::SetBorder(int headId) { SetSprite(m_img_border.Get(), headId); }

void UIHead::SetByHeadRow(const Head_Row* row) {
  if (row == nullptr) return;
  if (row->headtype == 1)
    SetHeadIcon(row->id);
  else
    SetBorder(row->id);
}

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
  medal->InitSkl(rank->pic);
  medal->DaijiAnim();
}

UIRank::UIRank(Host::GameObject& go) : m_go(&go) {
  if (Host::Transform* reward = go.GetTransform().Find("sp_reward"))
    m_sp_reward = FindInChildren<MedalsAnim>(reward->GetGameObject());
  if (Host::Transform* rank = go.GetTransform().Find("text_rank"))
    m_text_rank = FindInChildren<Host::Text>(rank->GetGameObject());
}

void UIRank::SetData(const Rank_Row* row) {
  if (row == nullptr) return;
  if (Host::Text* text = m_text_rank.Get()) {
    text->SetText(row->text.value_or(""));
    text->SetColor(GameCommon::Instance().GetColorByRank(row));
  }
  if (MedalsAnim* medal = m_sp_reward.Get()) {
    medal->InitSkl(row->pic);
    medal->DaijiAnim();
  }
}

}  // namespace Corvane
