#include "services/download/HttpDownloadItem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "framework/DebugHandler.h"
#include "framework/MD5Tool.h"
#include "framework/WorkerName.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// The file reaches the disk before it can be renamed into a package.
bool FlushAndClose(std::FILE* f) {
  const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  return std::fclose(f) == 0 && flushed;
}

}  // namespace

HttpDownloadItem::HttpDownloadItem(std::string url, std::string path, std::optional<std::string> expectedMD5,
                                   std::filesystem::path tempFolder, const MonotonicClock& clock)
    : DownloadItem(std::move(url), std::move(path)),
      m_Clock(clock),
      m_expectedMD5(std::move(expectedMD5)),
      m_Limits(HttpGet::Limits::From(DownloadLimits{}, DownloadLimits{}.maxFileBytes)) {
  if (tempFolder.empty()) tempFolder = std::filesystem::path(m_savePath) / PackageFileName::PrivateFolder;
  m_tempSaveFilePath = (tempFolder / (m_fileNameWithoutExt + m_tempFileExt)).string();
}

HttpDownloadItem::~HttpDownloadItem() { Destroy(); }

void HttpDownloadItem::StartDownload(Callback callback) {
  if (m_Busy.exchange(true)) return;
  if (m_Worker.joinable()) m_Worker.join();
  m_Abort = false;
  m_Worker = std::thread([this, callback = std::move(callback)] {
    NameCurrentThread("HttpDownload");
    std::string error;
    try {
      if (Transfer(m_Limits, &m_Abort, error)) {
        if (callback) callback(*this);
      } else {
        DebugHandler::LogError("Download " + m_srcUrl + " failed: " + error);
      }
    } catch (const std::exception& e) {
      DebugHandler::LogError("Download " + m_srcUrl + " failed: " + e.what());
    }
    m_Busy = false;
  });
}

void HttpDownloadItem::Destroy() {
  m_Abort = true;
  if (m_Worker.joinable() && m_Worker.get_id() != std::this_thread::get_id()) m_Worker.join();
}

float HttpDownloadItem::GetProcess() const {
  if (isFinishDownload()) return 1.0f;
  const int64_t length = m_fileLength.load();
  if (length <= 0) return 0.0f;
  const float share = static_cast<float>(m_currentLength.load()) / static_cast<float>(length);
  // Not in place yet: never 1.
  return std::clamp(share, 0.0f, 0.99999994f);
}

bool HttpDownloadItem::Transfer(const HttpGet::Limits& limits, const std::atomic<bool>* abort, std::string& error) {
  const bool placed = TransferOnce(limits, abort, error);
  RemoveQuietly(std::filesystem::path(m_tempSaveFilePath).parent_path());  // only when empty
  return placed;
}

bool HttpDownloadItem::TransferOnce(const HttpGet::Limits& limits, const std::atomic<bool>* abort,
                                    std::string& error) {
  m_isFinishDownload = false;
  if (!m_srcUrl.empty() && !m_savePath.empty()) std::filesystem::create_directories(m_savePath);
  std::filesystem::create_directories(std::filesystem::path(m_tempSaveFilePath).parent_path());
  std::unique_ptr<std::FILE, FileCloser> temp(std::fopen(m_tempSaveFilePath.c_str(), "wb"));
  if (!temp) {
    error = "cannot create " + m_tempSaveFilePath;
    return false;
  }
  m_currentLength = 0;
  m_fileLength = 0;
  m_isStartDownload = true;
  const HttpGetResult result = HttpGet::Fetch(
      m_srcUrl,
      [&](std::span<const uint8_t> chunk) {
        if (std::fwrite(chunk.data(), 1, chunk.size(), temp.get()) != chunk.size()) return false;
        m_currentLength += static_cast<int64_t>(chunk.size());
        return true;
      },
      [&](int64_t announced) { m_fileLength = announced; }, limits, m_Clock, abort);
  const bool closed = FlushAndClose(temp.release());
  m_isStartDownload = false;
  if (!result.ok || !closed) {
    error = result.ok ? "cannot write " + m_tempSaveFilePath : result.error;
    RemoveQuietly(m_tempSaveFilePath);
    return false;
  }
  if (m_expectedMD5) {
    const std::string md5 = MD5Tool::GetFileMD5(m_tempSaveFilePath);
    if (md5 != *m_expectedMD5) {
      error = "MD5 " + md5 + " of " + m_srcUrl + " differs from the config's " + *m_expectedMD5;
      RemoveQuietly(m_tempSaveFilePath);
      return false;
    }
  }
  // A rename replaces the stored file in one step: it is the old file or the new one.
  std::error_code ec;
  std::filesystem::rename(m_tempSaveFilePath, m_saveFilePath, ec);
  if (ec) {
    error = "cannot place " + m_saveFilePath + ": " + ec.message();
    RemoveQuietly(m_tempSaveFilePath);
    return false;
  }
  m_isFinishDownload = true;
  return true;
}

}  // namespace Corvane
