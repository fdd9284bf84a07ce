#pragma once
// Brings the data folder up to the package on the download server. A worker thread
// fetches the package config with its detached signature, refuses it unless the
// signature is valid for the configured key, and then fetches every listed file
// that is missing or differs locally, one after another. The new config and files
// are staged in the private folder (see PackageStore), each file checked against
// its MD5; only when all of them are there does the stored package switch to the
// new one, in one step. A failed download leaves the stored package as it was.
// A fetch that fails is tried again, up to MaxAttempts in all; then the download
// fails. Every fetch stays within DownloadLimits.
//
// The main thread polls HasFinished, HasFailed and GetProcess; DownFinish_Act runs
// on the main thread, from a host routine, once everything is in place.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/MonotonicClock.h"
#include "platform/host/engine/Routine.h"
#include "platform/host/engine/RoutineRunner.h"
#include "services/download/DownloadLimits.h"
#include "services/download/DownloadPackageState.h"
#include "services/download/HttpDownloadItem.h"
#include "services/download/PackageConfig.h"
#include "services/download/PackageSignature.h"
#include "services/download/PackageStore.h"

namespace Corvane {

class HttpDownloadPackage {
 public:
  static constexpr int MaxAttempts = 3;
  static constexpr int64_t MaxConfigBytes = 1 << 20;

  // FtpUrl ends with its separator; configurl is the config's plain file name under
  // it. The data folder defaults to the host's persistent data folder. clock
  // measures the rates and the deadline; it must outlive the package.
  HttpDownloadPackage(std::string FtpUrl, std::string configurl, const PackageSignature::PublicKey& publicKey,
                      std::filesystem::path dataFolder = {}, const DownloadLimits& limits = {},
                      const MonotonicClock& clock = MonotonicClock::Steady());
  ~HttpDownloadPackage();
  HttpDownloadPackage(const HttpDownloadPackage&) = delete;
  HttpDownloadPackage& operator=(const HttpDownloadPackage&) = delete;

  // Starts the download; ignored unless idle.
  void StartDownload();
  // 0 until the file list is known; then finished files / files (1 for none).
  float GetProcess() const;
  // True once the config was accepted, every listed file verified, and the stored
  // package switched to them.
  bool HasFinished() const;
  bool HasFailed() const { return DownState() == DownloadPackageState::DownloadPackageState_Failed; }
  std::string FailureMessage() const;
  DownloadPackageState DownState() const { return m_DownState.load(); }

  const std::function<void()>& DownFinish_Act() const { return m_DownFinish_Act; }
  void DownFinish_Act(std::function<void()> act) { m_DownFinish_Act = std::move(act); }

  std::string GetFtpFullPath(const std::string& filename) const { return m_FtpUrl + filename; }
  std::filesystem::path GetSaveFullPath(const std::string& filename) const { return m_DataFolder / filename; }

  // The items of this download, in config order; valid once the state is File. They
  // fetch into the private folder.
  const std::vector<std::unique_ptr<HttpDownloadItem>>& Items() const { return m_ls_HttpDownloadItem; }
  // The accepted config; valid once the state is File.
  const PackageConfig& Config() const { return m_Config; }

  // Each frame: once finished, calls DownFinish_Act and ends; ends on a failure.
  Host::Routine CheckDownloadFinish();

 private:
  void Run();
  bool Stage();
  bool FetchConfig(std::string& error);
  HttpGet::Limits FetchLimits(int64_t maxBytes) const;
  void Fail(std::string message);
  // The message of a failure that Run publishes once it has cleaned up.
  void RecordFailure(std::string message);
  template <class Step>
  bool WithAttempts(const std::string& what, Step step);

  std::atomic<DownloadPackageState> m_DownState{DownloadPackageState::DownloadPackageState_Idle};
  std::string m_FtpUrl;
  std::string m_ConfigName;
  PackageSignature::PublicKey m_PublicKey;
  std::filesystem::path m_DataFolder;
  DownloadLimits m_Limits;
  PackageStore m_Store;
  const MonotonicClock& m_Clock;
  std::chrono::nanoseconds m_Deadline{};  // of the whole download; the worker's
  std::atomic<bool> m_Switched{false};
  PackageConfig m_Config;  // written by the worker before the state becomes File
  std::vector<std::unique_ptr<HttpDownloadItem>> m_ls_HttpDownloadItem;  // likewise
  std::function<void()> m_DownFinish_Act;
  mutable std::mutex m_FailureLock;
  std::string m_Failure;
  std::atomic<bool> m_Abort{false};
  std::thread m_Worker;
  Host::RoutineRunner* m_Runner = nullptr;  // runs CheckDownloadFinish; outlives the package
  Host::RoutineId m_Routine;
};

}  // namespace Corvane
