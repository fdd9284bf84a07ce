#include "net/ByteBlockOperator.h"

#include "net/ByteBlockBuffer.h"

namespace Corvane {

ByteBlockOperator::ByteBlockOperator(Corvane::ByteBlockBuffer& buffer)
    : m_ByteBlockBuffer(buffer), m_Node(buffer.LinkedList().begin()) {}

ByteBlockOperator::Node ByteBlockOperator::NextNode(Node node) {
  auto& list = m_ByteBlockBuffer.LinkedList();
  ++node;
  return node == list.end() ? list.begin() : node;
}

}  // namespace Corvane
