#pragma once
// A ring of Size-byte blocks that only grows: when the writer would run into the
// reader from behind a block is inserted, so unread bytes are never overwritten.
// The socket reads and writes straight into blocks through the two operators.
//
// One producer and one consumer; the owner keeps their operations from
// interleaving (the TCP peer runs each ring under one of its locks).
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "net/IByteBlockBuffer.h"
#include "net/ReadOperator.h"
#include "net/WriteOperator.h"

namespace Corvane {

class ByteBlockBuffer : public IByteBlockBuffer {
 public:
  static constexpr int32_t DefaultSize = 4096;

  explicit ByteBlockBuffer(int32_t size = DefaultSize);
  ByteBlockBuffer(const ByteBlockBuffer&) = delete;
  ByteBlockBuffer& operator=(const ByteBlockBuffer&) = delete;

  int32_t Size() const override { return m_Size; }
  int32_t Count() const override { return m_Count; }
  // Bytes written and not yet read.
  std::size_t Length();
  BlockList& LinkedList() override { return m_LinkedList; }
  ReadOperator& Reader() override { return m_Reader; }
  WriteOperator& Writer() override { return m_Writer; }

  bool IsReaderAndWriterInSameNode() override;
  // Removes and returns every waiting byte; empty when nothing waits.
  std::vector<uint8_t> ReadAllBytes() override;
  // The same, appended to out (no array of its own).
  void ReadAllBytes(std::vector<uint8_t>& out);
  void WriteAllBytes(std::span<const uint8_t> bytes) override;
  // A new zeroed block, counted; InsertBlockAfter links one into the ring.
  Block CreateBlock() override;
  // Inserts a fresh block right after node and returns it.
  BlockList::iterator InsertBlockAfter(BlockList::iterator node);
  // The block after node, the first after the last.
  BlockList::iterator Next(BlockList::iterator node);

  std::recursive_mutex& Locker() noexcept { return m_Locker; }

 private:
  int32_t m_Size;
  int32_t m_Count = 1;
  BlockList m_LinkedList;
  ReadOperator m_Reader;
  WriteOperator m_Writer;
  std::recursive_mutex m_Locker;
};

}  // namespace Corvane
