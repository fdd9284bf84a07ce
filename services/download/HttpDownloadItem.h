#pragma once
// One file fetched over HTTP into "<file>.temp" in a temporary folder that no
// package file can be in (by default the private folder inside the destination
// folder). The temporary file replaces the destination (by a rename) only when the
// whole body arrived within the limits and, for a package file, its MD5 text equals
// the config's; otherwise it is deleted and the destination stays as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "services/download/DownloadItem.h"
#include "services/download/HttpGet.h"

namespace Corvane {

class HttpDownloadItem : public DownloadItem {
 public:
  static constexpr const char* m_tempFileExt = ".temp";

  // clock measures the rate and the deadline of the transfers; it must outlive the item.
  HttpDownloadItem(std::string url, std::string path, std::optional<std::string> expectedMD5 = std::nullopt,
                   std::filesystem::path tempFolder = {}, const MonotonicClock& clock = MonotonicClock::Steady());
  ~HttpDownloadItem() override;

  // Transfers on a worker thread of this item, within the limits given last to
  // SetLimits; the callback runs there once the file is in place. Ignored while a
  // transfer runs.
  void StartDownload(Callback callback) override;
  // Progress 0 to 1: 1 once the file is in place (also for an empty file or one
  // without an announced length), else the share of the announced length.
  float GetProcess() const override;
  int64_t GetCurrentLength() const override { return m_currentLength.load(); }
  int64_t GetLength() const override { return m_fileLength.load(); }
  // Stops a running transfer and waits for its worker.
  void Destroy() override;
  bool HasFinished() const override { return isFinishDownload(); }

  // The whole transfer on the calling thread, from byte 0. True when the file was
  // verified and put in place; else false with the reason.
  bool Transfer(const HttpGet::Limits& limits, const std::atomic<bool>* abort, std::string& error);
  // The limits of StartDownload; by default the file limits of DownloadLimits.
  void SetLimits(const HttpGet::Limits& limits) { m_Limits = limits; }

  const std::string& TempSaveFilePath() const { return m_tempSaveFilePath; }
  const std::optional<std::string>& ExpectedMD5() const { return m_expectedMD5; }

 private:
  bool TransferOnce(const HttpGet::Limits& limits, const std::atomic<bool>* abort, std::string& error);

  const MonotonicClock& m_Clock;
  std::string m_tempSaveFilePath;
  std::optional<std::string> m_expectedMD5;
  HttpGet::Limits m_Limits;
  std::atomic<bool> m_Abort{false};
  std::atomic<bool> m_Busy{false};  // a worker of StartDownload runs
  std::thread m_Worker;
};

}  // namespace Corvane
