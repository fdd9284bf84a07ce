#pragma once
// The scheduler of pooled time, frame and frame-array triggers. Triggers fire in the
// order they were started; one started during a pass waits for the next pass; one
// that has finished is recycled, with what it carried, in the same pass.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/CorvaneException.h"
#include "framework/RootBehaviour.h"
#include "lockstep/FrameArrayTrigger.h"
#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "lockstep/TimeTrigger.h"
#include "lockstep/TriggerTables.h"

namespace Corvane {

template <class T>
class TimeTriggerRoot : public RootBehaviour<T> {
 public:
  TimeTriggerRoot(T* owner, std::size_t capacity) : RootBehaviour<T>(owner) {
    m_List_Trigger.reserve(capacity);
    m_List_NeedAdd.reserve(capacity);
    m_List_NeedDel.reserve(capacity);
  }
  TimeTriggerRoot(const TimeTriggerRoot&) = delete;
  TimeTriggerRoot& operator=(const TimeTriggerRoot&) = delete;

  // Triggers still held when the scheduler goes away return to the pool, with what
  // they carry: any a cut-short pass finished, the active ones, then those waiting.
  ~TimeTriggerRoot() override {
    RecycleAll(m_List_NeedDel);
    RecycleAll(m_List_Trigger);
    RecycleAll(m_List_NeedAdd);
  }

  // The start calls hand back an observer: the scheduler owns the trigger, and the
  // pointer is good until the trigger has fired and been recycled.
  TimeTrigger* StartTmTg(float seconds, TriggerAction act, Pooled<IM_Recycle> obj1 = nullptr,
                         Pooled<IM_Recycle> obj2 = nullptr) {
    return StartCounting<TimeTrigger>(seconds, std::move(act), std::move(obj1), std::move(obj2));
  }

  FrameTrigger* StartFmTg(int frames, TriggerAction act, Pooled<IM_Recycle> obj1 = nullptr,
                          Pooled<IM_Recycle> obj2 = nullptr) {
    return StartCounting<FrameTrigger>(frames, std::move(act), std::move(obj1), std::move(obj2));
  }

  // Plays frame-array row frameArrayId: each entry's game command is copied with the
  // sender id and fires into act on the entry's frame. A missing row, or an entry
  // naming a missing game command, throws before anything is taken from the pool.
  FrameArrayTrigger* StartFrameArrayTrigger(int frameArrayId, int senderId, const TriggerAction& act) {
    const FrameArray* row = FrameArray_Table().GetRowById(frameArrayId);
    if (row == nullptr) throw CorvaneException("Null FmArray");
    for (const auto& entry : row->Ls_GameCommand) {
      if (GameCommand_Table().GetRowById(entry.IGameCommand) == nullptr)
        throw CorvaneException("Null GameCommand " + std::to_string(entry.IGameCommand));
    }
    auto& pool = MessagePool::Instance();
    auto array = pool.Fetch<FrameArrayTrigger>();
    for (const auto& entry : row->Ls_GameCommand) {
      Pooled<GameCommand> copy = GameCommand_Table().GetRowById(entry.IGameCommand)->PooledCopy();
      copy->CommandSender = senderId;
      auto t = pool.Fetch<FrameTrigger>();
      t->Start(entry.ITriggerFrame, act, std::move(copy), nullptr);
      array->AddEntry(std::move(t));
    }
    array->Start();
    return Queue(std::move(array));
  }

  // One pass.
  void Update(float seconds) override {
    // What a pass cut short by a throwing action left behind goes first.
    RecycleFinished();
    m_List_Trigger.insert(m_List_Trigger.end(), std::make_move_iterator(m_List_NeedAdd.begin()),
                          std::make_move_iterator(m_List_NeedAdd.end()));
    m_List_NeedAdd.clear();
    // By index: actions only queue new triggers, into the add list.
    for (std::size_t i = 0; i < m_List_Trigger.size(); ++i) {
      Pooled<PooledTrigger>& t = m_List_Trigger[i];
      t->Update(seconds);
      if (!t->HasTrigger()) m_List_NeedDel.push_back(std::move(t));
    }
    RecycleFinished();
  }

  const Corvane::GameCommand_Table& GameCommand_Table() {
    FetchTables();
    if (m_GameCommand_Table == nullptr) throw CorvaneException("Null GameCommand_Table");
    return *m_GameCommand_Table;
  }
  const Corvane::FrameArray_Table& FrameArray_Table() {
    FetchTables();
    if (m_FrameArray_Table == nullptr) throw CorvaneException("Null FrameArray_Table");
    return *m_FrameArray_Table;
  }
  // Hands the scheduler its tables instead of the registered source's; the caller
  // keeps them alive.
  void SetTables(const Corvane::GameCommand_Table* commands, const Corvane::FrameArray_Table* arrays) {
    m_GameCommand_Table = std::shared_ptr<const Corvane::GameCommand_Table>(std::shared_ptr<void>(), commands);
    m_FrameArray_Table = std::shared_ptr<const Corvane::FrameArray_Table>(std::shared_ptr<void>(), arrays);
  }

  std::size_t ActiveCount() const { return m_List_Trigger.size(); }
  std::size_t PendingCount() const { return m_List_NeedAdd.size(); }

 private:
  void FetchTables() {
    if (m_GameCommand_Table != nullptr && m_FrameArray_Table != nullptr) return;
    const TriggerTables tables = TriggerTables::FromSource();
    if (m_GameCommand_Table == nullptr) m_GameCommand_Table = tables.GameCommands;
    if (m_FrameArray_Table == nullptr) m_FrameArray_Table = tables.FrameArrays;
  }

  template <class TTrigger, class TCount>
  TTrigger* StartCounting(TCount target, TriggerAction act, Pooled<IM_Recycle> obj1, Pooled<IM_Recycle> obj2) {
    auto t = MessagePool::Instance().Fetch<TTrigger>();
    t->Start(target, std::move(act), std::move(obj1), std::move(obj2));
    return Queue(std::move(t));
  }

  template <class TTrigger>
  TTrigger* Queue(Pooled<TTrigger> t) {
    TTrigger* observer = t.get();
    m_List_NeedAdd.push_back(std::move(t));
    return observer;
  }

  // Drops the places the finished triggers left in the active list, then recycles
  // them in the order they finished.
  void RecycleFinished() {
    if (m_List_NeedDel.empty()) return;
    std::erase(m_List_Trigger, nullptr);
    RecycleAll(m_List_NeedDel);
  }

  static void RecycleAll(std::vector<Pooled<PooledTrigger>>& list) {
    for (auto& t : list) t.reset();
    list.clear();
  }

  std::vector<Pooled<PooledTrigger>> m_List_Trigger;
  std::vector<Pooled<PooledTrigger>> m_List_NeedAdd;
  // Finished in the current pass; their places in the active list are empty until
  // the pass ends.
  std::vector<Pooled<PooledTrigger>> m_List_NeedDel;
  // Kept while the scheduler lives, even when the table manager reloads.
  std::shared_ptr<const Corvane::GameCommand_Table> m_GameCommand_Table;
  std::shared_ptr<const Corvane::FrameArray_Table> m_FrameArray_Table;
};

}  // namespace Corvane
