#include "ui/hud/UIHead.h"

#include "platform/host/ui/RectTransform.h"
#include "services/common/GameCommon.h"
#include "services/tables/Head_Table.h"

namespace Corvane {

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

}  // namespace Corvane
