#pragma once
// A cursor in a block ring: the block it is in and its offset there.
#include <cstdint>
#include <mutex>

#include "net/IByteBlockBuffer.h"

namespace Corvane {

class ByteBlockBuffer;

class ByteBlockOperator {
 public:
  using Node = IByteBlockBuffer::BlockList::iterator;

  explicit ByteBlockOperator(ByteBlockBuffer& buffer);
  ByteBlockOperator(const ByteBlockOperator&) = delete;
  ByteBlockOperator& operator=(const ByteBlockOperator&) = delete;
  virtual ~ByteBlockOperator() = default;

  Corvane::ByteBlockBuffer& Buffer() noexcept { return m_ByteBlockBuffer; }
  Node GetNode() const noexcept { return m_Node; }
  void SetNode(Node node) noexcept { m_Node = node; }
  int32_t Position() const noexcept { return m_Position; }
  void Position(int32_t position) noexcept { m_Position = position; }
  // The block's bytes from the position on.
  uint8_t* Data() noexcept { return m_Node->data() + m_Position; }

 protected:
  // The block after node, the first after the last.
  Node NextNode(Node node);

  std::recursive_mutex m_Locker;
  Corvane::ByteBlockBuffer& m_ByteBlockBuffer;
  Node m_Node;
  int32_t m_Position = 0;
};

}  // namespace Corvane
