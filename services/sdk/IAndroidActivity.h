#pragma once
// The host's current Android activity as the bridge sees it: one method taking a
// bridge message, one giving a packaged file's bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane {

class IAndroidActivity {
 public:
  virtual ~IAndroidActivity() = default;
  virtual void Handle_SDKMsg(const std::string& msg) = 0;
  // None when no file of that path is packaged.
  virtual std::optional<std::vector<uint8_t>> LoadResData(const std::string& path) = 0;
};

}  // namespace Corvane
