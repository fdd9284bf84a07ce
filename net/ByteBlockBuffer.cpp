/*
 * Keeps a byte stream in equal-sized blocks used as a ring, with a writer cursor filling them and
 * a reader cursor following. Both cursors work on the same block list under one lock, which is
 * taken again in nested calls such as InsertBlockAfter to CreateBlock and so must be recursive.
 */
#include "net/ByteBlockBuffer.h"

#include <algorithm>
#include <cstring>

namespace Corvane {

ByteBlockBuffer::ByteBlockBuffer(int32_t size)
    : m_Size(size), m_LinkedList(1, Block(static_cast<std::size_t>(size))), m_Reader(*this), m_Writer(*this) {}

// Wraps from the last block to the first, which is what turns the list into a ring.
IByteBlockBuffer::BlockList::iterator ByteBlockBuffer::Next(BlockList::iterator node) {
  return ++node == m_LinkedList.end() ? m_LinkedList.begin() : node;
}

bool ByteBlockBuffer::IsReaderAndWriterInSameNode() {
  std::lock_guard lock(m_Locker);
  return m_Reader.GetNode() == m_Writer.GetNode();
}

IByteBlockBuffer::Block ByteBlockBuffer::CreateBlock() {
  std::lock_guard lock(m_Locker);
  ++m_Count;
  return Block(static_cast<std::size_t>(m_Size));
}

IByteBlockBuffer::BlockList::iterator ByteBlockBuffer::InsertBlockAfter(BlockList::iterator node) {
  std::lock_guard lock(m_Locker);
  return m_LinkedList.insert(std::next(node), CreateBlock());
}

// The writer never enters the reader's block from behind, so the blocks from the
// reader's to the writer's hold exactly the waiting bytes.
std::size_t ByteBlockBuffer::Length() {
  std::lock_guard lock(m_Locker);
  std::size_t full = 0;
  for (auto it = m_Reader.GetNode(); it != m_Writer.GetNode(); it = Next(it)) full += static_cast<std::size_t>(m_Size);
  // With blocks of 8, a reader at 6 and a writer at 3 in the next block, this gives 8 + 3 - 6 = 5.
  // Adding first keeps the unsigned sum from passing below zero.
  return full + static_cast<std::size_t>(m_Writer.Position()) - static_cast<std::size_t>(m_Reader.Position());
}

std::vector<uint8_t> ByteBlockBuffer::ReadAllBytes() {
  std::vector<uint8_t> out;
  ReadAllBytes(out);
  return out;
}

// Appends to out and keeps what it already holds; with nothing waiting, out is unchanged.
void ByteBlockBuffer::ReadAllBytes(std::vector<uint8_t>& out) {
  std::lock_guard lock(m_Locker);
  auto readerNode = m_Reader.GetNode();
  auto writerNode = m_Writer.GetNode();
  const int32_t readerPos = m_Reader.Position();
  const int32_t writerPos = m_Writer.Position();
  if (readerNode == writerNode) {
    const int32_t length = writerPos - readerPos;
    if (length <= 0) return;
    out.insert(out.end(), readerNode->begin() + readerPos, readerNode->begin() + writerPos);
    m_Reader.Move(length);
    return;
  }
  // Copies the rest of the reader's block, the whole blocks between, then the start of the
  // writer's block. With blocks of 8, a reader at 6 and a writer at 3 two blocks on, that is 2 + 8
  // + 3 = 13 bytes.
  out.insert(out.end(), readerNode->begin() + readerPos, readerNode->end());
  for (auto it = Next(readerNode); it != writerNode; it = Next(it)) out.insert(out.end(), it->begin(), it->end());
  out.insert(out.end(), writerNode->begin(), writerNode->begin() + writerPos);
  // The bytes are already copied, so the reader jumps straight to the writer's block instead of
  // moving through those between.
  m_Reader.SetNode(writerNode);
  m_Reader.Position(0);
  m_Reader.Move(writerPos);
}

void ByteBlockBuffer::WriteAllBytes(std::span<const uint8_t> bytes) {
  std::lock_guard lock(m_Locker);
  std::size_t index = 0;
  while (index < bytes.size()) {
    // Each round fills at most the current block: with blocks of 8 and the writer at 6, 5 bytes go
    // as 2 and then 3. The loop relies on Move leaving a full block, since a room of 0 would never
    // advance index.
    const auto room = static_cast<std::size_t>(m_Size - m_Writer.Position());
    const std::size_t n = std::min(room, bytes.size() - index);
    std::memcpy(m_Writer.Data(), bytes.data() + index, n);
    m_Writer.Move(static_cast<int32_t>(n));
    index += n;
  }
}

}  // namespace Corvane
