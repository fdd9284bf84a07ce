/*
 * Round-trips objects through the protobuf, JSON and XML helpers, and checks MD5 digests and
 * screen unit conversion. The format tests encode a known object, decode the result and compare,
 * then feed malformed input and expect the helper's own exception type. Sample types defined here
 * provide the conversion functions that the JSON and XML templates look up by argument type. The
 * converter test changes a shared density setting and sets it to 0 again when it finishes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ConsoleRecorder.h"
#include "framework/CorvaneException.h"
#include "framework/JsonUtils.h"
#include "framework/MD5Tool.h"
#include "framework/ProtoBufUtils_3.h"
#include "framework/Utility.h"
#include "framework/XmlUtils.h"
#include "tests/support/TempFolder.h"
#include "utils_test.pb.h"

using namespace Corvane;
using Testing::Bytes;
using Testing::TempFolder;
using Testing::WriteText;
using corvane::test::Sample;

namespace {
// Fills scalar, text, repeated, nested and 64-bit fields; 2^40 does not fit in 32 bits, so a
// narrowed field would show up as a difference.
Sample MakeSample() {
  Sample sample;
  sample.set_id(7);
  sample.set_name("seven");
  sample.add_scores(1);
  sample.add_scores(2);
  sample.mutable_inner()->set_value(3);
  sample.set_big(1ull << 40);
  return sample;
}
}  // namespace

TEST(ProtoBufUtils_3, StreamRoundTripWritesAtThePositionAndLeavesTheReadPositionAlone) {
  std::stringstream stream;
  // The eight bytes stand for data already in the stream. They move the write position to 8, and
  // the message must follow them without overwriting anything.
  stream.write("HEAD1234", 8);
  ProtoBufUtils_3::Serialize(MakeSample(), stream);
  const auto written = static_cast<size_t>(stream.tellp());
  EXPECT_EQ(written, 8 + MakeSample().ByteSizeLong());

  // A stringstream keeps separate read and write positions, so the reader has to be moved past the
  // header by hand.
  stream.seekg(8);
  auto decoded = ProtoBufUtils_3::Deserialize(Sample::descriptor(), stream);
  EXPECT_EQ(decoded->DebugString(), MakeSample().DebugString());
  EXPECT_EQ(stream.tellg(), 8);  // the same bytes can be decoded again
  // This overload fills a message the caller owns, while the one above creates a message from its
  // descriptor at run time.
  Sample again;
  ProtoBufUtils_3::Deserialize(again, stream);
  EXPECT_EQ(again.DebugString(), MakeSample().DebugString());
}

TEST(ProtoBufUtils_3, DefaultsWriteNothingAndAnEmptyRemainderDecodesToDefaults) {
  std::stringstream stream;
  ProtoBufUtils_3::Serialize(Sample(), stream);
  EXPECT_EQ(stream.str().size(), 0u);
  EXPECT_TRUE(ProtoBufUtils_3::Serialize(Sample()).empty());

  std::stringstream full("abc");
  // Reading starts at the end of the three bytes, so nothing is left to decode. That is a valid
  // empty message, not an error.
  full.seekg(3);
  auto decoded = ProtoBufUtils_3::Deserialize(Sample::descriptor(), full);
  EXPECT_EQ(decoded->ByteSizeLong(), 0u);
}

TEST(ProtoBufUtils_3, DecodingMergesIntoTheGivenMessage) {
  Sample target;
  target.set_id(1);
  target.add_scores(9);
  target.mutable_inner()->set_note("kept");
  std::stringstream stream;
  ProtoBufUtils_3::Serialize(MakeSample(), stream);
  // Protobuf merge rules apply: the scalar id is replaced, the two decoded scores are appended to
  // the existing one, and the nested message is merged field by field, so its note survives.
  // Callers who want a clean result must pass an empty message.
  ProtoBufUtils_3::Deserialize(target, stream);
  EXPECT_EQ(target.id(), 7);
  EXPECT_EQ(target.scores_size(), 3);
  EXPECT_EQ(target.inner().note(), "kept");
  EXPECT_EQ(target.inner().value(), 3);
}

TEST(ProtoBufUtils_3, ByteRangesAndArrays) {
  auto bytes = ProtoBufUtils_3::Serialize(MakeSample());
  // Filler bytes on both sides of the message show that the offset and the length are both
  // respected.
  std::vector<uint8_t> framed(4, 0xEE);
  framed.insert(framed.end(), bytes.begin(), bytes.end());
  framed.push_back(0xEE);
  auto ranged = ProtoBufUtils_3::Deserialize(Sample::descriptor(), framed, 4, static_cast<int>(bytes.size()));
  EXPECT_EQ(ranged->DebugString(), MakeSample().DebugString());
  EXPECT_EQ(ProtoBufUtils_3::Deserialize<Sample>(bytes).name(), "seven");
  // A range outside the array is a caller's mistake and is reported as out_of_range, apart from
  // the parse error used for bad content.
  EXPECT_THROW(ProtoBufUtils_3::Deserialize(Sample::descriptor(), framed, 4, 1000), std::out_of_range);
  EXPECT_THROW(ProtoBufUtils_3::Deserialize(Sample::descriptor(), framed, -1, 2), std::out_of_range);
}

TEST(ProtoBufUtils_3, MalformedBytesRaiseAParseError) {
  // A varint may take at most ten bytes. The value in the third case runs to eleven, so it must be
  // refused instead of read on.
  const std::vector<std::vector<uint8_t>> malformed = {
      {0x0A},              // field 1 as length-delimited, length missing
      {0x12, 0x05, 'a'},   // string longer than the bytes
      {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // varint too long
      {0x0C},              // end-group tag at the top level
      {0x00},              // field number 0
  };
  for (const auto& bytes : malformed) {
    EXPECT_THROW(ProtoBufUtils_3::Deserialize<Sample>(bytes), InvalidProtocolBufferException);
  }
}

namespace {
struct Settings {
  int width = 0;
  std::string language;
  bool sound = false;
  // The macro generates both conversions. Its reader requires every listed field to be present, so
  // a document without one of them fails to load.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Settings, width, language, sound)
};

struct GameConfigSample {
  std::string version;
  int port = 0;
};
void to_xml(pugi::xml_document& document, const GameConfigSample& config) {
  auto root = document.append_child("GameConfig");
  root.append_child("Version").text() = config.version.c_str();
  root.append_child("Port").text() = config.port;
}
// pugixml returns an empty node for a missing element, and reading it yields an empty text or 0.
// Absent settings therefore load as defaults without an error.
void from_xml(const pugi::xml_document& document, GameConfigSample& config) {
  auto root = document.child("GameConfig");
  config.version = root.child("Version").text().as_string();
  config.port = root.child("Port").text().as_int();
}
}  // namespace

struct Ordered {
  int b = 2;
  int a = 1;
};
// This overload exists for ordered_json, which keeps insertion order; the default json type sorts
// its keys.
void to_json(nlohmann::ordered_json& j, const Ordered& o) { j = {{"b", o.b}, {"a", o.a}}; }

TEST(JsonUtils, RoundTripsCompactText) {
  Settings settings{1920, "中文", true};
  // The keys come out alphabetically rather than in declaration order, and the Chinese text is
  // written as UTF-8 without escapes.
  EXPECT_EQ(JsonUtils::JsonSerialize_String(settings), R"({"language":"中文","sound":true,"width":1920})");
  EXPECT_EQ(JsonUtils::JsonSerialize_String<nlohmann::ordered_json>(Ordered{}), R"({"b":2,"a":1})");
  auto bytes = JsonUtils::JsonSerialize(settings);
  EXPECT_NE(bytes.front(), 0xEF);  // no byte-order mark
  auto back = JsonUtils::JsonDeserialize<Settings>(bytes);
  EXPECT_EQ(back.width, 1920);
  EXPECT_EQ(back.language, "中文");
  EXPECT_TRUE(back.sound);
  // A fractional number read into an integer field is truncated, so 2.9 becomes 2.
  EXPECT_EQ(JsonUtils::JsonDeserialize_String<Settings>(R"({"width":2.9,"language":"","sound":false})").width, 2);
}

TEST(JsonUtils, ReadingFailuresBecomeCorvaneExceptionsWithAFixedPrefix) {
  // The inputs cover broken syntax, wrong types, missing fields, invalid UTF-8 and numbers out of
  // range. Converting 3.8e19 straight to int would be undefined behaviour, so the reader must
  // check the range first.
  const char* inputs[] = {"{\"width\":", "", "[1,2]", "{\"width\":\"wide\",\"language\":\"x\",\"sound\":true}",
                          "{\"width\":1}", "\xff\xfe",
                          // a float far outside the integer field's range
                          "{\"width\":3.8e19,\"language\":\"x\",\"sound\":true}",
                          "{\"width\":1e400,\"language\":\"x\",\"sound\":true}"};
  for (const char* input : inputs) {
    try {
      JsonUtils::JsonDeserialize_String<Settings>(input);
      ADD_FAILURE() << "accepted " << input;
    } catch (const CorvaneException& e) {
      // Searching backwards from position 0 can match just at the start, so this tests for the
      // prefix. The rest of the message may vary.
      EXPECT_EQ(std::string(e.what()).rfind("JsonDeserialize type: ", 0), 0u) << e.what();
    }
  }
}

TEST(XmlUtils, RoundTripsAndRefusesMalformedDocuments) {
  GameConfigSample config{"1.0.3", 8080};
  // The typed variable lets the template deduce its type, which a bare nullptr would not.
  const GameConfigSample* none = nullptr;
  EXPECT_FALSE(XmlUtils::XmlSerialize(none).has_value());
  auto bytes = XmlUtils::XmlSerialize(config);
  auto back = XmlUtils::XmlDeserialize<GameConfigSample>(bytes);
  EXPECT_EQ(back.version, "1.0.3");
  EXPECT_EQ(back.port, 8080);

  // A leading UTF-8 byte-order mark must be skipped by the reader. Version is left out, which the
  // reader above tolerates.
  const std::string bom = "\xEF\xBB\xBF<GameConfig><Port>5</Port></GameConfig>";
  EXPECT_EQ(XmlUtils::XmlDeserialize<GameConfigSample>(Bytes(bom)).port, 5);
  for (const char* bad : {"", "<GameConfig>", "<a></b>", "not xml at all"}) {
    EXPECT_THROW(XmlUtils::XmlDeserialize<GameConfigSample>(Bytes(bad)), XmlException) << bad;
  }
}

TEST(MD5Tool, DigestBytesAreWrittenWithoutLeadingZeros) {
  // Each byte is written in hex without padding, so 00 becomes 0 and 04 becomes 4. This digest has
  // 29 characters instead of 32, and it must not be compared with padded MD5 text from elsewhere.
  EXPECT_EQ(MD5Tool::GetMD5({}), "d41d8cd98f0b24e980998ecf8427e");
  EXPECT_EQ(MD5Tool::GetMD5(Bytes("abc")), "90150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Tool, FileDigestReadsTheWholeFileAndAMissingFileGivesTheEmptyText) {
  TempFolder folder;
  std::string big(300000, '\0');
  // Because 31 is odd, the low byte runs through all 256 values before repeating. The file
  // therefore includes zero bytes and line endings, which a text-mode or string-based read could
  // mishandle.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + 7);
  WriteText(folder / "big.bin", big);
  EXPECT_EQ(MD5Tool::GetFileMD5(folder / "big.bin"), MD5Tool::GetMD5(Bytes(big)));

  // Recording starts before the failing calls, so the last check shows that they printed nothing.
  ConsoleRecorder console;
  EXPECT_EQ(MD5Tool::GetFileMD5(folder / "missing.bin"), "");
  EXPECT_EQ(MD5Tool::GetFileMD5(folder.Path()), "");  // a folder is not a file
  EXPECT_TRUE(console.Records().empty());
}

TEST(UtilityConverter, ConvertsWithTheScreenDensityOnceItIsSet) {
  // The density is shared static state, so it is cleared first to make the test independent of
  // what ran before.
  Utility::Converter::ScreenDpi(0);
  try {
    Utility::Converter::GetInchesFromPixels(10);
    ADD_FAILURE();
  } catch (const CorvaneException& e) {
    EXPECT_STREQ(e.what(), "You must set screen DPI first.");
  }
  // A negative density counts as unset, just like 0.
  Utility::Converter::ScreenDpi(-5);
  EXPECT_THROW(Utility::Converter::GetPixelsFromInches(1), CorvaneException);
  Utility::Converter::ScreenDpi(96);
  EXPECT_FLOAT_EQ(Utility::Converter::GetInchesFromPixels(192), 2.0f);
  EXPECT_FLOAT_EQ(Utility::Converter::GetPixelsFromInches(0.5f), 48.0f);
  // At 96 pixels per inch, 96 pixels are one inch, or 2.54 centimetres.
  EXPECT_FLOAT_EQ(Utility::Converter::GetCentimetersFromPixels(96), 2.54f);
  EXPECT_FLOAT_EQ(Utility::Converter::GetPixelsFromCentimeters(2.54f), 96.0f);
  Utility::Converter::ScreenDpi(0);
}
