#pragma once
// The consuming cursor of a block ring.
#include "net/ByteBlockOperator.h"

namespace Corvane {

class ReadOperator : public ByteBlockOperator {
 public:
  using ByteBlockOperator::ByteBlockOperator;

  // Waiting bytes that lie in the reader's block.
  int32_t GetHowManyCountCanReadInThisBlock();
  // Consumes length bytes of the reader's block. A move past the data raises its
  // error and leaves the reader where it was.
  void MovePosition(int32_t length);
  void ReaderNodeMove();

 private:
  friend class ByteBlockBuffer;
  // The same without the operator's lock, for the ring's own operations, which
  // already hold the ring's lock.
  void Move(int32_t length);
};

}  // namespace Corvane
