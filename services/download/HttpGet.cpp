#include "services/download/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Corvane {

namespace {

struct Transfer {
  CURL* curl = nullptr;
  const HttpGet::Sink* sink = nullptr;
  const HttpGet::LengthKnown* lengthKnown = nullptr;
  const std::atomic<bool>* abort = nullptr;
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

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& t = *static_cast<Transfer*>(user);
  return t.abort && t.abort->load() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

HttpGetResult HttpGet::Fetch(const std::string& url, const Sink& sink, const LengthKnown& lengthKnown,
                             const Limits& limits, const std::atomic<bool>* abort) {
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
  t.maxBytes = limits.maxBytes;

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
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
