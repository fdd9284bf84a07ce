#pragma once
// Base of every native window: its layer type and canvas, the open, close and
// per-frame steps the UI manager drives, subscriptions to received messages of
// either link (dropped when the window is destroyed, kept while it is closed),
// texts by id, one-shot interface sounds, and small moves and fades. Tweens it
// starts are bound to it and killed when it is destroyed.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "net/NetWorkManagerBase.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/tween/Tween.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/RectTransform.h"
#include "services/tables/Text_Table.h"
#include "ui/UIBase.h"
#include "ui/UIType.h"

namespace Corvane {

class KcpPeer;
class TcpPeer;

class UIWindowBase : public UIBase {
 public:
  using MsgAction = NetWorkManagerBase::MsgAction;

  void OnDestoryUI() override;
  virtual void OnInitUI(uint32_t id, int32_t uitype, const std::string& name);
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnOpenUI() { SetActive(true); }
  virtual void OnCloseUI() { SetActive(false); }
  // Asks the UI manager to close this window (nothing when it is closed).
  virtual void Close();
  using UIBase::OnInitUI;

  // One listener per message id and link; a second for a held id throws before
  // anything is added.
  void AddTcpEvent(uint32_t msgId, const MsgAction& listener);
  void AddKcpEvent(uint32_t msgId, const MsgAction& listener);
  const std::map<uint32_t, MsgAction>& TcpEvents() const { return m_Dict_Tcp_Evts; }
  const std::map<uint32_t, MsgAction>& KcpEvents() const { return m_Dict_Kcp_Evts; }

  void SetUIType(int32_t uitype);
  void SetSortOrder(int32_t order);
  int32_t UI_Type() const { return m_UI_Type; }
  void UI_Type(int32_t uitype) { m_UI_Type = uitype; }
  int32_t SortingOrder() const;
  Host::Canvas* Canvas() const { return m_Canvas.Get(); }
  Host::CanvasGroup* CanvasGroup();
  Host::RectTransform* Rtf() const { return m_RectTransform.Get(); }

  // The text of the id, or empty when the table has no such row.
  std::string GetText(int textId) const;
  std::shared_ptr<Corvane::Text_Table> Text_Table() const;

  Host::GameObject* FindSceneObject(std::string_view path) const;
  template <class T>
  T* GetSceneObjectCom(std::string_view path) const {
    Host::GameObject* go = FindSceneObject(path);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }

  // The links' peers; none while a link has none.
  Corvane::TcpPeer* TcpPeer() const;
  Corvane::KcpPeer* KcpPeer() const;
  // The lobby link is connected.
  bool LobbyLinkUp() const;

  void PlaySoundEft(int assetId);
  void PlayAniu1_1_Sound() { PlaySoundEft(6300); }
  void PlayAniu1_2_Sound() { PlaySoundEft(6301); }
  void Play_Fanshu_Sound() { PlaySoundEft(6304); }
  void Play_Charu_Sound() { PlaySoundEft(6314); }

  void SetZPos(float z);
  void MoveToAct(Host::GameObject& go, Host::Vector3 start, Host::Vector3 end);
  Host::Sequence& MoveToAct2(Host::GameObject& go, Host::Vector3 start, Host::Vector3 p1, Host::Vector3 p2,
                             Host::Vector3 p3);
  Host::Sequence& MoveUpToDown(Host::GameObject& go, Host::Vector3 start, Host::Vector3 end);
  Host::Tween& AlphaAct(Host::CanvasGroup& group, float from, float to);

 protected:
  UIWindowBase() = default;
  // Kills what this window still has running, whoever destroys it.
  void OnDestroy() override;
  // The child at the path, or a failure naming window and path (a template that
  // lacks a part fails the window's init).
  Host::GameObject& RequireChild(std::string_view path) const;
  template <class T>
  T& RequireCom(std::string_view path) const {
    Host::GameObject& go = RequireChild(path);
    if (T* c = go.GetComponent<T>()) return *c;
    Fail(path, "lacks its component");
  }
  [[noreturn]] void Fail(std::string_view path, std::string_view what) const;

  // The pools the listeners went into, so that removing them needs no lookup.
  NetWorkManagerBase::MsgPool* m_TcpPool = nullptr;
  NetWorkManagerBase::MsgPool* m_KcpPool = nullptr;
  std::map<uint32_t, MsgAction> m_Dict_Tcp_Evts;
  std::map<uint32_t, MsgAction> m_Dict_Kcp_Evts;
  int32_t m_UI_Type = 0;
  Host::Handle<Host::Canvas> m_Canvas;
  Host::Handle<Host::CanvasGroup> m_CanvasGroup;
  Host::Handle<Host::RectTransform> m_RectTransform;
};

}  // namespace Corvane
