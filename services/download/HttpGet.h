#pragma once
// One blocking HTTP GET through libcurl, for the download worker. The body goes to a
// sink chunk by chunk; the transfer fails on an HTTP error status, a connection
// failure, a body shorter than the announced length, a body over the byte limit
// (announced or not), a rate under the minimum over a window, a passed deadline, or
// when the abort flag is raised.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "framework/MonotonicClock.h"
#include "services/download/DownloadLimits.h"
#include "services/download/TransferPace.h"

namespace Corvane {

struct HttpGetResult {
  bool ok = false;
  long status = 0;               // HTTP status, 0 without an answer
  int64_t announcedLength = -1;  // negative when the answer announced none
  int64_t received = 0;
  std::string error;             // empty when ok
};

class HttpGet {
 public:
  // Returns false to stop the transfer (a write failure).
  using Sink = std::function<bool(std::span<const uint8_t> chunk)>;
  // Called once the announced length is known (-1 for none), before the first chunk.
  using LengthKnown = std::function<void(int64_t announced)>;

  struct Limits {
    int64_t maxBytes = -1;  // negative: no limit
    long connectTimeoutSeconds = 10;
    TransferPace::Rule pace;

    // The configured connect time-out and rate with this byte limit and deadline.
    static Limits From(const DownloadLimits& limits, int64_t maxBytes,
                       std::chrono::nanoseconds deadline = std::chrono::nanoseconds::max()) {
      return {maxBytes, limits.connectTimeoutSeconds, {limits.minBytesPerSecond, limits.rateWindow, deadline}};
    }
  };

  HttpGet() = delete;

  // The rate and the deadline are measured on clock.
  static HttpGetResult Fetch(const std::string& url, const Sink& sink, const LengthKnown& lengthKnown,
                             const Limits& limits, const MonotonicClock& clock,
                             const std::atomic<bool>* abort = nullptr);
};

}  // namespace Corvane
