#include "services/download/HttpDownloadPackage.h"

#include "framework/DebugHandler.h"
#include "framework/FileTool.h"
#include "framework/JsonUtils.h"
#include "framework/WorkerName.h"
#include "platform/host/engine/Engine.h"
#include "services/download/HttpGet.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

namespace {

bool FetchToMemory(const std::string& url, int64_t maxBytes, const std::atomic<bool>& abort,
                   std::vector<uint8_t>& body, std::string& error) {
  body.clear();
  HttpGet::Limits limits;
  limits.maxBytes = maxBytes;
  const HttpGetResult result = HttpGet::Fetch(
      url,
      [&](std::span<const uint8_t> chunk) {
        body.insert(body.end(), chunk.begin(), chunk.end());
        return true;
      },
      {}, limits, &abort);
  if (!result.ok) error = url + ": " + result.error;
  return result.ok;
}

}  // namespace

HttpDownloadPackage::HttpDownloadPackage(std::string FtpUrl, std::string configurl,
                                         const PackageSignature::PublicKey& publicKey,
                                         std::filesystem::path dataFolder)
    : m_FtpUrl(std::move(FtpUrl)),
      m_ConfigName(std::move(configurl)),
      m_PublicKey(publicKey),
      m_DataFolder(dataFolder.empty() ? Host::Engine::Current().App().PersistentDataPath() : std::move(dataFolder)) {}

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
  if (DownState() != DownloadPackageState::DownloadPackageState_File) return false;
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
  DebugHandler::LogError("Package download failed: " + message);
  {
    std::lock_guard lock(m_FailureLock);
    m_Failure = std::move(message);
  }
  m_DownState = DownloadPackageState::DownloadPackageState_Failed;
}

template <class Step>
bool HttpDownloadPackage::WithAttempts(const std::string& what, Step step) {
  std::string error;
  for (int attempt = 1; attempt <= MaxAttempts && !m_Abort; ++attempt) {
    error.clear();
    if (step(error)) return true;
    DebugHandler::LogWarning(what + ", attempt " + std::to_string(attempt) + ": " + error);
  }
  Fail(what + ": " + (m_Abort ? std::string("stopped") : error));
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
  if (!FetchToMemory(GetFtpFullPath(m_ConfigName), MaxConfigBytes, m_Abort, config, error)) return false;
  if (!FetchToMemory(GetFtpFullPath(signatureName), 1024, m_Abort, signature, error)) return false;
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
  // The signature goes first: a config stored without its signature is refused later.
  if (!FileTool::SaveDataToFile(configPath->string() + PackageSignature::SignatureExt, signature) ||
      !FileTool::SaveDataToFile(*configPath, config)) {
    error = "cannot store the package config";
    return false;
  }
  return true;
}

void HttpDownloadPackage::Run() {
  NameCurrentThread("PackageDownload");
  try {
    if (!WithAttempts("package config " + m_ConfigName, [this](std::string& e) { return FetchConfig(e); })) return;
    for (const auto& entry : m_Config.LSPackageItem) {
      const auto local = PackageFileName::Resolve(m_DataFolder, entry.FileName);
      if (!local) {
        DebugHandler::LogError("Package file name refused: '" + entry.FileName + "'");
        continue;
      }
      if (!PackageConfig::IsNeedDownLoad(entry, m_DataFolder)) continue;
      m_ls_HttpDownloadItem.push_back(std::make_unique<HttpDownloadItem>(
          GetFtpFullPath(entry.FileName), local->parent_path().string(), entry.MD5));
    }
    // Publishes the item list to the main thread.
    m_DownState = DownloadPackageState::DownloadPackageState_File;
    for (const auto& item : m_ls_HttpDownloadItem) {
      if (!WithAttempts("package file " + item->SrcUrl(),
                        [this, &item](std::string& e) { return item->Transfer(&m_Abort, e); })) {
        return;
      }
    }
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

}  // namespace Corvane
