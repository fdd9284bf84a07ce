#pragma once
// One file transfer: the address, where the file goes, and how far it has come.
// The lengths and flags are read by the main thread while a worker transfers.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Corvane {

class DownloadItem {
 public:
  using Callback = std::function<void(DownloadItem&)>;

  virtual ~DownloadItem() = default;
  DownloadItem(const DownloadItem&) = delete;
  DownloadItem& operator=(const DownloadItem&) = delete;

  virtual void StartDownload(Callback callback) = 0;
  virtual float GetProcess() const = 0;
  virtual int64_t GetCurrentLength() const = 0;
  virtual int64_t GetLength() const = 0;
  virtual void Destroy() = 0;
  virtual bool HasFinished() const = 0;

  bool isStartDownload() const { return m_isStartDownload.load(); }
  bool isFinishDownload() const { return m_isFinishDownload.load(); }
  const std::string& SrcUrl() const { return m_srcUrl; }
  const std::string& SaveFilePath() const { return m_saveFilePath; }

 protected:
  // url: the file's address; path: the destination folder.
  DownloadItem(std::string url, std::string path);

  std::string m_srcUrl;
  std::string m_savePath;
  std::string m_fileNameWithoutExt;  // the address's last segment, extension included
  std::string m_fileExt;             // with its dot, empty for none
  std::string m_saveFilePath;
  std::atomic<int64_t> m_fileLength{0};  // announced; negative when none was
  std::atomic<int64_t> m_currentLength{0};
  std::atomic<bool> m_isStartDownload{false};
  std::atomic<bool> m_isFinishDownload{false};
};

}  // namespace Corvane
