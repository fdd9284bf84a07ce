#include "services/download/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>

namespace Corvane {

namespace {

struct Transfer {
  CURL* curl = nullptr;
  const HttpGet::Sink* sink = nullptr;
  const HttpGet::LengthKnown* lengthKnown = nullptr;
  const std::atomic<bool>* abort = nullptr;
  const MonotonicClock* clock = nullptr;
  std::optional<TransferPace> pace;
  TransferPace::Verdict verdict = TransferPace::Verdict::Go;
  int64_t maxBytes = -1;
  int64_t announced = -1;
  int64_t received = 0;
  bool lengthReported = false;
  bool overLimit = false;
  bool sinkFailed = false;

  void ReportLength() {
    if (lengthReported) return;
    lengthReported = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) announced = length;
    if (*lengthKnown) (*lengthKnown)(announced);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  t.ReportLength();
  if (t.maxBytes >= 0 && t.received + static_cast<int64_t>(bytes) > t.maxBytes) {
    t.overLimit = true;
    return 0;
  }
  if (!(*t.sink)(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), bytes))) {
    t.sinkFailed = true;
    return 0;
  }
  t.received += static_cast<int64_t>(bytes);
  return bytes;
}

// libcurl calls this about once a second even while nothing arrives.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.abort && t.abort->load()) return 1;
  t.verdict = t.pace->Check(t.clock->Now(), t.received);
  return t.verdict == TransferPace::Verdict::Go ? 0 : 1;
}

std::string PaceError(const HttpGet::Limits& limits, TransferPace::Verdict verdict) {
  if (verdict == TransferPace::Verdict::PastDeadline) return "download deadline passed";
  return "under " + std::to_string(limits.pace.minBytesPerSecond) + " bytes/s for " +
         std::to_string(limits.pace.window.count()) + " ms";
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

HttpGetResult HttpGet::Fetch(const std::string& url, const Sink& sink, const LengthKnown& lengthKnown,
                             const Limits& limits, const MonotonicClock& clock, const std::atomic<bool>* abort) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpGetResult result;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.error = "curl_easy_init failed";
    return result;
  }
  Transfer t;
  t.curl = curl.get();
  t.sink = &sink;
  t.lengthKnown = &lengthKnown;
  t.abort = abort;
  t.clock = &clock;
  t.maxBytes = limits.maxBytes;
  t.pace.emplace(limits.pace, clock.Now());

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  if (limits.maxBytes >= 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  if (code == CURLE_OK) t.ReportLength();  // an empty body calls no write
  result.announcedLength = t.announced;
  result.received = t.received;
  if (code != CURLE_OK) {
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "body over " + std::to_string(limits.maxBytes) + " bytes";
    } else if (t.verdict != TransferPace::Verdict::Go) {
      result.error = PaceError(limits, t.verdict);
    } else if (t.sinkFailed) {
      result.error = "write failed";
    } else {
      result.error = curl_easy_strerror(code);
    }
  } else if (t.announced >= 0 && t.received != t.announced) {
    result.error = "body of " + std::to_string(t.received) + " bytes, announced " + std::to_string(t.announced);
  } else {
    result.ok = true;
  }
  return result;
}

}  // namespace Corvane
