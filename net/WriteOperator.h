#pragma once
// The producing cursor of a block ring. It may always fill its block to the end:
// it never enters the reader's block from behind, a block is inserted instead.
#include "net/ByteBlockOperator.h"

namespace Corvane {

class WriteOperator : public ByteBlockOperator {
 public:
  using ByteBlockOperator::ByteBlockOperator;

  int32_t GetHowManyCountCanWriteInThisBlock();
  // Commits length bytes written at the position. A move past the block raises its
  // error and leaves the writer where it was.
  void MovePosition(int32_t length);
  void WriterNodeMove();

 private:
  friend class ByteBlockBuffer;
  void Move(int32_t length);  // MovePosition without the operator's lock
  void NodeMove();
};

}  // namespace Corvane
