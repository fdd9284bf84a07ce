#pragma once
// The ids whose bodies the KCP receive side decodes on its own worker thread, so
// the frame answers and pings reach the main thread ready to read. Every KCP
// manager runs init when it starts, possibly while another manager's worker is
// looking ids up, so the table is locked: readers share it, and init swaps in a
// complete new table at once, so a lookup never sees it half built. Each thread
// remembers its last answers together with the table's version, so steady lookups
// take no lock.
#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <unordered_map>

#include "framework/TInstance.h"
#include "protocol/MessageType.h"
#include "protocol/NetMsgEnum.h"

namespace Corvane {

// One remembered answer of a thread's look-ups.
struct MsgMapAnswer {
  uint64_t version = 0;  // no map has version 0
  uint32_t id = 0;
  MessageType type;
};

class MsgMap : public TInstance<MsgMap> {
 public:
  using Table = std::unordered_map<uint32_t, MessageType>;

  MsgMap() : m_Version(NextVersion()) {}
  virtual ~MsgMap() = default;

  // Replaces the table by exactly 502 GetNextFrame_Res and 100 Ping_Msg.
  virtual bool init();

  template <class T>
  void Add(NetMsgEnum id) {
    Add(ToId(id), MessageType::Of<T>());
  }
  // A duplicate id raises std::invalid_argument and leaves the table unchanged.
  virtual void Add(uint32_t id, MessageType type);

  // The registered type, or an empty one. A receive worker asks for the same two or
  // three ids all the time: its last answers are tried inline.
  MessageType GetMsgType(uint32_t id) const {
    const Answer& answer = t_Answers[id & 7];
    if (answer.version == m_Version.load(std::memory_order_acquire) && answer.id == id) [[likely]]
      return answer.type;
    return LookUp(id);
  }

  static bool IsEqual(uint32_t id, NetMsgEnum value) { return id == ToId(value); }

  // A copy of the table as it is now.
  Table Dict() const;
  bool IsInit() const;

 private:
  using Answer = MsgMapAnswer;
  static inline thread_local Answer t_Answers[8];
  MessageType LookUp(uint32_t id) const;

  static void AddTo(Table& table, uint32_t id, MessageType type);
  // Versions are unique across every map of the process, so a thread's remembered
  // answer can only match the table it was read from.
  static uint64_t NextVersion() noexcept;

  mutable std::shared_mutex m_Lock;
  // Changed, under the lock, with every change of the table.
  std::atomic<uint64_t> m_Version;
  bool m_init = false;
  Table m_Dict;
};

}  // namespace Corvane
