// Any text as the settings file: it reads or raises nlohmann::json::exception (which
// the settings component turns into the defaults). Each key that holds a value of
// its kind (an integer a 32-bit field holds exactly, a boolean) is taken, every
// other keeps its default, and what is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/services/FuzzJson.h"
#include "services/settings/SettingData.h"

using namespace Corvane;

namespace {

bool Same(const SettingData& a, const SettingData& b) {
  return a.m_Resolution_Width == b.m_Resolution_Width && a.m_Resolution_Height == b.m_Resolution_Height &&
         a.m_FullScreen == b.m_FullScreen && a.m_qulitylvl == b.m_qulitylvl &&
         a.m_FrameFrameRate == b.m_FrameFrameRate && a.m_Language == b.m_Language &&
         a.m_BStop_BkMusic == b.m_BStop_BkMusic && a.m_BStop_SoundEft == b.m_BStop_SoundEft;
}

std::int32_t Expected(const nlohmann::json& root, const char* key, std::int32_t fallback) {
  return FuzzJson::Int32(root, key).value_or(fallback);
}

bool Expected(const nlohmann::json& root, const char* key, bool fallback) {
  auto it = root.find(key);
  return it != root.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  SettingData read;
  try {
    read = SettingData::FromJson(text);
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  const nlohmann::json root = nlohmann::json::parse(text);
  const SettingData defaults;
  FUZZ_CHECK(read.m_Resolution_Width == Expected(root, "m_Resolution_Width", defaults.m_Resolution_Width));
  FUZZ_CHECK(read.m_Resolution_Height == Expected(root, "m_Resolution_Height", defaults.m_Resolution_Height));
  FUZZ_CHECK(read.m_FullScreen == Expected(root, "m_FullScreen", defaults.m_FullScreen));
  FUZZ_CHECK(static_cast<int>(read.m_qulitylvl) ==
             Expected(root, "m_qulitylvl", static_cast<std::int32_t>(defaults.m_qulitylvl)));
  FUZZ_CHECK(static_cast<int>(read.m_FrameFrameRate) ==
             Expected(root, "m_FrameFrameRate", static_cast<std::int32_t>(defaults.m_FrameFrameRate)));
  FUZZ_CHECK(static_cast<int>(read.m_Language) ==
             Expected(root, "m_Language", static_cast<std::int32_t>(defaults.m_Language)));
  FUZZ_CHECK(read.m_BStop_BkMusic == Expected(root, "m_BStop_BkMusic", defaults.m_BStop_BkMusic));
  FUZZ_CHECK(read.m_BStop_SoundEft == Expected(root, "m_BStop_SoundEft", defaults.m_BStop_SoundEft));
  FUZZ_CHECK(Same(SettingData::FromJson(read.ToJson()), read));
  return 0;
}
