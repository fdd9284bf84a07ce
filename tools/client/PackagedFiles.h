#pragma once
// The app's packaged files, as the phone's activity hands them out: looked up by
// plain relative name in a list of folders, first match first.
#include <filesystem>
#include <vector>

#include "services/sdk/IAndroidActivity.h"

namespace Corvane::Client {

class PackagedFiles : public IAndroidActivity {
 public:
  explicit PackagedFiles(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}
  void Handle_SDKMsg(const std::string& /*msg*/) override {}
  std::optional<std::vector<uint8_t>> LoadResData(const std::string& path) override;

 private:
  std::vector<std::filesystem::path> m_Folders;
};

}  // namespace Corvane::Client
