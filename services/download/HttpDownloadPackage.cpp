#include "services/download/HttpDownloadPackage.h"

#include <algorithm>

#include "framework/DebugHandler.h"
#include "framework/FileTool.h"
#include "framework/JsonUtils.h"
#include "framework/WorkerName.h"
#include "platform/host/engine/Engine.h"
#include "services/download/HttpGet.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

namespace {

bool FetchToMemory(const std::string& url, const HttpGet::Limits& limits, const MonotonicClock& clock,
                   const std::atomic<bool>& abort, std::vector<uint8_t>& body, std::string& error) {
  body.clear();
  const HttpGetResult result = HttpGet::Fetch(
      url,
      [&](std::span<const uint8_t> chunk) {
        body.insert(body.end(), chunk.begin(), chunk.end());
        return true;
      },
      {}, limits, clock, &abort);
  if (!result.ok) error = url + ": " + result.error;
  return result.ok;
}

}  // namespace

HttpDownloadPackage::HttpDownloadPackage(std::string FtpUrl, std::string configurl,
                                         const PackageSignature::PublicKey& publicKey,
                                         std::filesystem::path dataFolder, const DownloadLimits& limits,
                                         const MonotonicClock& clock)
    : m_FtpUrl(std::move(FtpUrl)),
      m_ConfigName(std::move(configurl)),
      m_PublicKey(publicKey),
      m_DataFolder(dataFolder.empty() ? Host::Engine::Current().App().PersistentDataPath() : std::move(dataFolder)),
      m_Limits(limits),
      m_Store(m_DataFolder),
      m_Clock(clock) {}

HttpDownloadPackage::~HttpDownloadPackage() {
  m_Abort = true;
  if (m_Worker.joinable()) m_Worker.join();
  if (m_Runner) m_Runner->Stop(m_Routine);
}

void HttpDownloadPackage::StartDownload() {
  auto idle = DownloadPackageState::DownloadPackageState_Idle;
  if (!m_DownState.compare_exchange_strong(idle, DownloadPackageState::DownloadPackageState_Config)) return;
  m_Worker = std::thread([this] { Run(); });
  m_Runner = &Host::Engine::Current().Routines();
  m_Routine = m_Runner->Start(CheckDownloadFinish());
}

float HttpDownloadPackage::GetProcess() const {
  const auto state = DownState();
  if (state == DownloadPackageState::DownloadPackageState_Idle ||
      state == DownloadPackageState::DownloadPackageState_Config) {
    return 0.0f;
  }
  // A failed download keeps the share it reached.
  if (m_ls_HttpDownloadItem.empty()) return state == DownloadPackageState::DownloadPackageState_File ? 1.0f : 0.0f;
  size_t finished = 0;
  for (const auto& item : m_ls_HttpDownloadItem) finished += item->HasFinished() ? 1 : 0;
  return static_cast<float>(finished) / static_cast<float>(m_ls_HttpDownloadItem.size());
}

bool HttpDownloadPackage::HasFinished() const {
  if (DownState() != DownloadPackageState::DownloadPackageState_File || !m_Switched) return false;
  for (const auto& item : m_ls_HttpDownloadItem) {
    if (!item->HasFinished()) return false;
  }
  return true;
}

std::string HttpDownloadPackage::FailureMessage() const {
  std::lock_guard lock(m_FailureLock);
  return m_Failure;
}

Host::Routine HttpDownloadPackage::CheckDownloadFinish() {
  for (;;) {
    if (HasFinished()) {
      if (m_DownFinish_Act) m_DownFinish_Act();
      co_return;
    }
    if (HasFailed()) co_return;
    co_await Host::NextFrame{};
  }
}

void HttpDownloadPackage::Fail(std::string message) {
  RecordFailure(std::move(message));
  m_DownState = DownloadPackageState::DownloadPackageState_Failed;
}

void HttpDownloadPackage::RecordFailure(std::string message) {
  DebugHandler::LogError("Package download failed: " + message);
  std::lock_guard lock(m_FailureLock);
  m_Failure = std::move(message);
}

template <class Step>
bool HttpDownloadPackage::WithAttempts(const std::string& what, Step step) {
  std::string error;
  for (int attempt = 1; attempt <= MaxAttempts && !m_Abort; ++attempt) {
    error.clear();
    if (step(error)) return true;
    DebugHandler::LogWarning(what + ", attempt " + std::to_string(attempt) + ": " + error);
  }
  RecordFailure(what + ": " + (m_Abort ? std::string("stopped") : error));
  return false;
}

bool HttpDownloadPackage::FetchConfig(std::string& error) {
  const auto configPath = PackageFileName::Resolve(m_DataFolder, m_ConfigName);
  if (!configPath) {
    error = "config name '" + m_ConfigName + "' is not a plain relative name";
    return false;
  }
  std::vector<uint8_t> config, signature;
  const std::string signatureName = m_ConfigName + PackageSignature::SignatureExt;
  if (!FetchToMemory(GetFtpFullPath(m_ConfigName), FetchLimits(MaxConfigBytes), m_Clock, m_Abort, config, error)) {
    return false;
  }
  if (!FetchToMemory(GetFtpFullPath(signatureName), FetchLimits(1024), m_Clock, m_Abort, signature, error)) {
    return false;
  }
  if (!PackageSignature::Verify(config, signature, m_PublicKey)) {
    error = "package config signature is not valid";
    return false;
  }
  try {
    m_Config = JsonUtils::JsonDeserialize<PackageConfig, nlohmann::ordered_json>(config);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // Staged with the files; the stored config changes only with the switch.
  const auto staged = m_Store.StagedPath(m_ConfigName);
  if (!FileTool::SaveDataToFile(staged.string() + PackageSignature::SignatureExt, signature) ||
      !FileTool::SaveDataToFile(staged, config)) {
    error = "cannot stage the package config";
    return false;
  }
  return true;
}

HttpGet::Limits HttpDownloadPackage::FetchLimits(int64_t maxBytes) const {
  return HttpGet::Limits::From(m_Limits, maxBytes, m_Deadline);
}

void HttpDownloadPackage::Run() {
  NameCurrentThread("PackageDownload");
  m_Deadline = m_Clock.Now() + m_Limits.maxDuration;
  std::string error;
  if (!m_Store.Prepare(error)) return Fail(error);
  bool staged = false;
  try {
    staged = Stage();
  } catch (const std::exception& e) {
    RecordFailure(e.what());
  }
  if (!staged) {
    // What is staged stays unused without a switch; it goes before the caller hears.
    m_Store.Discard();
    m_DownState = DownloadPackageState::DownloadPackageState_Failed;
    return;
  }
  if (!m_Store.Switch(error)) return Fail(error);
  m_Switched = true;
}

bool HttpDownloadPackage::Stage() {
  if (!WithAttempts("package config " + m_ConfigName, [this](std::string& e) { return FetchConfig(e); })) return false;
  for (const auto& entry : m_Config.LSPackageItem) {
    if (!PackageFileName::Resolve(m_DataFolder, entry.FileName)) {
      DebugHandler::LogError("Package file name refused: '" + entry.FileName + "'");
      continue;
    }
    if (!PackageConfig::IsNeedDownLoad(entry, m_DataFolder)) continue;
    m_ls_HttpDownloadItem.push_back(std::make_unique<HttpDownloadItem>(
        GetFtpFullPath(entry.FileName), m_Store.StagedPath(entry.FileName).parent_path().string(), entry.MD5,
        m_Store.TempFolder(), m_Clock));
  }
  // Publishes the item list to the main thread.
  m_DownState = DownloadPackageState::DownloadPackageState_File;
  int64_t packageBytes = 0;
  for (const auto& item : m_ls_HttpDownloadItem) {
    const int64_t left = m_Limits.maxPackageBytes - packageBytes;
    const bool packageBound = left < m_Limits.maxFileBytes;
    const std::string what = "package file " + item->SrcUrl() + (packageBound ? " (package limit)" : "");
    const auto limits = FetchLimits(std::max<int64_t>(0, std::min(left, m_Limits.maxFileBytes)));
    if (!WithAttempts(what, [&](std::string& e) { return item->Transfer(limits, &m_Abort, e); })) return false;
    packageBytes += item->GetCurrentLength();
  }
  return true;
}

}  // namespace Corvane
