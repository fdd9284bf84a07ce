/*
 * Keeps one settings record in memory and mirrors it to a JSON file. GetSettingData loads the
 * record once and returns a reference to it, so callers change it in place and then call
 * SaveSettingData to store the changes. The reference stays valid as long as the component,
 * because the record is never replaced once made.
 */
#include "services/settings/SettingComponent.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "framework/DebugHandler.h"
#include "framework/ModuleRegistry.h"
#include "platform/host/engine/Engine.h"

namespace Corvane {

SettingComponent::SettingComponent()
    : m_PersistentDataPath(Host::Engine::Current().App().PersistentDataPath().string()) {}

SettingManager* SettingComponent::ISettingManager() {
  if (!m_SettingManager) m_SettingManager = ModuleRegistry::Current().GetModule<SettingManager>();
  return m_SettingManager;
}

SettingData& SettingComponent::GetSettingData() {
  if (m_settingdata) return *m_settingdata;
  const std::string path = GetSavePath(Str_Setting);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  const std::string text = bytes.str();
  if (!text.empty()) {
    try {
      m_settingdata = std::make_unique<SettingData>(SettingData::FromJson(text));
      return *m_settingdata;
    } catch (const nlohmann::json::exception& e) {
      DebugHandler::LogWarning(std::string("SettingData.txt is corrupt, defaults written: ") + e.what());
    }
  }
  m_settingdata = std::make_unique<SettingData>();
  // The result is ignored: if the defaults cannot be written, they still serve from memory.
  SaveSettingData();
  return *m_settingdata;
}

bool SettingComponent::SaveSettingData() {
  // With no record loaded the defaults are written over the stored file, so call GetSettingData
  // first to keep its values.
  const std::string json = (m_settingdata ? *m_settingdata : SettingData{}).ToJson();
  const std::string path = GetSavePath(Str_Setting);
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    // Pushes buffered data out before the check, so that a full disk shows here and not after the
    // rename. The block then closes the stream, as some platforms refuse to rename an open file.
    out.flush();
    if (!out) {
      DebugHandler::LogError("SettingData.txt not saved: cannot write " + temp);
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    DebugHandler::LogError("SettingData.txt not saved: " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace Corvane
