/*
 * Turns the settings into JSON text and back. FromJson starts from a default record and overwrites
 * just the fields whose keys hold usable values, so one bad entry does not cost the others. The
 * key names in ToJson and FromJson must stay the same, or a saved value is silently read as its
 * default.
 */
#include "services/settings/SettingData.h"

namespace Corvane {

namespace {

// Serves both plain integers and enumerations. A value outside 32 bits or with a fraction part
// leaves the field alone: 3000000000 and 1920.0 are both skipped. An enumeration takes any 32-bit
// number, named or not.
template <typename T>
void ReadNumber(const nlohmann::json& root, const char* key, T& field) {
  auto it = root.find(key);
  if (it == root.end() || !it->is_number_integer()) return;
  // Read as unsigned first: one above 2^63 would come back as a negative number.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(INT32_MAX)) field = static_cast<T>(v);
    return;
  }
  auto v = it->get<std::int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return;
  field = static_cast<T>(v);
}

void ReadBool(const nlohmann::json& root, const char* key, bool& field) {
  auto it = root.find(key);
  if (it != root.end() && it->is_boolean()) field = it->get<bool>();
}

}  // namespace

std::string SettingData::ToJson() const {
  nlohmann::ordered_json out;
  out["m_Resolution_Width"] = m_Resolution_Width;
  out["m_Resolution_Height"] = m_Resolution_Height;
  out["m_FullScreen"] = m_FullScreen;
  out["m_qulitylvl"] = static_cast<int>(m_qulitylvl);
  out["m_FrameFrameRate"] = static_cast<int>(m_FrameFrameRate);
  out["m_Language"] = static_cast<int>(m_Language);
  out["m_BStop_BkMusic"] = m_BStop_BkMusic;
  out["m_BStop_SoundEft"] = m_BStop_SoundEft;
  return out.dump();
}

SettingData SettingData::FromJson(const std::string& text) {
  auto root = nlohmann::json::parse(text);
  // Looking up a key in an array or a number finds nothing, so without this throw such text would
  // pass as a full set of defaults.
  if (!root.is_object()) throw nlohmann::json::type_error::create(302, "settings are not a JSON object", &root);
  SettingData data;
  ReadNumber(root, "m_Resolution_Width", data.m_Resolution_Width);
  ReadNumber(root, "m_Resolution_Height", data.m_Resolution_Height);
  ReadBool(root, "m_FullScreen", data.m_FullScreen);
  ReadNumber(root, "m_qulitylvl", data.m_qulitylvl);
  ReadNumber(root, "m_FrameFrameRate", data.m_FrameFrameRate);
  ReadNumber(root, "m_Language", data.m_Language);
  ReadBool(root, "m_BStop_BkMusic", data.m_BStop_BkMusic);
  ReadBool(root, "m_BStop_SoundEft", data.m_BStop_SoundEft);
  return data;
}

}  // namespace Corvane
