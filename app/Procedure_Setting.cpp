/*
 * Holds the start-up work as a tree of tasks: managers and package config side by side, then
 * assets, then tables and the lobby connection. The logo procedure runs the tree before this state
 * is entered, so OnEnter only passes on to the login. Each task ends by awaiting UTask::TaskDo;
 * one that fails calls Fail and returns before that point. The tasks share their results through
 * the entry component and the manager singletons, which is why their order matters.
 */
#include "app/Procedure_Setting.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/GameMainEntry.h"
#include "app/GameMainEntryComponent.h"
#include "app/ProcedureManagerComponent.h"
#include "app/ShellSeams.h"
#include "app/async/Guarded.h"
#include "app/async/UTaskParallel.h"
#include "app/async/WorkScheduler.h"
#include "lockstep/TriggerManagerComponent.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "services/camera/CameraManagerComponent.h"
#include "services/camera/InputManagerComponent.h"
#include "services/common/GameCommon.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/download/PackageFileName.h"
#include "services/effects/EffectManagerComponent.h"
#include "services/log/LogManagerComponent.h"
#include "services/quality/QualityManagerComponent.h"
#include "services/resources/HostRoutineBridge.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "services/scene/SceneManagerComponent.h"
#include "services/sdk/SDKLorvik.h"
#include "services/sdk/SDKManagerComponent.h"
#include "services/settings/DataNodeComponent.h"
#include "services/settings/SettingComponent.h"
#include "services/sound/SoundManagerComponent.h"

namespace GameMain {

using Async::WorkScheduler;

namespace {

// Nullopt means the file could not be opened. An empty file gives an empty vector, which Parse
// then turns down.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Malformed JSON and a failed conversion both throw, and both come back as nullopt, so callers
// have one kind of failure to handle.
std::optional<Corvane::PackageConfig> Parse(const std::vector<uint8_t>& bytes) {
  try {
    const auto j = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
    return j.get<Corvane::PackageConfig>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The app's packaged files: the program's seam, else the SDK plug-in's activity.
std::optional<std::vector<uint8_t>> LoadResData(const std::string& name) {
  if (Corvane::IAndroidActivity* files = ShellSeams::Current().packagedFiles) return files->LoadResData(name);
  // With no seam set and a plug-in of another type the cast gives null, and the file counts as
  // missing.
  auto* lorvik = dynamic_cast<Corvane::SDKLorvik*>(&Corvane::SDKManagerComponent::Instance()->SDKPlugin());
  if (lorvik == nullptr) return std::nullopt;
  return lorvik->LoadResData(name);
}

// Turns a missing entry component into an exception, so callers can chain on the reference without
// a null check.
GameMainEntryComponent& Entry() {
  GameMainEntryComponent* entry = GameMainEntry::GameMainEntryComponent();
  if (entry == nullptr) throw Corvane::CorvaneException("no entry component");
  return *entry;
}

}  // namespace

void Procedure_Setting::Fail(const std::string& why) {
  // Stored and logged first, because the alert may throw this early in start-up. Fail only
  // reports; the task that calls it has to return by itself.
  s_Failure = why;
  Host::LogConsole::Instance().Write(Host::LogType::Error, "start-up stopped: " + why);
  ReportStep("start-up stopped: " + why);
  try {
    Corvane::GameCommon::Instance().AlertText(why);
  } catch (const std::exception& e) {
    Host::LogConsole::Instance().Write(Host::LogType::Error, std::string("no alert window: ") + e.what());
  }
}

Async::UTaskSequence& Procedure_Setting::UTaskSequence() {
  // Built on the first call and returned unchanged afterwards, so the finish callback and the
  // routine the logo procedure sets up belong to the same tree.
  if (!m_UTaskSequence) {
    auto parallel = std::make_shared<Async::UTaskParallel>();
    m_GetFtpConfig = std::make_shared<UTask_GetFtpConfig>();
    parallel->SetList({std::make_shared<UTask_AllMg>(), m_GetFtpConfig});
    m_UTaskSequence = std::make_unique<Async::UTaskSequence>();
    // UTask_LoadAsset starts the modules, so the managers have to be made in the step before it,
    // and UTask_InitConfig loads its tables only after the asset step.
    m_UTaskSequence->SetList({parallel, std::make_shared<UTask_LoadAsset>(), std::make_shared<UTask_InitConfig>()});
  }
  return *m_UTaskSequence;
}

void Procedure_Setting::OnEnter(ProcedureOwner* fsm) {
  // When the seam is not set, nothing happens and the machine stays in this state.
  if (ShellSeams::Current().enterLogin) ShellSeams::Current().enterLogin(*fsm);
}

Host::Routine Procedure_Setting::UTask_AllMg::TaskDo() {
  co_await WorkScheduler::WaitForFrames(1);
  ReportStep("start-up: managers");
  // These calls are made for their effect and not their result: the components should exist before
  // UTask_LoadAsset calls GameMainEntry::Init.
  ProcedureManagerComponent::Instance();
  Corvane::SettingComponent::Instance();
  // The log module adds its capture at the registry's init pass when the entry's
  // switch is on.
  Corvane::LogManagerComponent::Instance()->LogManager()->SetEnable_Log(Entry().Enable_Log());
  Corvane::DataNodeComponent::Instance();
  Corvane::TableManagerComponent::Instance();
  Corvane::QualityManagerComponent::Instance();
  Corvane::SceneManagerComponent::Instance();
  Corvane::InputManagerComponent::Instance();
  Corvane::NetWorkManagerComponent::Instance();
  Corvane::CameraManagerComponent::Instance();
  Corvane::ConfigManagerComponent::Instance();
  Corvane::TriggerManagerComponent::Instance();
  Corvane::SDKManagerComponent::Instance();
  Corvane::EffectManagerComponent::Instance();
  Corvane::SoundManagerComponent::Instance();
  co_await WorkScheduler::WaitForFrames(1);
  co_await UTask::TaskDo();
}

// A missing file and an unreadable one look the same to the caller, and TaskDo answers both by
// copying the packaged files.
std::optional<Corvane::PackageConfig> Procedure_Setting::UTask_GetFtpConfig::ReadStored(
    const std::filesystem::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return Parse(*bytes);
}

// Writes to a temporary file beside the target, a.bin.part for a.bin, and renames it into place,
// so a write that breaks off does not leave half a file under the real name. Returns an empty
// string on success and the reason otherwise.
std::string Procedure_Setting::UTask_GetFtpConfig::WriteFileSafely(const std::filesystem::path& folder,
                                                                   const std::string& name,
                                                                   const std::vector<uint8_t>& bytes) {
  const auto target = Corvane::PackageFileName::Resolve(folder, name);
  if (!target) return "'" + name + "' is not a plain relative file name";
  std::error_code ec;
  // The error code is not checked here: without the folder the stream below does not open, and the
  // flush test reports it.
  std::filesystem::create_directories(target->parent_path(), ec);
  std::filesystem::path temp = *target;
  temp += ".part";
  {
    // The inner block closes the stream before the rename, since Windows can refuse to rename a
    // file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing forces the buffered bytes out, so a full disk shows up here and is not lost in the
    // destructor.
    if (!out.flush()) {
      std::filesystem::remove(temp, ec);
      return "cannot write " + target->string();
    }
  }
  std::filesystem::rename(temp, *target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot put " + target->string() + " in place";
  }
  return {};
}

Host::Routine Procedure_Setting::UTask_GetFtpConfig::TaskDo() {
  m_Copied = 0;
  const std::filesystem::path folder = Host::Engine::Current().App().PersistentDataPath();
  const std::string name = Entry().FtpConfig();
  const std::filesystem::path stored = folder / name;
  Corvane::SDKManagerComponent::Instance()->SDKPlugin();  // its first use starts the SDK
  ReportStep("start-up: package config " + name);

  const auto packagedBytes = LoadResData(name);
  const auto packaged = packagedBytes ? Parse(*packagedBytes) : std::nullopt;
  if (!packaged) {
    Fail("the packaged config " + name + " cannot be read");
    co_return;
  }
  const auto current = ReadStored(stored);
  // A packaged version 7 replaces a stored 6 or an absent config. Against a stored 7 or 8 nothing
  // is copied, so a newer package already in the folder is not overwritten by the older packaged
  // one.
  if (!current || packaged->VersionCode > current->VersionCode) {
    for (const auto& item : packaged->LSPackageItem) {
      const auto bytes = LoadResData(item.FileName);
      const std::string error =
          bytes ? WriteFileSafely(folder, item.FileName, *bytes) : "the packaged file " + item.FileName + " is missing";
      if (!error.empty()) {
        Fail("cannot copy a packaged file: " + error);
        co_return;
      }
      ++m_Copied;
      // One file a frame, so a long copy does not hold up the logo.
      co_await WorkScheduler::WaitForFrames(1);
    }
    // The config goes last. If the copying stops partway, the stored version is still the old one
    // or absent, and the next start copies everything again. The packaged bytes are stored as they
    // came, not written anew from the parsed form.
    const std::string error = WriteFileSafely(folder, name, *packagedBytes);
    if (!error.empty()) {
      Fail("cannot store the package config: " + error);
      co_return;
    }
  }
  ReportStep("start-up: " + std::to_string(m_Copied) + " packaged files copied");
  // Read back from the folder and not taken from the packaged config, because the stored one may
  // be newer and is then the one that counts.
  auto config = ReadStored(stored);
  if (!config) {
    Fail("the stored package config " + stored.string() + " cannot be read");
    co_return;
  }
  Entry().PackageConfig(*config);
  co_await WorkScheduler::WaitForFrames(1);
  co_await UTask::TaskDo();
}

Host::Routine Procedure_Setting::UTask_LoadAsset::TaskDo() {
  ReportStep("start-up: assets");
  Corvane::ResourcesManagerMoudle* rmm = Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  // Set ahead of Init, so the modules start under the entry's asset mode.
  rmm->SetAsset_Mode(Entry().Asset_Mode());
  try {
    GameMainEntry::Init();
  } catch (const std::exception& e) {
    Fail(std::string("the modules did not start: ") + e.what());
    co_return;
  }
  co_await WorkScheduler::WaitForFrames(1);
  // In other modes no bundles are loaded and the task goes straight to its end.
  if (rmm->GetAsset_Mode() == Corvane::Asset_Mode::AssetBundle) {
    for (const char* bundle : Bundles) {
      std::string error;
      // Guarded hands a failure's text to the callback, so the loop can go on to decide whether
      // this bundle may be missing.
      co_await Async::Guarded(Corvane::HostRoutineBridge::Await(rmm->LoadAssetBundleAsync(bundle, {})),
                              [&](const std::string& what) { error = what; });
      // A load that reported no error can still leave no bundle behind, and that counts as a
      // failure too.
      if (error.empty() && rmm->GetLoadedAssetBundle(bundle) == nullptr) error = "not loaded";
      if (error.empty()) {
        ReportStep(std::string("start-up: bundle ") + bundle);
        continue;
      }
      // A required bundle ends the start-up; for another one the warning below is enough and the
      // loop goes on.
      if (IsRequired(bundle)) {
        Fail(std::string("the bundle ") + bundle + " did not load: " + error);
        co_return;
      }
      Host::LogConsole::Instance().Write(Host::LogType::Warning,
                                         std::string("the bundle ") + bundle + " did not load: " + error);
    }
  }
  co_await UTask::TaskDo();
}

Host::Routine Procedure_Setting::UTask_InitConfig::TaskDo() {
  co_await WorkScheduler::WaitForFrames(1);
  ReportStep("start-up: tables");
  // ReLoadTable can fail in two ways, by throwing or by returning false, and both end the task.
  bool loaded = false;
  try {
    loaded = Corvane::ConfigManagerComponent::Instance()->ReLoadTable();
  } catch (const std::exception& e) {
    Fail(std::string("the tables did not load: ") + e.what());
    co_return;
  }
  if (!loaded) {
    Fail("the tables did not load");
    co_return;
  }
  co_await WorkScheduler::WaitForFrames(1);
  ReportStep("start-up: game config, lobby connection");
  try {
    Corvane::ConfigManagerComponent::Instance()->ReLoadConfig();
    Corvane::TcpNetWorkManager* tcp = Corvane::NetWorkManagerComponent::Instance()->TcpNetWorkManager();
    // The configured lobby address replaces the game config's.
    const EntrySettings& settings = Entry().Settings();
    // One of the two settings is enough, and the other value stays the game config's: with only a
    // port of 9000 given, ServerIp is kept and ServerPort becomes 9000.
    if (settings.LobbyIp || settings.LobbyPort) {
      // Each call copies the current game config and changes the copy, so the shared config stays
      // as loaded and a later reload is picked up. With no config loaded, the copy starts from the
      // defaults.
      tcp->SetGameConfigSource([ip = settings.LobbyIp, port = settings.LobbyPort]() {
        auto config = std::make_shared<Corvane::GameConfig>();
        if (auto loaded = Corvane::ConfigManagerComponent::Instance()->GetGameConfig()) *config = *loaded;
        if (ip) config->ServerIp = *ip;
        if (port) config->ServerPort = *port;
        return std::shared_ptr<const Corvane::GameConfig>(config);
      });
    }
    // Comes after the source is set, so the first connection attempt can already use the
    // configured address.
    tcp->StartAutoConnect();
  } catch (const std::exception& e) {
    Fail(std::string("the game config did not load: ") + e.what());
    co_return;
  }
  co_await UTask::TaskDo();
}

Host::Routine Procedure_Setting::UTask_Shader::TaskDo() {
  Corvane::ResourcesManagerMoudle* rmm = Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  // Headless there is nothing to warm up; the look-up still tells whether it exists.
  auto variants = rmm->LoadBundleObject("share", "UIShaderVariants");
  (void)variants;
  // The look-up's result is not tested, so a null one ends the task in the same way.
  co_await UTask::TaskDo();
}

}  // namespace GameMain
