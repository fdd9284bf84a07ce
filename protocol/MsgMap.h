#pragma once
// The ids whose bodies the KCP receive side decodes on its own worker thread, so
// the frame answers and pings reach the main thread ready to read. Filled on the
// main thread before the worker starts and only read afterwards.
#include <cstdint>
#include <unordered_map>

#include "framework/TInstance.h"
#include "protocol/MessageType.h"
#include "protocol/NetMsgEnum.h"

namespace Corvane {

class MsgMap : public TInstance<MsgMap> {
 public:
  MsgMap() = default;
  virtual ~MsgMap() = default;

  // Empties the table, then registers 502 GetNextFrame_Res and 100 Ping_Msg.
  virtual bool init();

  template <class T>
  void Add(NetMsgEnum id) {
    Add(ToId(id), MessageType::Of<T>());
  }
  // A duplicate id raises std::invalid_argument and leaves the table unchanged.
  virtual void Add(uint32_t id, MessageType type);

  // The registered type, or an empty one.
  MessageType GetMsgType(uint32_t id) const;

  static bool IsEqual(uint32_t id, NetMsgEnum value) { return id == ToId(value); }

  const std::unordered_map<uint32_t, MessageType>& Dict() const noexcept { return m_Dict; }
  bool IsInit() const noexcept { return m_init; }

 private:
  bool m_init = false;
  std::unordered_map<uint32_t, MessageType> m_Dict;
};

}  // namespace Corvane
