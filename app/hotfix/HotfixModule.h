#pragma once
// The hot-fix host: the framework module that loads the downloaded script module,
// runs its entry points ("Init", "Shutdown", "HandleEvent_HotFix" on the table
// "HotFix.HotFixMain"), passes this system's events to it and takes its events back.
//
// The module runs only from bytes a verifier accepted: the host reads "HotFix.dll"
// and "HotFix.pdb" through its ModuleSource, which the login procedure points at the
// verified package (VerifiedPackageSource). Without a source nothing loads. Every
// call into the script is protected: a script error is logged with the module's
// chunk name and line, and the caller (an event, the frame) goes on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/CorvaneModule.h"
#include "framework/Delegate.h"
#include "framework/EventMsgPool.h"
#include "platform/script/ScriptHost.h"
#include "services/download/PackageSignature.h"

namespace GameMain {

// The ids of the events this system sends to the hot-fix module.
enum class AssemblyMsgEnum : uint32_t {
  LoginClick_Msg = 10,
  GameOver_Msg = 100,
  InGameDrops_Msg = 101,
};

class HotfixModule : public Corvane::CorvaneModule {
 public:
  using Value = Corvane::Script::Value;
  using UpdateAction = Corvane::Delegate<void(float, float)>;

  // One file of the module: its bytes, or why there are none.
  struct ModuleFile {
    std::optional<std::vector<uint8_t>> bytes;
    std::string error;
  };
  using ModuleSource = std::function<ModuleFile(const std::string& fileName)>;

  static constexpr const char* DllName = "HotFix.dll";
  static constexpr const char* PdbName = "HotFix.pdb";
  static constexpr const char* EntryType = "HotFix.HotFixMain";

  HotfixModule() = default;
  ~HotfixModule() override;

  // The registry's module, created on first use.
  static HotfixModule* Instance();

  // The files of the stored package in folder that its signed config (configName,
  // checked with key) lists with matching digests; anything else is refused.
  static ModuleSource VerifiedPackageSource(std::filesystem::path folder, std::string configName,
                                            Corvane::PackageSignature::PublicKey key);
  void SetModuleSource(ModuleSource source) { m_Source = std::move(source); }

  // Loads the module and runs its "Init". True when the module is loaded; false (and
  // the error logged) when a file is missing or refused, or the script does not load.
  bool Init() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Runs the module's "Shutdown" when it is loaded, then disposes.
  bool Shutdown() override;
  void HotFix_Dispose();

  bool IsLoad() const noexcept { return m_IsLoad; }
  const UpdateAction& Update_Act() const noexcept { return m_Update_Act; }
  void Update_Act(UpdateAction act) { m_Update_Act = std::move(act); }
  Corvane::EventMsgPool<Value, Value>& EventMsgPool();

  // To the module: dropped (not queued) while it is not loaded.
  void SendEvent_ToHotFix(uint32_t id, Value sender = {}, Value parameter = {});
  // From the module into this system: fired on the event pool.
  void HandleEvent_ToMoudle(uint32_t id, Value sender, Value parameter);

  // The script host while loaded (bindings register their functions on it), else null.
  Corvane::Script::ScriptHost* ScriptHost() noexcept { return m_Host.get(); }

  // A host delegate calling fn. The same script function always gives equal
  // delegates, so removing what the script added finds it.
  template <class... A>
  static Corvane::Delegate<void(A...)> MakeAction(const std::shared_ptr<Corvane::Script::ScriptFunction>& fn) {
    if (!fn) return {};
    return Corvane::Delegate<void(A...)>(fn.get(), [fn](A... args) { fn->Call({ToValue(args)...}); });
  }

 private:
  static Value ToValue(Value v) { return v; }
  static Value ToValue(float f) { return static_cast<double>(f); }
  static Value ToValue(int32_t i) { return static_cast<int64_t>(i); }
  static Value ToValue(uint32_t i) { return static_cast<int64_t>(i); }

  bool Fail(const std::string& error);

  ModuleSource m_Source;
  std::unique_ptr<Corvane::Script::ScriptHost> m_Host;
  std::unique_ptr<Corvane::Script::ScriptStaticMethod> m_Init, m_Shutdown, m_HandleEvent_HotFix;
  std::vector<uint8_t> m_Dll, m_Pdb;
  bool m_IsLoad = false;
  UpdateAction m_Update_Act;
  std::unique_ptr<Corvane::EventMsgPool<Value, Value>> m_Evt_MsgPool;
};

}  // namespace GameMain
