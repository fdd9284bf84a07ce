#pragma once
// The scheduler of pooled time, frame and frame-array triggers. Triggers fire in the
// order they were started; one started during a pass waits for the next pass; one
// that has finished is recycled, with what it carried, in the same pass.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lockstep/FrameArrayTrigger.h"
#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "lockstep/LockstepTables.h"
#include "lockstep/TimeTrigger.h"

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

  // Triggers still queued when the scheduler goes away return to the pool.
  ~TimeTriggerRoot() override {
    for (auto* t : m_List_Trigger) t->Recycle();
    for (auto* t : m_List_NeedAdd) t->Recycle();
  }

  TimeTrigger* StartTmTg(float seconds, TriggerAction act, IM_Recycle* obj1 = nullptr,
                         IM_Recycle* obj2 = nullptr) {
    auto* t = MessagePool::Instance().Fetch<TimeTrigger>().release();
    t->Start(seconds, std::move(act), obj1, obj2);
    m_List_NeedAdd.push_back(t);
    return t;
  }

  FrameTrigger* StartFmTg(int frames, TriggerAction act, IM_Recycle* obj1 = nullptr,
                          IM_Recycle* obj2 = nullptr) {
    auto* t = MessagePool::Instance().Fetch<FrameTrigger>().release();
    t->Start(frames, std::move(act), obj1, obj2);
    m_List_NeedAdd.push_back(t);
    return t;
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
    auto* array = pool.Fetch<FrameArrayTrigger>().release();
    for (const auto& entry : row->Ls_GameCommand) {
      GameCommand* copy = GameCommand_Table().GetRowById(entry.IGameCommand)->Copy();
      copy->CommandSender = senderId;
      auto* t = pool.Fetch<FrameTrigger>().release();
      t->Start(entry.ITriggerFrame, act, copy, nullptr);
      array->ListFmTg().push_back(t);
    }
    array->Start();
    m_List_NeedAdd.push_back(array);
    return array;
  }

  // One pass.
  void Update(float seconds) override {
    m_List_Trigger.insert(m_List_Trigger.end(), m_List_NeedAdd.begin(), m_List_NeedAdd.end());
    m_List_NeedAdd.clear();
    m_List_NeedDel.clear();
    for (std::size_t i = 0; i < m_List_Trigger.size(); ++i) {
      PooledTrigger* t = m_List_Trigger[i];
      t->Update(seconds);
      if (!t->HasTrigger()) m_List_NeedDel.push_back(t);
    }
    if (m_List_NeedDel.empty()) return;
    std::erase_if(m_List_Trigger, [](PooledTrigger* t) { return !t->HasTrigger(); });
    for (auto* t : m_List_NeedDel) t->Recycle();
    m_List_NeedDel.clear();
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
    const LockstepTables tables = LockstepTables::FromSource();
    if (m_GameCommand_Table == nullptr) m_GameCommand_Table = tables.GameCommands;
    if (m_FrameArray_Table == nullptr) m_FrameArray_Table = tables.FrameArrays;
  }

  std::vector<PooledTrigger*> m_List_Trigger;
  std::vector<PooledTrigger*> m_List_NeedAdd;
  std::vector<PooledTrigger*> m_List_NeedDel;
  // Kept while the scheduler lives, even when the table manager reloads.
  std::shared_ptr<const Corvane::GameCommand_Table> m_GameCommand_Table;
  std::shared_ptr<const Corvane::FrameArray_Table> m_FrameArray_Table;
};

}  // namespace Corvane
