/*
 * Starts a cursor on the ring's first block and leaves the step to the next block to the ring.
 */
#include "net/ByteBlockOperator.h"

#include "net/ByteBlockBuffer.h"

namespace Corvane {

ByteBlockOperator::ByteBlockOperator(Corvane::ByteBlockBuffer& buffer)
    : m_ByteBlockBuffer(buffer), m_Node(buffer.LinkedList().begin()) {}

ByteBlockOperator::Node ByteBlockOperator::NextNode(Node node) {
  return m_ByteBlockBuffer.Next(node);
}

}  // namespace Corvane
