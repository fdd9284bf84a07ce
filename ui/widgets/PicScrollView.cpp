/*
 * Connects the position controller to the cells: Awake subscribes to its position, and each change
 * moves the cells through UpdateMove. New data sets the controller's count before the contents are
 * refreshed, and UpdateSelection checks its index against that count. The cells find their parts
 * on first use and keep them in handles, so an empty handle leads to a new lookup.
 */
#include "ui/widgets/PicScrollView.h"

#include <cmath>

#include "ui/hud/UIHead.h"

namespace Corvane {

Host::ScrollPositionController* PicScrollView::ScrollPositionController() {
  if (!m_ScrollPositionController) m_ScrollPositionController = GetGameObject().GetComponent<Host::ScrollPositionController>();
  return m_ScrollPositionController.Get();
}

void PicScrollView::Awake() {
  Host::ScrollPositionController* c = ScrollPositionController();
  if (c == nullptr) return;
  // The callback holds a handle, so a position that arrives after the view is gone does nothing.
  Host::Handle<PicScrollView> self(this);
  c->OnUpdatePosition([self](float position) {
    if (PicScrollView* v = self.Get()) v->UpdateMove(position);
  });
}

void PicScrollView::UpdateData(std::vector<std::any> data) {
  cellData = std::move(data);
  if (Host::ScrollPositionController* c = ScrollPositionController()) c->SetDataCount(static_cast<int>(cellData.size()));
  UpdateContents();
}

void PicScrollView::UpdateSelection(int index) {
  Host::ScrollPositionController* c = ScrollPositionController();
  if (c == nullptr || index < 0 || index >= c->DataCount()) return;
  c->ScrollTo(index, Scroll_Seconds);
  UpdateContents();
}

void SelectMode_Cell::UpdatePosition(float position) {
  if (Host::Animation* a = Animation())
    if (Host::AnimationClipState* s = (*a)[Clip]) {
      // At speed 0 the clip stays at the point set below instead of running on.
      s->speed = 0.0f;
      s->normalizedTime = position;
      a->Play(Clip);
    }
  // Position 0.5 gives 10, 0.25 gives 8 because the 2.5 is cut to 2, and 0 or 1 gives 5.
  const int order = 10 - static_cast<int>(std::fabs(5.0f - 10.0f * position));
  // Far outside the view the order turns negative, and an unsigned cast would make it huge, so it
  // stops at 0.
  GetTransform().SetSiblingIndex(static_cast<size_t>(order > 0 ? order : 0));
}

Host::Image* SelectMode_Cell::Img_Icon() {
  if (!m_Img_Icon) m_Img_Icon = ComAt<Host::Image>(GetGameObject(), "img_icon");
  return m_Img_Icon.Get();
}
Host::Image* SelectMode_Cell::Img_Name() {
  if (!m_Img_Name) m_Img_Name = ComAt<Host::Image>(GetGameObject(), "img_name");
  return m_Img_Name.Get();
}
Host::Image* SelectMode_Cell::Img_JiaoDai() {
  if (!m_Img_JiaoDai) m_Img_JiaoDai = ComAt<Host::Image>(GetGameObject(), "img_jidaodai");
  return m_Img_JiaoDai.Get();
}
Host::Button* SelectMode_Cell::Bt_Bk() {
  if (!m_Bt_Bk) m_Bt_Bk = ComAt<Host::Button>(GetGameObject(), "bt_bk");
  return m_Bt_Bk.Get();
}
Host::Animation* SelectMode_Cell::Animation() {
  if (!m_Animation) m_Animation = GetGameObject().GetComponent<Host::Animation>();
  return m_Animation.Get();
}
// Only the direct parent is searched, so the cell must sit right under the object with the scroll
// view.
SelectMode_ScrollView* SelectMode_Cell::ScrollView() {
  if (!m_SelectMode_ScrollView)
    if (Host::Transform* parent = GetTransform().Parent())
      m_SelectMode_ScrollView = parent->GetGameObject().GetComponent<SelectMode_ScrollView>();
  return m_SelectMode_ScrollView.Get();
}

SelectMode_Cell* SelectMode_ScrollView::Get_Cell(int index) {
  if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
  // The cast gives null for an empty handle or a cell of another type.
  return dynamic_cast<SelectMode_Cell*>(cells[static_cast<size_t>(index)].Get());
}

}  // namespace Corvane
