// How the received byte stream is cut into payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ByteArray.h"
#include "net/TcpPeer.h"

namespace Corvane {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Frame(const Bytes& payload) {
  const auto n = static_cast<uint32_t>(payload.size());
  Bytes out{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
            static_cast<uint8_t>(n >> 24)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Slice(const Bytes& b, std::size_t from, std::size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

struct ByteRuns {
  std::string name;
  std::vector<Bytes> reads;                     // what each socket read brought
  std::vector<std::vector<Bytes>> afterEach;    // payloads delivered after each read
  bool overLimit = false;                       // the last read breaks the limit
};

const Bytes A = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const Bytes B = {0xAA, 0xBB};
const Bytes FA = Frame(A);
const Bytes FB = Frame(B);

TEST(TcpFrames, ReceivedByteRunsBecomeWholePayloads) {
  const std::vector<ByteRuns> runs = {
      {"a frame split in three", {Slice(FA, 0, 2), Slice(FA, 2, 9), Slice(FA, 9, FA.size())}, {{}, {}, {A}}},
      {"two frames in one read", {Cat({FA, FB})}, {{A, B}}},
      {"a frame and the start of the next", {Cat({FA, Slice(FB, 0, 5)}), Slice(FB, 5, FB.size())}, {{A}, {B}}},
      {"a lone length prefix", {Slice(FA, 0, 4), Slice(FA, 4, FA.size())}, {{}, {A}}},
      {"an empty frame waits for the next byte", {Frame({}), Slice(FB, 0, 1), Slice(FB, 1, FB.size())},
       {{}, {{}}, {B}}},
      {"an over-limit prefix", {Cat({FA, Bytes{0x01, 0x00, 0x10, 0x00, 0x00}})}, {{A}}, true},
      {"a prefix of 2^31 or more", {Bytes{0x00, 0x00, 0x00, 0x80, 0x00}}, {{}}, true},
  };
  const std::size_t limit = 1024 * 1024;
  for (const ByteRuns& run : runs) {
    SCOPED_TRACE(run.name);
    ByteArray buffer;
    for (std::size_t i = 0; i < run.reads.size(); ++i) {
      buffer.Write(run.reads[i]);
      std::vector<Bytes> got;
      const bool ok = TcpPeer::Unpack(buffer, limit, [&](std::span<const uint8_t> p) { got.emplace_back(p.begin(), p.end()); });
      EXPECT_EQ(got, run.afterEach[i]) << "after read " << i;
      const bool last = i + 1 == run.reads.size();
      EXPECT_EQ(ok, !(last && run.overLimit)) << "after read " << i;
    }
  }
}

TEST(TcpFrames, TheLimitIsConfigurable) {
  ByteArray buffer;
  buffer.Write(Cat({FA, FB}));
  std::vector<Bytes> got;
  auto collect = [&](std::span<const uint8_t> p) { got.emplace_back(p.begin(), p.end()); };
  EXPECT_FALSE(TcpPeer::Unpack(buffer, 9, collect));
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(TcpPeer::Unpack(buffer, 10, collect));
  EXPECT_EQ(got, (std::vector<Bytes>{A, B}));
}

}  // namespace
}  // namespace Corvane
