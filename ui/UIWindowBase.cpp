/*
 * Gives windows their canvas setup, message subscriptions, part lookup, text access and short
 * animations. OnInitUI has to run before the canvas-based methods have any effect, since it fills
 * the handles they read. A subscription is held twice, in the window's map and in the link's pool,
 * and OnDestoryUI uses the map to take it out of the pool again. Network, text and sound requests
 * go through the manager singletons at the time of the call.
 */
#include "ui/UIWindowBase.h"

#include "framework/CorvaneException.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "ui/UIManagerComponent.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

void UIWindowBase::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIBase::OnInitUI(id, name);
  Host::Canvas* canvas = GetGameObject().GetComponent<Host::Canvas>();
  // The canvas must sit on the window object itself; one on a child is not looked for. Throwing
  // here makes the creation fail.
  if (canvas == nullptr) throw CorvaneException("window " + name + " has no canvas");
  m_Canvas = canvas;
  Host::RectTransform* rect = canvas->GetGameObject().GetComponent<Host::RectTransform>();
  if (rect == nullptr) rect = &canvas->GetGameObject().AddComponent<Host::RectTransform>();
  m_RectTransform = rect;
  m_UI_Type = uitype;
  // The type doubles as the first sort order: a window made with 305 draws at 305 until
  // SetSortOrder or SetUIType changes it.
  canvas->SetSortingOrder(uitype);
  m_Dict_Tcp_Evts.clear();
  m_Dict_Kcp_Evts.clear();
}

void UIWindowBase::Close() { UIManagerComponent::Instance()->CloseUIWindow(*this); }

void UIWindowBase::OnDestoryUI() {
  // A pool pointer stays null until the first listener is added on that link. Clearing the maps
  // afterwards makes a second run harmless, which matters because OnDestroy runs this again after
  // a normal destroy.
  if (m_TcpPool != nullptr)
    for (const auto& [id, listener] : m_Dict_Tcp_Evts) m_TcpPool->RemoveEvent(id, listener);
  if (m_KcpPool != nullptr)
    for (const auto& [id, listener] : m_Dict_Kcp_Evts) m_KcpPool->RemoveEvent(id, listener);
  m_Dict_Tcp_Evts.clear();
  m_Dict_Kcp_Evts.clear();
}

// A window whose object goes another way than DestroyUI (a scene change, a parent
// destroyed) must not stay in the links' pools either.
void UIWindowBase::OnDestroy() {
  // The qualified name calls this class's version directly, so a derived window's override is not
  // run a second time from here.
  UIWindowBase::OnDestoryUI();
  Tweens().Kill(*this);
}

void UIWindowBase::AddTcpEvent(uint32_t msgId, const MsgAction& listener) {
  // Checked before anything changes, so a refused listener leaves both map and pool as they were.
  // The two links have separate maps, so the same id may be used once on each.
  if (m_Dict_Tcp_Evts.count(msgId) != 0)
    throw CorvaneException(UIName() + ": already listens to lobby message " + std::to_string(msgId));
  // The link's manager must exist by now, and its pool must outlive this subscription, because
  // OnDestoryUI goes back through the stored pointer.
  m_TcpPool = &NetWorkManagerComponent::Instance()->TcpNetWorkManager()->EventMsgPool();
  m_Dict_Tcp_Evts.emplace(msgId, listener);
  m_TcpPool->AddEvent(msgId, listener);
}

void UIWindowBase::AddKcpEvent(uint32_t msgId, const MsgAction& listener) {
  if (m_Dict_Kcp_Evts.count(msgId) != 0)
    throw CorvaneException(UIName() + ": already listens to frame-server message " + std::to_string(msgId));
  m_KcpPool = &NetWorkManagerComponent::Instance()->KcpNetWorkManager()->EventMsgPool();
  m_Dict_Kcp_Evts.emplace(msgId, listener);
  m_KcpPool->AddEvent(msgId, listener);
}

// Changes type and draw order together, whereas the UI_Type setter changes only the number and
// SetSortOrder only the canvas.
void UIWindowBase::SetUIType(int32_t uitype) {
  m_UI_Type = uitype;
  SetSortOrder(uitype);
}

void UIWindowBase::SetSortOrder(int32_t order) {
  if (Host::Canvas* c = m_Canvas.Get()) c->SetSortingOrder(order);
}

int32_t UIWindowBase::SortingOrder() const {
  const Host::Canvas* c = m_Canvas.Get();
  // 0 stands for a missing canvas and is also the order of a GameUI window, so the value alone
  // cannot tell the two apart.
  return c != nullptr ? c->SortingOrder() : 0;
}

Host::CanvasGroup* UIWindowBase::CanvasGroup() {
  // Only a found group is kept. While there is none the lookup is repeated, so a group added later
  // is still picked up.
  if (!m_CanvasGroup)
    if (Host::Canvas* c = m_Canvas.Get()) m_CanvasGroup = c->GetGameObject().GetComponent<Host::CanvasGroup>();
  return m_CanvasGroup.Get();
}

std::shared_ptr<Corvane::Text_Table> UIWindowBase::Text_Table() const {
  Corvane::UIManager* ui = UIManagerComponent::Instance()->UIManager();
  return ui != nullptr ? ui->Text_Table() : nullptr;
}

std::string UIWindowBase::GetText(int textId) const {
  // The local shared pointer keeps the table, and with it the row, alive until the text has been
  // copied. A missing table, row or text gives an empty string.
  auto table = Text_Table();
  const Text_Row* row = table ? table->GetRowById(textId) : nullptr;
  return row != nullptr && row->text ? *row->text : std::string();
}

Host::GameObject* UIWindowBase::FindSceneObject(std::string_view path) const {
  Host::Transform* t = GetTransform().Find(path);
  return t != nullptr ? &t->GetGameObject() : nullptr;
}

Host::GameObject& UIWindowBase::RequireChild(std::string_view path) const {
  if (Host::GameObject* go = FindSceneObject(path)) return *go;
  Fail(path, "is missing");
}

void UIWindowBase::Fail(std::string_view path, std::string_view what) const {
  // With an object named Foo, a path of Bar and the text "is missing", the message reads: Foo:
  // part "Bar" is missing.
  throw CorvaneException(GetGameObject().Name() + ": part \"" + std::string(path) + "\" " + std::string(what));
}

Corvane::TcpPeer* UIWindowBase::TcpPeer() const {
  auto* tcp = NetWorkManagerComponent::Instance()->TcpNetWorkManager();
  return tcp != nullptr ? tcp->TcpPeer() : nullptr;
}

Corvane::KcpPeer* UIWindowBase::KcpPeer() const {
  auto* kcp = NetWorkManagerComponent::Instance()->KcpNetWorkManager();
  return kcp != nullptr ? kcp->KcpPeer() : nullptr;
}

bool UIWindowBase::LobbyLinkUp() const {
  const Corvane::TcpPeer* peer = TcpPeer();
  return peer != nullptr && peer->IsConnected();
}

void UIWindowBase::PlaySoundEft(int assetId) { UIManagerComponent::Instance()->PlaySound(assetId); }

// Also puts x and y back to 0, so an offset the window had is lost.
void UIWindowBase::SetZPos(float z) { GetTransform().SetLocalPosition({0.0f, 0.0f, z}); }

void UIWindowBase::MoveToAct(Host::GameObject& go, Host::Vector3 start, Host::Vector3 end) {
  go.GetTransform().SetLocalPosition(start);
  // Bound to the moved object, which goes with the window.
  Tweens().Move(go.GetTransform(), end, 0.3f).SetTarget(&go);
}

Host::Sequence& UIWindowBase::MoveToAct2(Host::GameObject& go, Host::Vector3 start, Host::Vector3 p1, Host::Vector3 p2,
                                         Host::Vector3 p3) {
  Host::Transform& t = go.GetTransform();
  t.SetLocalPosition(start);
  Host::Sequence& seq = Tweens().CreateSequence();
  auto first = Host::TweenManager::MakeLocalMove(t, p1, 0.15f);
  // The ease must be set before Append, which takes the tween over and leaves this pointer empty.
  // The three legs last 0.15, 0.1 and 0.1 seconds, 0.35 in all.
  first->SetEase(Host::Ease::InCubic);
  seq.Append(std::move(first));
  seq.Append(Host::TweenManager::MakeLocalMove(t, p2, 0.1f));
  seq.Append(Host::TweenManager::MakeLocalMove(t, p3, 0.1f));
  seq.SetTarget(&go);
  return seq;
}

Host::Sequence& UIWindowBase::MoveUpToDown(Host::GameObject& go, Host::Vector3 start, Host::Vector3 end) {
  // Overshoots on both sides before settling: with an end y of 100 the object passes 80, then 105,
  // then rests at 100.
  return MoveToAct2(go, start, end + Host::Vector3(0.0f, -20.0f, 0.0f), end + Host::Vector3(0.0f, 5.0f, 0.0f), end);
}

Host::Tween& UIWindowBase::AlphaAct(Host::CanvasGroup& group, float from, float to) {
  // Set before the tween is made, because the getter reads the group's current alpha. The lambdas
  // hold a bare pointer, so the group is also passed along for the tween to be tied to.
  group.SetAlpha(from);
  Host::CanvasGroup* g = &group;
  return Tweens().To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, 0.2f, &group);
}

}  // namespace Corvane
