#pragma once
// A growable ring of fixed-size byte blocks with one reader and one writer.
#include <cstdint>
#include <list>
#include <span>
#include <vector>

namespace Corvane {

class ReadOperator;
class WriteOperator;

class IByteBlockBuffer {
 public:
  using Block = std::vector<uint8_t>;
  using BlockList = std::list<Block>;

  virtual ~IByteBlockBuffer() = default;

  virtual int32_t Size() const = 0;
  virtual int32_t Count() const = 0;
  virtual BlockList& LinkedList() = 0;
  virtual ReadOperator& Reader() = 0;
  virtual WriteOperator& Writer() = 0;
  virtual bool IsReaderAndWriterInSameNode() = 0;
  virtual std::vector<uint8_t> ReadAllBytes() = 0;
  virtual void WriteAllBytes(std::span<const uint8_t> bytes) = 0;
  virtual Block CreateBlock() = 0;
};

}  // namespace Corvane
