/*
 * Moves the reading position through a ring of blocks, never past the writer when both are in the
 * same block. The public methods take the operator's lock and Move does the checked step.
 */
#include "net/ReadOperator.h"

#include <stdexcept>

#include "net/ByteBlockBuffer.h"

namespace Corvane {

int32_t ReadOperator::GetHowManyCountCanReadInThisBlock() {
  std::lock_guard lock(m_Locker);
  WriteOperator& writer = m_ByteBlockBuffer.Writer();
  if (writer.GetNode() == m_Node) return writer.Position() - m_Position;
  // With the writer in another block, the rest of this one is readable: at position 100 of 1024,
  // that is 924 bytes.
  return m_ByteBlockBuffer.Size() - m_Position;
}

void ReadOperator::MovePosition(int32_t length) {
  std::lock_guard lock(m_Locker);
  Move(length);
}

void ReadOperator::Move(int32_t length) {
  const int32_t size = m_ByteBlockBuffer.Size();
  // Comparing with the space left avoids overflow in m_Position + length.
  if (length < 0 || length > size - m_Position) throw std::runtime_error("Reader position error");
  const int32_t next = m_Position + length;
  WriteOperator& writer = m_ByteBlockBuffer.Writer();
  if (writer.GetNode() == m_Node && next > writer.Position())
    throw std::runtime_error("When in same node, Reader's position must not large than Writer's postion");
  m_Position = next;
  // A used-up block is left at once, so the position stays below size after a move.
  if (m_Position == size) {
    m_Position = 0;
    m_Node = NextNode(m_Node);
  }
}

void ReadOperator::ReaderNodeMove() {
  std::lock_guard lock(m_Locker);
  m_Node = NextNode(m_Node);
}

}  // namespace Corvane
