#pragma once
#include <cstdint>

namespace Corvane {

enum class DownloadPackageState : int32_t {
  DownloadPackageState_Idle = 0,
  DownloadPackageState_Config = 1,
  DownloadPackageState_File = 2,
  // The download stopped: the config was refused or a file could not be placed
  // within its attempts. HasFailed tells the caller; the state stays.
  DownloadPackageState_Failed = 3,
};

}  // namespace Corvane
