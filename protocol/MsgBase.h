#pragma once
// The pooled message envelope: head, byte stream and body of one frame. Senders
// create one and hand it to a transport; transports make one per received frame,
// check it and pass it to the main thread, where it is fired by id and recycled.
//
// Ownership: an envelope is held in a MsgBase::Handle and goes back to
// MessagePool when the handle lets go. Bodies come in two kinds:
// - shared bodies (a caller's record, or one this envelope decoded), which live on
//   for whoever keeps a reference and are never pooled behind anybody's back;
// - a pooled body handed over with CreateMsgBase_NoAlloc, which the envelope owns
//   and returns to the pool when it is recycled.
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "protocol/IM_Recycle.h"
#include "protocol/MessagePool.h"
#include "protocol/MessageType.h"
#include "protocol/MsgHead.h"
#include "protocol/NetMsgEnum.h"
#include "protocol/SteamBuffer.h"

namespace Corvane {

// A message id given either as a NetMsgEnum member or as its unsigned value.
struct MsgId {
  constexpr MsgId(uint32_t id) noexcept : value(id) {}  // NOLINT: both forms are ids
  constexpr MsgId(NetMsgEnum id) noexcept : value(ToId(id)) {}  // NOLINT
  uint32_t value;
};

class MsgBase final : public IM_Recycle {
 public:
  using Record = google::protobuf::Message;
  using Handle = MessagePool::Handle<MsgBase>;

  MsgBase();
  ~MsgBase() override;
  MsgBase(const MsgBase&) = delete;
  MsgBase& operator=(const MsgBase&) = delete;

  // An envelope from the pool with an empty stream and no body. The head keeps the
  // id and length of its last use until they are set again.
  static Handle Create();

  // Sets the id and encodes the frame at once on the caller's thread; the envelope
  // keeps a reference to the body. A null body is refused (CorvaneException).
  template <class T>
  static Handle CreateMsgBase(MsgId id, std::shared_ptr<T> body) {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    RequireBody(id.value, body.get());
    Handle msg = Create();
    msg->m_head.m_msgid = id.value;
    msg->Serialize(std::shared_ptr<Record>(std::move(body)));
    return msg;
  }
  template <class T>
    requires std::is_base_of_v<Record, std::remove_cvref_t<T>>
  static Handle CreateMsgBase(MsgId id, T&& body) {
    return CreateMsgBase(id, std::make_shared<std::remove_cvref_t<T>>(std::forward<T>(body)));
  }

  // Sets the id and takes the body without encoding: the sending worker encodes it
  // (Serialize without arguments). A pooled body is owned by the envelope from now
  // on and goes back to the pool with it; the caller must not touch it again.
  template <class T>
  static Handle CreateMsgBase_NoAlloc(MsgId id, MessagePool::Handle<T> body) {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    RequireBody(id.value, body.get());
    Handle msg = Create();
    msg->m_head.m_msgid = id.value;
    msg->m_pooledBody = MessagePool::Handle<Record>(std::move(body));
    return msg;
  }
  template <class T>
  static Handle CreateMsgBase_NoAlloc(MsgId id, std::shared_ptr<T> body) {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    RequireBody(id.value, body.get());
    Handle msg = Create();
    msg->m_head.m_msgid = id.value;
    msg->m_body = std::move(body);
    return msg;
  }

  // The frame bytes of the body under the id; the envelope used goes back to the pool.
  static std::vector<uint8_t> CreateMsgBaseBytes(MsgId id, const Record& body);

  // Sets the id, then encodes the body when nothing is encoded yet; returns a copy
  // of the stream (empty for a null body on a fresh envelope).
  std::vector<uint8_t> Serialize(MsgId id, std::shared_ptr<Record> body);
  // Encodes the held body when nothing is encoded yet; returns a copy of the frame.
  std::vector<uint8_t> Serialize();
  // The same without copying: the frame stays valid until the envelope changes.
  std::span<const uint8_t> SerializeView();

  // The whole frame from position 0; a held body not yet encoded is encoded first
  // rather than sent as an empty frame. The position goes back to 0, so a later
  // Serialize encodes again from scratch.
  std::vector<uint8_t> GetStream();
  std::span<const uint8_t> GetStreamView();
  void ResetStream() { m_SteamBuffer.ResetStream(); }

  // Loads one received frame and checks it: true when it holds at least the head,
  // stays within MsgHead::MaxFrameLength, and the length field plus 8 equals the
  // byte count. Shorter or oversized input leaves stream and head untouched.
  bool CheckMsgHead(std::span<const uint8_t> bytes);

  // The body as a T, decoded from the bytes after the head on first use. Every
  // caller of one envelope gets the same body; another class than the one held, or
  // a malformed body (logged), gives null. Invalid UTF-8 in a string is not
  // malformed: it reads as U+FFFD. The result may be kept past the envelope's life.
  template <class T>
  std::shared_ptr<T> Deserialize() {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    T* body = nullptr;
    if constexpr (std::is_same_v<T, Record>) {
      body = MsgBody();
    } else {
      if (!MsgBody() && !Deserialize(MessageType::Of<T>())) return nullptr;
      Record* held = MsgBody();
      if (typeid(*held) == typeid(T)) body = static_cast<T*>(held);  // exactly this class
    }
    if (!body) return nullptr;
    // A pooled sending-side body is not shared: the pointer is valid while the
    // envelope holds it.
    return m_body ? std::shared_ptr<T>(m_body, body) : std::shared_ptr<T>(std::shared_ptr<T>(), body);
  }
  // Decodes the body as the type when none is held yet. False for no type or a
  // malformed body (logged; no body is held, so a later call tries again).
  bool Deserialize(const MessageType& type);

  Record* MsgBody() const noexcept { return m_body ? m_body.get() : m_pooledBody.get(); }
  // The stream's position is past the head once the frame is encoded or checked.
  bool IsEncoded() const noexcept { return m_SteamBuffer.Position() != 0; }

  Corvane::MsgHead& MsgHead() noexcept { return m_head; }
  const Corvane::MsgHead& MsgHead() const noexcept { return m_head; }
  SteamBuffer& Stream() noexcept { return m_SteamBuffer; }
  const SteamBuffer& Stream() const noexcept { return m_SteamBuffer; }

  // Drops the body reference (returning a pooled body to the pool) and returns the
  // envelope to MessagePool. Only for an envelope held by raw ownership; a Handle
  // does this itself.
  void Recycle() override;

 private:
  static void RequireBody(uint32_t id, const Record* body) {
    if (!body) [[unlikely]] ThrowNoBody(id);
  }
  [[noreturn]] static void ThrowNoBody(uint32_t id);
  void Serialize(std::shared_ptr<Record> body);
  void SerializeToStream(const Record& body);
  void ReleaseBody() noexcept {
    if (m_body) [[unlikely]] ReleaseSharedBody();
    m_bodyDecoded = false;
    m_pooledBody.reset();
  }
  void ReleaseSharedBody() noexcept;

  SteamBuffer m_SteamBuffer;
  Corvane::MsgHead m_head;
  std::shared_ptr<Record> m_body;
  MessagePool::Handle<Record> m_pooledBody;
  // A body this envelope decoded and nobody kept: cleared and reused for the next
  // decode of the same class, so steady receiving does not allocate.
  std::shared_ptr<Record> m_spare;
  // The class of the last body encoded here that can hold no text: its records skip
  // the text check. An envelope is reused for the same few classes.
  const std::type_info* m_textFreeClass = nullptr;
  bool m_bodyDecoded = false;
};

}  // namespace Corvane
