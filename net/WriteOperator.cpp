/*
 * Advances the write cursor through the block ring; the public moves take m_Locker, then run the
 * unlocked Move or NodeMove.
 */
#include "net/WriteOperator.h"

#include <stdexcept>

#include "net/ByteBlockBuffer.h"

namespace Corvane {

int32_t WriteOperator::GetHowManyCountCanWriteInThisBlock() {
  std::lock_guard lock(m_Locker);
  return m_ByteBlockBuffer.Size() - m_Position;
}

void WriteOperator::MovePosition(int32_t length) {
  std::lock_guard lock(m_Locker);
  Move(length);
}

void WriteOperator::Move(int32_t length) {
  const int32_t size = m_ByteBlockBuffer.Size();
  // Subtracting keeps a huge length from overflowing a sum.
  if (length < 0 || length > size - m_Position) throw std::runtime_error("Writer position error");
  m_Position += length;
  // An exactly filled block is left at once: with size 10, position 7 plus 3 becomes 0.
  if (m_Position == size) {
    m_Position = 0;
    NodeMove();
  }
}

void WriteOperator::WriterNodeMove() {
  std::lock_guard lock(m_Locker);
  NodeMove();
}

void WriteOperator::NodeMove() {
  Node next = NextNode(m_Node);
  if (next != m_ByteBlockBuffer.Reader().GetNode()) {
    m_Node = next;
    return;
  }
  m_Node = m_ByteBlockBuffer.InsertBlockAfter(m_Node);
}

}  // namespace Corvane
