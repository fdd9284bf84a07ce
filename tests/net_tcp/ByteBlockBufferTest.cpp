/*
 * Checks two byte containers: a ring of fixed-size blocks with separate reader and writer cursors,
 * and a plain queue of bytes. Most ring tests write a known sequence, take it out in bulk or by
 * moving the reader by hand, and compare the bytes, the block count or the cursor positions. The
 * cases centre on block edges, where a cursor passes into the next block. The queue tests cover
 * refused reads, bytes put back in front, and long runs of uneven writes and reads.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

#include "net/ByteArray.h"
#include "net/ByteBlockBuffer.h"

namespace Corvane {
namespace {

// Values count up from start and wrap after 255, so Sequence(3, 254) gives 254, 255, 0.
std::vector<uint8_t> Sequence(std::size_t n, uint8_t start = 0) {
  std::vector<uint8_t> v(n);
  std::iota(v.begin(), v.end(), start);
  return v;
}

TEST(ByteBlockBuffer, AFullBlockMovesTheWriterIntoAnInsertedBlock) {
  ByteBlockBuffer ring(4096);
  ring.WriteAllBytes(Sequence(4096));
  // Exactly 4096 bytes already make a second block: the writer leaves a block as soon as it is
  // full, not at the next write.
  EXPECT_EQ(ring.Count(), 2);
  EXPECT_FALSE(ring.IsReaderAndWriterInSameNode());
  EXPECT_EQ(ring.Reader().GetHowManyCountCanReadInThisBlock(), 4096);

  EXPECT_EQ(ring.ReadAllBytes(), Sequence(4096));
  EXPECT_TRUE(ring.IsReaderAndWriterInSameNode());
  EXPECT_EQ(ring.Reader().Position(), 0);
  EXPECT_TRUE(ring.ReadAllBytes().empty());
}

TEST(ByteBlockBuffer, BytesComeBackInOrderAcrossThreeBlocks) {
  ByteBlockBuffer ring(4096);
  const auto data = Sequence(10000, 7);
  ring.WriteAllBytes(data);
  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(ring.ReadAllBytes(), data);
  // Two full blocks take 8192 of the 10000 bytes, which leaves the writer at 1808 in the third.
  // Reading does not move it back.
  EXPECT_EQ(ring.Writer().Position(), 10000 - 2 * 4096);
}

TEST(ByteBlockBuffer, TheWriterReusesFreedBlocksWhenItWraps) {
  ByteBlockBuffer ring(16);
  for (int round = 0; round < 50; ++round) {
    // 20 bytes do not fit one 16-byte block, so each round crosses an edge. The start value
    // changes with the round, so bytes left over from the round before would show up as a
    // mismatch.
    const auto data = Sequence(20, static_cast<uint8_t>(round));
    ring.WriteAllBytes(data);
    ASSERT_EQ(ring.ReadAllBytes(), data) << "round " << round;
  }
  // Reading keeps up, so two blocks take turns (plus the one made while both
  // cursors shared the first block).
  EXPECT_LE(ring.Count(), 3);
}

TEST(ByteBlockBuffer, DirectSocketStyleUseDrainsOneBlockAtATime) {
  ByteBlockBuffer ring(8);
  const auto data = Sequence(21);
  ring.WriteAllBytes(data);
  std::vector<uint8_t> out;
  while (int32_t n = ring.Reader().GetHowManyCountCanReadInThisBlock()) {
    const int32_t take = std::min(n, 3);  // a socket that takes 3 bytes at a time
    // Copy before moving: MovePosition can take the reader into the next block, and Data() would
    // then point elsewhere. The 21 bytes lie as 8 + 8 + 5 and are taken as 3, 3, 2, then 3, 3, 2,
    // then 3, 2.
    out.insert(out.end(), ring.Reader().Data(), ring.Reader().Data() + take);
    ring.Reader().MovePosition(take);
  }
  EXPECT_EQ(out, data);
}

TEST(ByteBlockBuffer, OperatorsRefuseToMovePastTheDataAndStayPut) {
  ByteBlockBuffer ring(16);
  ring.WriteAllBytes(Sequence(5));
  try {
    ring.Reader().MovePosition(6);
    FAIL() << "reader moved past the writer";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "When in same node, Reader's position must not large than Writer's postion");
  }
  EXPECT_EQ(ring.Reader().Position(), 0);

  try {
    // 5 + 12 = 17 is one past the 16-byte block.
    ring.Writer().MovePosition(12);
    FAIL() << "writer moved past its block";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Writer position error");
  }
  EXPECT_EQ(ring.Writer().Position(), 5);

  ring.WriteAllBytes(Sequence(20));  // reader's block is now behind the writer
  // The 25 waiting bytes lie as 16 + 9, so the reader's limit is now the end of its own block
  // instead of the writer, and 17 is one too many. The full read after it shows that the refused
  // move lost nothing.
  EXPECT_THROW(ring.Reader().MovePosition(17), std::runtime_error);
  EXPECT_EQ(ring.ReadAllBytes().size(), 25u);
}

TEST(ByteBlockBuffer, LengthCountsTheWaitingBytesAcrossBlocksAndWraps) {
  struct Case {
    const char* name;
    std::size_t written, read;  // through the operators, 3 bytes per read
    std::size_t length;
  };
  const Case cases[] = {
      {"empty", 0, 0, 0},         {"inside one block", 5, 0, 5},   {"one full block", 16, 0, 16},
      {"over three blocks", 40, 0, 40}, {"partly read", 40, 9, 31}, {"read to the writer", 20, 20, 0},
  };
  for (const Case& c : cases) {
    ByteBlockBuffer ring(16);
    for (int round = 0; round < 3; ++round) {  // later rounds reuse the blocks freed before
      ring.WriteAllBytes(Sequence(c.written));
      for (std::size_t done = 0; done < c.read;) {
        // A move may not cross the block's end, so 20 bytes from a fresh ring go as 3, 3, 3, 3, 3,
        // 1, then 3, 1. A case must not read more than it writes, or take would become 0 and done
        // would stop growing.
        const auto take = std::min<std::size_t>({3, c.read - done,
                                                 static_cast<std::size_t>(ring.Reader().GetHowManyCountCanReadInThisBlock())});
        ring.Reader().MovePosition(static_cast<int32_t>(take));
        done += take;
      }
      EXPECT_EQ(ring.Length(), c.length) << c.name << ", round " << round;
      ring.ReadAllBytes();
      EXPECT_EQ(ring.Length(), 0u) << c.name;
    }
  }
}

TEST(ByteArray, ReadTakesFromTheFrontAndRefusesShortReads) {
  ByteArray bytes;
  bytes.Write(std::vector<uint8_t>{1, 2, 3});
  try {
    bytes.Read(4);
    FAIL() << "read more than held";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "length error: don't have so many bytes to read");
  }
  EXPECT_EQ(bytes.Length(), 3u);
  bytes.Write(std::vector<uint8_t>{4});
  // Getting all four bytes shows that the refused read consumed none of them.
  EXPECT_EQ(bytes.Read(4), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(bytes.Length(), 0u);
}

TEST(ByteArray, APrefixPutBackReadsAgainFirst) {
  ByteArray bytes;
  bytes.Write(std::vector<uint8_t>{9, 8, 7, 6, 5});
  const auto prefix = bytes.Read(2);
  bytes.Insert(0, prefix);
  EXPECT_EQ(bytes.Read(5), (std::vector<uint8_t>{9, 8, 7, 6, 5}));

  bytes.Write(std::vector<uint8_t>{1, 2});
  // The index counts from the first unread byte: five bytes were read before, yet 1 means between
  // the 1 and the 2.
  bytes.Insert(1, std::vector<uint8_t>{0});
  EXPECT_EQ(bytes.Read(3), (std::vector<uint8_t>{1, 0, 2}));
}

TEST(ByteArray, ManySmallReadsKeepTheRightBytes) {
  ByteArray bytes;
  std::vector<uint8_t> in, out;
  for (int i = 0; i < 3000; ++i) {
    const auto chunk = Sequence(7, static_cast<uint8_t>(i));
    in.insert(in.end(), chunk.begin(), chunk.end());
    bytes.Write(chunk);
    // Each round leaves 2 of its 7 bytes behind, so the backlog grows to 6000 bytes and most reads
    // return bytes written in earlier rounds.
    const auto got = bytes.Read(5);
    out.insert(out.end(), got.begin(), got.end());
  }
  const auto rest = bytes.Read(bytes.Length());
  out.insert(out.end(), rest.begin(), rest.end());
  EXPECT_EQ(out, in);
}

}  // namespace
}  // namespace Corvane
