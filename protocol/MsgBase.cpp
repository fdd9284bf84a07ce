/*
 * Encodes bodies into frames and handles the rarer paths of decoding and of the envelope's own
 * bodies. Encoding runs through SerializeToStream, which checks the text, and ends in
 * EncodeToStream, which writes head and body. The stream position doubles as state: 0 lets the
 * next Serialize encode, 8 marks a frame as encoded or checked. Decoding arrives here from the
 * header's inline path when a parse fails or a slot must be added or renewed.
 */
#include "protocol/MsgBase.h"

#include <string>

#include "framework/CorvaneException.h"
#include "framework/DebugHandler.h"
#include "protocol/MessageCommon.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

MsgBase::MsgBase() : m_SteamBuffer(SteamBuffer::DefaultCapacity) {}

MsgBase::~MsgBase() = default;

void MsgBase::ThrowNoBody(uint32_t id) {
  throw CorvaneException("Message " + std::to_string(id) + " has no body.");
}

std::vector<uint8_t> MsgBase::CreateMsgBaseBytes(MsgId id, const Record& body) {
  Handle msg = Create();
  msg->m_head.m_msgid = id.value;
  msg->SerializeToStream(body);
  const auto frame = msg->m_SteamBuffer.Bytes();
  return {frame.begin(), frame.end()};
}

std::vector<uint8_t> MsgBase::Serialize(MsgId id, std::shared_ptr<Record> body) {
  m_head.m_msgid = id.value;
  Serialize(std::move(body));
  const auto frame = m_SteamBuffer.Bytes();
  return {frame.begin(), frame.end()};
}

void MsgBase::Serialize(std::shared_ptr<Record> body) {
  if (!body || IsEncoded()) return;
  m_pooledBody.reset();
  m_ownSlot = nullptr;
  m_body = std::move(body);
  SerializeToStream(*m_body);
}

std::vector<uint8_t> MsgBase::Serialize() {
  const auto frame = SerializeView();
  return {frame.begin(), frame.end()};
}

void MsgBase::EncodeHeld() {
  if (const Record* body = MsgBody()) SerializeToStream(*body);
}

std::vector<uint8_t> MsgBase::GetStream() {
  const auto frame = GetStreamView();
  return {frame.begin(), frame.end()};
}

std::span<const uint8_t> MsgBase::GetStreamView() {
  // Position 0 alone does not mean empty, since this method rewinds: the length check lets a
  // second call return the same bytes without encoding again.
  if (!IsEncoded() && m_SteamBuffer.Length() == 0)
    if (const Record* body = MsgBody()) SerializeToStream(*body);
  m_SteamBuffer.SetPosition(0);
  return m_SteamBuffer.Bytes();
}

void MsgBase::SerializeToStream(const Record& body) {
  // Text the servers' runtime would read with replacement characters goes out
  // repaired, so a record we write always reads back (replays included).
  if (const std::type_info* cls = &typeid(body); cls != m_textFreeClass) [[unlikely]] {
    if (!MessageCommon::MayHoldText(body)) {
      // Only a class that can hold no text is remembered; records of other classes are scanned at
      // each encode.
      m_textFreeClass = cls;
    } else if (MessageCommon::HasInvalidUtf8(body)) {
      SerializeRepaired(body);
      return;
    }
  }
  EncodeToStream(body);
}

// The repair works on a copy, because the body is const here and its sender may still share it.
void MsgBase::SerializeRepaired(const Record& body) {
  const std::unique_ptr<Record> repaired(body.New());
  repaired->CopyFrom(body);
  MessageCommon::RepairUtf8(*repaired);
  EncodeToStream(*repaired);
}

inline void MsgBase::EncodeToStream(const Record& body) {
  // The size is known before anything is written, so head and body go into the one
  // stream in a single pass.
  const std::size_t size = body.ByteSizeLong();
  // Emptied before the size check, so an oversized body throws without leaving an earlier frame in
  // the stream.
  m_SteamBuffer.ResetStream();
  if (size > MsgHead::MaxBodyLength) [[unlikely]] ThrowOversized(m_head.m_msgid, size);
  m_head.m_lengh = static_cast<uint32_t>(size);
  std::span<uint8_t> frame = m_SteamBuffer.WriteInPlace(MsgHead::Length + size);
  // Relies on the sizes ByteSizeLong cached above, so the body must not change in between. A
  // 20-byte body gives a 28-byte frame with m_lengh 20.
  body.SerializeWithCachedSizesToArray(frame.data() + MsgHead::Length);
  // The head in place; the position stays just after it: encoded.
  m_head.WriteTo(frame.data());
  m_SteamBuffer.SetPosition(MsgHead::Length);
}

void MsgBase::ThrowOversized(uint32_t id, std::size_t size) {
  throw CorvaneException("Message " + std::to_string(id) + " body of " + std::to_string(size) +
                         " bytes exceeds the frame limit.");
}

bool MsgBase::Decode(const MessageType& type) { return DecodeHere(type); }

bool MsgBase::DecodeRefused(const MessageType& type) {
  const auto payload = Payload();
  if (MessageCommon::ParseRefused(*m_ownSlot->body, payload)) return true;
  DropMalformed(type, payload.size());
  return false;
}

void MsgBase::DropMalformed(const MessageType& type, std::size_t size) {
  DebugHandler::LogWarning("Dropped a malformed body of message " + std::to_string(m_head.m_msgid) +
                           " (" + type.Name() + ", " + std::to_string(size) + " bytes).");
  m_ownSlot->body->Clear();
  // With no current slot MsgBody returns null, so a later Deserialize parses the bytes again; the
  // slot keeps its cleared body for reuse.
  m_ownSlot = nullptr;
}

void MsgBase::ReleaseHeldBody() noexcept {
  m_body.reset();
  m_pooledBody.reset();
}

// Whoever kept the old body still owns it; only the slot's reference is replaced.
void MsgBase::RenewOwnSlot(OwnSlot& slot) { slot.body = std::shared_ptr<Record>(slot.type.New()); }

MsgBase::OwnSlot& MsgBase::AddOwnSlot(const MessageType& type) {
  OwnSlot& slot = m_ownBodies[m_ownNext];
  m_ownLast = &slot;
  // Slots fill in turn: after index 5 comes 0, so a seventh class replaces the first one added.
  m_ownNext = (m_ownNext + 1) % OwnClasses;
  slot.type = type;
  RenewOwnSlot(slot);
  m_ownSlot = &slot;
  return slot;
}

void MsgBase::ClearForReuse(GameMain::Msg::Command_Msg& body) {
  // The command is kept aside: clearing the message with it would free it. Own
  // bodies live on no arena, so the arena-free forms apply.
  GameMain::Msg::Command* cmd = body.unsafe_arena_release_m_cmd();
  body.Clear();
  if (cmd) cmd->Clear();
  else cmd = new GameMain::Msg::Command();
  body.unsafe_arena_set_allocated_m_cmd(cmd);
}

}  // namespace Corvane
