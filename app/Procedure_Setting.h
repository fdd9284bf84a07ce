#pragma once
// Owner of the start-up task tree, and a pass-through state: entering it hands over
// to the login procedure at once. The tree:
//   1. the managers (UTask_AllMg) beside the package-config bootstrap (UTask_GetFtpConfig),
//   2. the asset mode, the registry's init pass and the base bundles (UTask_LoadAsset),
//   3. the tables, the game config and the lobby connection (UTask_InitConfig).
// Each wait between steps is one lockstep frame of game time.
//
// A step that cannot go on (a package config that cannot be read, a packaged file
// that cannot be copied, a base bundle that does not load) stops the tree with the
// error shown in the alert window; the tree then never finishes and the logo stays.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProcedureBase.h"
#include "app/async/UTask.h"
#include "app/async/UTaskSequence.h"
#include "services/download/PackageConfig.h"

namespace GameMain {

class Procedure_Setting : public ProcedureBase {
 public:
  class UTask_AllMg : public Async::UTask {
   public:
    Host::Routine TaskDo() override;
  };

  class UTask_GetFtpConfig : public Async::UTask {
   public:
    Host::Routine TaskDo() override;
    // The stored config at path, or none when it is missing or does not parse (a bad
    // stored config counts as absent, so the packaged files are copied again).
    static std::optional<Corvane::PackageConfig> ReadStored(const std::filesystem::path& path);
    // Writes bytes to folder/name through a temporary file and a rename; the name must
    // be a plain relative name. Returns the error, or an empty text.
    static std::string WriteFileSafely(const std::filesystem::path& folder, const std::string& name,
                                       const std::vector<uint8_t>& bytes);
    // How many packaged files this run copied.
    int Copied() const { return m_Copied; }

   private:
    int m_Copied = 0;
  };

  class UTask_LoadAsset : public Async::UTask {
   public:
    static constexpr const char* Bundles[] = {"ui", "audio", "common", "json", "skin"};
    // Without these the client cannot show or read anything: a failed load stops start-up.
    static bool IsRequired(const std::string& bundle) { return bundle == "ui" || bundle == "json"; }
    Host::Routine TaskDo() override;
  };

  class UTask_InitConfig : public Async::UTask {
   public:
    Host::Routine TaskDo() override;
  };

  // Offered, not part of the tree: warms up the UI shader variants of the bundle "share".
  class UTask_Shader : public Async::UTask {
   public:
    Host::Routine TaskDo() override;
  };

  Async::UTaskSequence& UTaskSequence();
  void OnEnter(ProcedureOwner* fsm) override;

  // Why start-up stopped; empty while it goes on.
  static const std::string& StartUpFailure() { return s_Failure; }
  static void ClearStartUpFailure() { s_Failure.clear(); }
  // Stops start-up: the error is kept, logged and shown in the alert window.
  static void Fail(const std::string& why);

  std::shared_ptr<UTask_GetFtpConfig> GetFtpConfigTask() const { return m_GetFtpConfig; }

 private:
  static inline std::string s_Failure;
  std::unique_ptr<Async::UTaskSequence> m_UTaskSequence;
  std::shared_ptr<UTask_GetFtpConfig> m_GetFtpConfig;
};

}  // namespace GameMain
