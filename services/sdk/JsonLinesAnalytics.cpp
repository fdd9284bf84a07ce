/*
 * Builds one JSON object per event and appends it to a file that is opened and closed for each
 * event. The constructor settles the device id, reusing the one stored beside the events or making
 * a new one. Launch and SetAnonymousAccount only fill members that SendEvent copies into each
 * line, so they belong before the first event.
 */
#include "services/sdk/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "framework/DebugHandler.h"

namespace Corvane {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder) : m_File(std::move(folder) / FileName) {
  // An anonymous id of this install's analytics, kept with its events.
  const std::filesystem::path idFile = m_File.parent_path() / "AnalyticsDevice.txt";
  if (std::FILE* in = std::fopen(idFile.c_str(), "rb")) {
    char text[33] = {};
    const size_t n = std::fread(text, 1, 32, in);
    std::fclose(in);
    m_DeviceId.assign(text, n);
  }
  // Covers a missing file and one shorter than 32 bytes; a longer one counts by its first 32. A
  // new id that cannot be stored still serves this object, but the next one makes another.
  if (m_DeviceId.size() != 32) {
    std::random_device random;
    static const char* hex = "0123456789ABCDEF";
    m_DeviceId.clear();
    for (int i = 0; i < 32; ++i) m_DeviceId += hex[random() % 16];
    std::error_code ec;
    std::filesystem::create_directories(idFile.parent_path(), ec);
    if (std::FILE* out = std::fopen(idFile.c_str(), "wb")) {
      std::fwrite(m_DeviceId.data(), 1, m_DeviceId.size(), out);
      std::fclose(out);
    }
  }
}

void JsonLinesAnalytics::Launch(const std::string& appId, const std::string& channel) {
  m_AppId = appId;
  m_Channel = channel;
  m_Launched = true;
}

void JsonLinesAnalytics::SetAnonymousAccount(const std::string& account) { m_Account = account; }

void JsonLinesAnalytics::SendEvent(const std::string& name, const Params& params) {
  nlohmann::ordered_json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  line["account"] = m_Account;
  line["channel"] = m_Channel;
  line["event"] = name;
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Compact output escapes line breaks inside strings, so an event stays on one line. Invalid
  // UTF-8 is replaced, where the default handler would throw.
  Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonLinesAnalytics::Append(const std::string& line) {
  std::lock_guard lock(m_Lock);
  std::error_code ec;
  std::filesystem::create_directories(m_File.parent_path(), ec);
  std::FILE* out = std::fopen(m_File.c_str(), "ab");
  if (!out) {
    DebugHandler::LogError("Analytics: cannot open " + m_File.string());
    return;
  }
  const bool ok = std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF;
  // The close comes first in the test, so it also runs after a failed write and reports data lost
  // at the final flush.
  if (std::fclose(out) != 0 || !ok) DebugHandler::LogError("Analytics: cannot write " + m_File.string());
}

}  // namespace Corvane
