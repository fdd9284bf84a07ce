#pragma once
// One file fetched over HTTP into "<file>.temp" next to its destination. The
// temporary file replaces the stored one (by a rename) only when the whole body
// arrived and, for a package file, its MD5 text equals the config's; otherwise it is
// deleted and the stored file stays as it was.
#include <optional>
#include <string>
#include <thread>

#include "services/download/DownloadItem.h"
#include "services/download/HttpGet.h"

namespace Corvane {

class HttpDownloadItem : public DownloadItem {
 public:
  static constexpr const char* m_tempFileExt = ".temp";

  HttpDownloadItem(std::string url, std::string path, std::optional<std::string> expectedMD5 = std::nullopt);
  ~HttpDownloadItem() override;

  // Transfers on a worker thread of this item; the callback runs there once the
  // file is in place. Ignored while a transfer runs.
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
  bool Transfer(const std::atomic<bool>* abort, std::string& error);

  const std::string& TempSaveFilePath() const { return m_tempSaveFilePath; }
  const std::optional<std::string>& ExpectedMD5() const { return m_expectedMD5; }

 private:
  std::string m_tempSaveFilePath;
  std::optional<std::string> m_expectedMD5;
  std::atomic<bool> m_Abort{false};
  std::atomic<bool> m_Busy{false};  // a worker of StartDownload runs
  std::thread m_Worker;
};

}  // namespace Corvane
