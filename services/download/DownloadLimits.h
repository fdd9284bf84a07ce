#pragma once
// How far a package download may go before it is failed: bytes per file and per
// package, the slowest rate it tolerates over a window, and how long it may take in
// all. The defaults sit far above the sample package and far below a phone's disk.
#include <chrono>
#include <cstdint>

namespace Corvane {

struct DownloadLimits {
  int64_t maxFileBytes = int64_t{256} << 20;
  int64_t maxPackageBytes = int64_t{1} << 30;  // the files fetched by one download
  int64_t minBytesPerSecond = 1024;
  std::chrono::milliseconds rateWindow = std::chrono::seconds(30);
  std::chrono::milliseconds maxDuration = std::chrono::minutes(30);  // the whole download
  long connectTimeoutSeconds = 10;
};

}  // namespace Corvane
