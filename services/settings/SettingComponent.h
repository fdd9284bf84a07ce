#pragma once
// Loads the user's settings from the persistent data folder on first access and
// writes them back on request. Its creation registers the keyed-settings module.
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "services/settings/SettingData.h"
#include "services/settings/SettingManager.h"

namespace Corvane {

class SettingComponent : public Singleton<SettingComponent> {
 public:
  static constexpr const char* Str_Setting = "/SettingData.txt";

  // The scene's component: the host's persistent data folder.
  SettingComponent();
  explicit SettingComponent(std::string persistentDataPath) : m_PersistentDataPath(std::move(persistentDataPath)) {}

  // The record: read from the file; a missing, empty, unreadable or corrupt file
  // gives the defaults, which are written back at once.
  SettingData& GetSettingData();
  // Writes the record through a temporary file and a rename, so a failed write
  // never leaves a half-written file; false (and an error log) when it fails.
  bool SaveSettingData();
  std::string GetSavePath(const std::string& name) const { return m_PersistentDataPath + name; }
  // The keyed-settings module of the registry, kept once found.
  SettingManager* ISettingManager();

 protected:
  void Awake() override { ISettingManager(); }

 private:
  SettingManager* m_SettingManager = nullptr;
  std::string m_PersistentDataPath;
  std::unique_ptr<SettingData> m_settingdata;
};

}  // namespace Corvane
