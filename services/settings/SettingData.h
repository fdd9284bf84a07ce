#pragma once
// The user's settings, stored as one compact JSON object in "SettingData.txt".
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Corvane {

enum class QualityLvl : int { E_Low = 1, E_Mid = 2, E_High = 3, E_VeryHigh = 4 };
enum class FrameRate : int { E_60 = 0, E_90 = 1, E_120 = 2, E_NoLimit = 3 };
enum class Language : int { E_Chinese = 1, E_English = 2 };

struct SettingData {
  std::int32_t m_Resolution_Width = 1920;
  std::int32_t m_Resolution_Height = 1080;
  bool m_FullScreen = false;
  QualityLvl m_qulitylvl = QualityLvl::E_High;
  FrameRate m_FrameFrameRate = FrameRate::E_60;
  Language m_Language = Language::E_Chinese;
  bool m_BStop_BkMusic = false;
  bool m_BStop_SoundEft = false;

  // The eight keys in declaration order, enumerations as integers, no blanks.
  std::string ToJson() const;
  // Keys that are missing or of the wrong kind keep their defaults. Throws
  // nlohmann::json::exception for text that is not a JSON object.
  static SettingData FromJson(const std::string& text);
};

}  // namespace Corvane
