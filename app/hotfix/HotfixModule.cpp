#include "app/hotfix/HotfixModule.h"

#include "app/hotfix/ScriptHelper.h"
#include "framework/DebugHandler.h"
#include "framework/ModuleRegistry.h"
#include "services/download/PackageVerifier.h"

namespace GameMain {

using Corvane::DebugHandler;
using Corvane::Script::ScriptStaticMethod;

HotfixModule::~HotfixModule() = default;

HotfixModule* HotfixModule::Instance() {
  // Looked up each time: tests swap the current registry, and a cached pointer
  // would outlive the registry that owned it.
  return Corvane::ModuleRegistry::Current().GetModule<HotfixModule>();
}

HotfixModule::ModuleSource HotfixModule::VerifiedPackageSource(std::filesystem::path folder, std::string configName,
                                                             Corvane::PackageSignature::PublicKey key) {
  return [folder = std::move(folder), configName = std::move(configName), key](const std::string& fileName) {
    ModuleFile file;
    file.bytes = Corvane::PackageVerifier::ReadVerifiedFile(folder, configName, key, fileName);
    if (!file.bytes) {
      file.error = fileName + " is not a verified file of the package " + configName +
                   " (missing, unsigned or tampered)";
    }
    return file;
  };
}

bool HotfixModule::Fail(const std::string& error) {
  DebugHandler::LogError("HotfixModule: the hot-fix module is not loaded: " + error);
  HotFix_Dispose();
  return false;
}

bool HotfixModule::Init() {
  if (m_IsLoad) return true;  // one load per process
  if (!m_Source) return Fail("no verified source for the module's files");
  ModuleFile dll = m_Source(DllName);
  if (!dll.bytes) return Fail(dll.error.empty() ? std::string(DllName) + " cannot be read" : dll.error);
  ModuleFile pdb = m_Source(PdbName);
  if (!pdb.bytes) return Fail(pdb.error.empty() ? std::string(PdbName) + " cannot be read" : pdb.error);
  m_Dll = std::move(*dll.bytes);
  m_Pdb = std::move(*pdb.bytes);

  m_Update_Act = {};
  m_Host = std::make_unique<Corvane::Script::ScriptHost>(
      [](const std::string& message) { DebugHandler::LogError("HotFix: " + message); });
  // The bindings go in before the module's main chunk runs, so its top-level code
  // already sees the host's classes.
  ScriptHelper::InitScriptRuntime(*m_Host);
  const std::string error = m_Host->Load(m_Dll, m_Pdb);
  if (!error.empty()) return Fail(error);

  m_Init = std::make_unique<ScriptStaticMethod>(*m_Host, EntryType, "Init", 0);
  m_Shutdown = std::make_unique<ScriptStaticMethod>(*m_Host, EntryType, "Shutdown", 0);
  m_HandleEvent_HotFix = std::make_unique<ScriptStaticMethod>(*m_Host, EntryType, "HandleEvent_HotFix", 3);
  m_IsLoad = true;
  // From here on the module leads; an error in its Init is logged by the host and
  // the module stays loaded, as it may have installed its handlers before failing.
  m_Init->Run();
  return true;
}

void HotfixModule::Update(float elapseSeconds, float realElapseSeconds) {
  if (m_Update_Act) m_Update_Act(elapseSeconds, realElapseSeconds);
}

bool HotfixModule::Shutdown() {
  if (m_IsLoad && m_Shutdown) m_Shutdown->Run();
  HotFix_Dispose();
  return true;
}

void HotfixModule::HotFix_Dispose() {
  m_Init.reset();
  m_Shutdown.reset();
  m_HandleEvent_HotFix.reset();
  m_Update_Act = {};
  m_Host.reset();  // delegates still held elsewhere turn into no-ops
  m_Dll.clear();
  m_Pdb.clear();
  m_IsLoad = false;
}

Corvane::EventMsgPool<HotfixModule::Value, HotfixModule::Value>& HotfixModule::EventMsgPool() {
  if (!m_Evt_MsgPool) {
    m_Evt_MsgPool = std::make_unique<Corvane::EventMsgPool<Value, Value>>();
    m_Evt_MsgPool->Clear();
  }
  return *m_Evt_MsgPool;
}

void HotfixModule::SendEvent_ToHotFix(uint32_t id, Value sender, Value parameter) {
  if (!m_IsLoad || !m_HandleEvent_HotFix) return;
  m_HandleEvent_HotFix->Run(static_cast<int64_t>(id), std::move(sender), std::move(parameter));
}

void HotfixModule::HandleEvent_ToMoudle(uint32_t id, Value sender, Value parameter) {
  EventMsgPool().FireEvent(id, std::move(sender), std::move(parameter));
}

}  // namespace GameMain
