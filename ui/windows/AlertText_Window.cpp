/*
 * Prepares the ring of text items once and then writes each accepted message into the next one.
 * The two overloads that take a text id look the row up in the text table and hand a finished
 * string to the string overload, which alone checks the time and moves the index. A missing table
 * or row ends the call before that, so it uses up neither the wait nor an item.
 */
#include "ui/windows/AlertText_Window.h"

#include "platform/host/engine/Engine.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

void AlertText_Window::Text_Item::SetText(const std::string& text) {
  if (Host::Animator* a = m_ator.Get()) a->SetTrigger("appear");
  Host::Text* t = m_text_des.Get();
  if (t == nullptr) return;
  t->SetText(text);
  // Fits the background to the text just set, so it must follow SetText: a text 180 wide gets a
  // background of 200 by 50.
  if (Host::RectTransform* r = m_rtf_img.Get()) r->SetSizeDelta({t->PreferredWidth() + 20.0f, 50.0f});
}

AlertText_Window::Text_Item AlertText_Window::MakeItem(Host::GameObject& go) {
  Text_Item item;
  item.m_go_text = &go;
  item.m_ator = go.GetComponent<Host::Animator>();
  Host::Transform* text = go.GetTransform().Find("text_des");
  Host::Transform* bk = go.GetTransform().Find("img_bk");
  if (text == nullptr || text->GetGameObject().GetComponent<Host::Text>() == nullptr) Fail("go_text/text_des", "is missing");
  if (bk == nullptr || bk->GetGameObject().GetComponent<Host::Image>() == nullptr) Fail("go_text/img_bk", "is missing");
  item.m_text_des = text->GetGameObject().GetComponent<Host::Text>();
  item.m_img_bk = bk->GetGameObject().GetComponent<Host::Image>();
  item.m_rtf_img = bk->GetGameObject().GetComponent<Host::RectTransform>();
  return item;
}

void AlertText_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  Host::GameObject& tmpl = RequireChild("go_text");
  m_go_text = &tmpl;
  m_Ls_Text.clear();
  // The template itself is item 0, so the ring has an item even when the number of copies is 0.
  m_Ls_Text.push_back(MakeItem(tmpl));
  for (int i = 0; i < m_nub_text; ++i)
    m_Ls_Text.push_back(MakeItem(SceneObjectUtility::CreateSceneObject(tmpl, &GetGameObject())));
  m_index_text = 0;
}

void AlertText_Window::AlertAct(const std::string& message) {
  const double now = Host::Engine::Current().GetTime().TimeSinceStart();
  // A dropped message leaves the stored time alone: after one shown at 10.0, one at 10.4 is
  // dropped and one at 10.5 shows.
  if (now - m_Last_Active < FWaitTime) return;
  m_Last_Active = now;
  if (m_Ls_Text.empty()) return;
  m_Ls_Text[static_cast<size_t>(m_index_text)].SetText(message);
  // With the default 4 copies the ring holds 5 items, so index 4 wraps to 0 and the sixth message
  // reuses the first item.
  m_index_text = (m_index_text + 1) % static_cast<int>(m_Ls_Text.size());
}

void AlertText_Window::AlertAct(int textId) {
  auto table = Text_Table();
  const Text_Row* row = table ? table->GetRowById(textId) : nullptr;
  if (row == nullptr) return;
  AlertAct(row->text.value_or(""));
}

void AlertText_Window::AlertCodeAct(int textId, int code) {
  auto table = Text_Table();
  const Text_Row* row = table ? table->GetRowById(textId) : nullptr;
  if (row == nullptr) return;
  AlertAct(row->text.value_or("") + std::to_string(code));
}

}  // namespace Corvane
