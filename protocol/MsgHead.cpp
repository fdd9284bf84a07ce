/*
 * Moves the head through a stream at its current position, id before length in both directions.
 */
#include "protocol/MsgHead.h"

#include "protocol/SteamBuffer.h"

namespace Corvane {

bool MsgHead::SerializeByStream(SteamBuffer& stream) const {
  stream.WriteUInt32(m_msgid);
  stream.WriteUInt32(m_lengh);
  return true;
}

bool MsgHead::SerializeByStreamPos(SteamBuffer& stream, std::size_t position) const {
  stream.SetPosition(position);
  return SerializeByStream(stream);
}

bool MsgHead::DeserializeByStream(SteamBuffer& stream) {
  // Checked once for both fields, so with 7 bytes left neither member changes.
  if (stream.Length() - stream.Position() < Length) return false;
  stream.ReadUInt32(m_msgid);
  stream.ReadUInt32(m_lengh);
  return true;
}

}  // namespace Corvane
