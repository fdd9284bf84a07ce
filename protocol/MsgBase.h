#pragma once
// The pooled message envelope: head, byte stream and body of one frame. Senders
// create one and hand it to a transport; transports make one per received frame,
// check it and pass it to the main thread, where it is fired by id and recycled.
//
// Ownership: an envelope is held in a MsgBase::Handle and goes back to
// MessagePool when the handle lets go. Bodies come in three kinds:
// - a caller's record, which lives on for whoever keeps a reference;
// - a pooled body handed over with CreateMsgBase_NoAlloc, which the envelope owns
//   and returns to the pool when it is recycled;
// - a body of the envelope's own, one per class, which a sender fills in place
//   (CreateMsgBase_InPlace) or a received frame is decoded into. It stays with the
//   envelope, in the pool, for the envelope's next message of that class, unless
//   somebody keeps it (Deserialize<T>()): a kept body is never reused, the envelope
//   makes another.
// A listener reads the body lent by Body<T>() during its call, or keeps it with
// Deserialize<T>().
#include <google/protobuf/message.h>

#include <cstddef>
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

namespace GameMain::Msg {
class Command_Msg;
}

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
  // Inline: every cycle makes one, and from the pool's thread cache that is a few
  // loads and stores.
  [[gnu::always_inline]] static Handle Create() {
    MessagePool& pool = MessagePool::Instance();
    MsgBase* msg = pool.Take<MsgBase>();
    msg->m_SteamBuffer.ResetStream();
    return Handle(msg, MessagePool::Recycler{&pool});
  }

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

  // An envelope with the id set, carrying a body of class T of its own, to be
  // filled in place before the envelope is handed on: it is encoded later, like
  // CreateMsgBase_NoAlloc's, text check included. One fetch from the pool instead
  // of one per object. The body is cleared: every field at its default, except
  // that a command message's command is present (and cleared), as every sent one
  // carries one, so filling it allocates nothing. The body belongs to the envelope:
  // the reference is valid while the caller holds the handle, and the body goes
  // back to the pool with the envelope.
  template <class T>
  struct WithBody {
    Handle msg;
    T& body;
  };
  template <class T>
  static WithBody<T> CreateMsgBase_InPlace(MsgId id) {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    Handle msg = Create();
    msg->m_head.m_msgid = id.value;
    T& body = msg->OwnBody<T>();
    return {std::move(msg), body};
  }

  // The frame bytes of the body under the id; the envelope used goes back to the pool.
  static std::vector<uint8_t> CreateMsgBaseBytes(MsgId id, const Record& body);

  // Sets the id, then encodes the body when nothing is encoded yet; returns a copy
  // of the stream (empty for a null body on a fresh envelope).
  std::vector<uint8_t> Serialize(MsgId id, std::shared_ptr<Record> body);
  // Encodes the held body when nothing is encoded yet; returns a copy of the frame.
  std::vector<uint8_t> Serialize();
  // The same without copying: the frame stays valid until the envelope changes.
  std::span<const uint8_t> SerializeView() {
    if (!IsEncoded()) [[likely]] EncodeHeld();
    return m_SteamBuffer.Bytes();
  }

  // The whole frame from position 0; a held body not yet encoded is encoded first
  // rather than sent as an empty frame. The position goes back to 0, so a later
  // Serialize encodes again from scratch.
  std::vector<uint8_t> GetStream();
  std::span<const uint8_t> GetStreamView();
  void ResetStream() { m_SteamBuffer.ResetStream(); }

  // Loads one received frame and checks it: true when it holds at least the head,
  // stays within MsgHead::MaxFrameLength, and the length field plus 8 equals the
  // byte count. Shorter or oversized input leaves stream and head untouched.
  // Inline: every received frame comes this way.
  bool CheckMsgHead(std::span<const uint8_t> bytes) {
    if (bytes.size() < MsgHead::Length || bytes.size() > MsgHead::MaxFrameLength) return false;
    ReleaseBody();  // a body belongs to the bytes it came from
    m_SteamBuffer.ResetStream();
    m_SteamBuffer.Write(bytes);
    // The head straight from the bytes, as MsgHead reads it: little-endian id, then
    // length; the stream's position ends just after it.
    m_head.ReadFrom(bytes.data());
    m_SteamBuffer.SetPosition(MsgHead::Length);
    return static_cast<uint64_t>(m_head.m_lengh) + MsgHead::Length == bytes.size();
  }

  // The body as a T, decoded from the bytes after the head on first use. Every
  // caller of one envelope gets the same body; another class than the one held, or
  // a malformed body (logged), gives null. Invalid UTF-8 in a string is not
  // malformed: it reads as U+FFFD. The result may be kept past the envelope's life,
  // except a pooled body's (CreateMsgBase_NoAlloc), valid while the envelope holds it.
  template <class T>
  std::shared_ptr<T> Deserialize() {
    T* body = Body<T>();
    if (!body) return nullptr;
    if (m_body) return std::shared_ptr<T>(m_body, body);
    if (m_ownSlot) return std::shared_ptr<T>(m_ownSlot->body, body);
    return std::shared_ptr<T>(std::shared_ptr<T>(), body);
  }
  // The same body, lent: valid while the envelope holds it, that is until the
  // envelope is recycled, loads another frame or takes another body. For a listener
  // that reads the body during its call; one that keeps it takes Deserialize<T>().
  template <class T>
  T* Body() {
    static_assert(std::is_base_of_v<Record, T>, "bodies are protocol records");
    if constexpr (std::is_same_v<T, Record>) {
      return MsgBody();
    } else {
      // An own body is the only body held when it is there, and of its slot's
      // class, known without asking the record.
      if (m_ownSlot) [[likely]] return OwnAs<T>();
      Record* held = MsgBody();
      if (!held) [[unlikely]] {
        if (!Decode(MessageType::Of<T>())) return nullptr;
        if (m_ownSlot) [[likely]] return OwnAs<T>();
        held = MsgBody();
      }
      return typeid(*held) == typeid(T) ? static_cast<T*>(held) : nullptr;  // exactly this class
    }
  }
  // Decodes the body as the type when none is held yet. False for no type or a
  // malformed body (logged; no body is held, so a later call tries again).
  // Inline up to the parse: every received frame comes this way.
  bool Deserialize(const MessageType& type) {
    if (MsgBody()) return true;
    return DecodeHere(type);
  }

  Record* MsgBody() const noexcept {
    if (m_body) return m_body.get();
    if (m_pooledBody) return m_pooledBody.get();
    return m_ownSlot ? m_ownSlot->body.get() : nullptr;
  }
  // The stream's position is past the head once the frame is encoded or checked.
  bool IsEncoded() const noexcept { return m_SteamBuffer.Position() != 0; }

  Corvane::MsgHead& MsgHead() noexcept { return m_head; }
  const Corvane::MsgHead& MsgHead() const noexcept { return m_head; }
  SteamBuffer& Stream() noexcept { return m_SteamBuffer; }
  const SteamBuffer& Stream() const noexcept { return m_SteamBuffer; }

  // Drops the body reference (returning a pooled body to the pool) and returns the
  // envelope to MessagePool. Only for an envelope held by raw ownership; a Handle
  // does this itself.
  [[gnu::always_inline]] void Recycle() override {
    ReleaseBody();
    MessagePool::Instance().RecycleAs(this);
  }

 private:
  static void RequireBody(uint32_t id, const Record* body) {
    if (!body) [[unlikely]] ThrowNoBody(id);
  }
  [[noreturn]] static void ThrowNoBody(uint32_t id);
  void Serialize(std::shared_ptr<Record> body);
  void SerializeToStream(const Record& body);
  // Encodes the held body, if any, into the empty stream.
  void EncodeHeld();
  [[gnu::noinline]] void SerializeRepaired(const Record& body);
  [[gnu::always_inline]] void EncodeToStream(const Record& body);
  [[noreturn]] static void ThrowOversized(uint32_t id, std::size_t size);
  // Logs and clears a body that did not parse; the envelope then holds none.
  [[gnu::noinline, gnu::cold]] void DropMalformed(const MessageType& type, std::size_t size);
  // Small, as every recycle inlines it: the rarer bodies are let go out of line.
  void ReleaseBody() noexcept {
    if (m_body || m_pooledBody) [[unlikely]] ReleaseHeldBody();
    m_ownSlot = nullptr;
  }
  [[gnu::noinline]] void ReleaseHeldBody() noexcept;
  // Deserialize with no body held: the type's own body, parsed from the bytes.
  [[gnu::always_inline]] bool DecodeHere(const MessageType& type) {
    if (!type) return false;
    Record& body = *TakeOwnSlot(type).body;  // parsing clears it first
    const auto payload = Payload();
    // Nearly every body parses at once; the lenient second reading is out of line.
    if (body.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) [[likely]] return true;
    return DecodeRefused(type);
  }
  // The same out of line, for a listener's first Body<T>().
  bool Decode(const MessageType& type);
  // Decode's second reading after the runtime refused the bytes, out of line.
  [[gnu::noinline]] bool DecodeRefused(const MessageType& type);
  // The bytes after the head, whatever the stream's position.
  std::span<const uint8_t> Payload() const noexcept {
    const auto frame = m_SteamBuffer.Bytes();
    return frame.size() > MsgHead::Length ? frame.subspan(MsgHead::Length)
                                          : std::span<const uint8_t>();
  }
  template <class T>
  T* OwnAs() noexcept {
    if (m_ownSlot->type != MessageType::Of<T>()) return nullptr;
    return static_cast<T*>(m_ownSlot->body.get());
  }

  // The bodies of this envelope's own, one per class, for the few classes it is
  // used for; the least recently added gives way to a further class.
  struct OwnSlot {
    MessageType type;
    std::shared_ptr<Record> body;  // held by this envelope alone unless somebody kept it
  };
  // This envelope's body of the class, made the body it carries; it holds the
  // values of its last use.
  OwnSlot& TakeOwnSlot(const MessageType& type) {
    // Most envelopes carry one class again and again: the last one is tried first.
    OwnSlot* found = m_ownLast;
    if (found->type != type) [[unlikely]] {
      found = FindOwnSlot(type);
      if (!found) return AddOwnSlot(type);
    }
    if (found->body.use_count() != 1) [[unlikely]] RenewOwnSlot(*found);  // kept: not ours to reuse
    m_ownSlot = found;
    return *found;
  }
  OwnSlot* FindOwnSlot(const MessageType& type) noexcept {
    for (OwnSlot& slot : m_ownBodies) {
      if (slot.type == type) {
        m_ownLast = &slot;
        return &slot;
      }
    }
    return nullptr;
  }
  void RenewOwnSlot(OwnSlot& slot);
  OwnSlot& AddOwnSlot(const MessageType& type);
  // The same, cleared, as a T.
  template <class T>
  T& OwnBody() {
    T& body = static_cast<T&>(*TakeOwnSlot(MessageType::Of<T>()).body);
    ClearForReuse(body);
    return body;
  }
  template <class T>
  static void ClearForReuse(T& body) {
    body.Clear();
  }
  static void ClearForReuse(GameMain::Msg::Command_Msg& body);

  SteamBuffer m_SteamBuffer;
  Corvane::MsgHead m_head;
  std::shared_ptr<Record> m_body;
  MessagePool::Handle<Record> m_pooledBody;
  // Own bodies are reused, so steady sending and receiving do not allocate.
  static constexpr std::size_t OwnClasses = 6;
  OwnSlot m_ownBodies[OwnClasses];
  std::size_t m_ownNext = 0;
  OwnSlot* m_ownLast = m_ownBodies;  // the one taken last
  // The one of them this message carries, or null; when set, no other body is held.
  OwnSlot* m_ownSlot = nullptr;
  // The class of the last body encoded here that can hold no text: its records skip
  // the text check. An envelope is reused for the same few classes.
  const std::type_info* m_textFreeClass = nullptr;
};

}  // namespace Corvane
