#pragma once
// The first procedure: the logo fades in over 0.3 s and is held for 2 s while the
// setting procedure's task tree runs on the work scheduler; when both are done the
// logo fades out over 0.3 s, the setting and main procedures are added, the machine
// changes to the setting procedure and the logo procedure is removed.
#include <memory>
#include <string>
#include <vector>

#include "app/ProcedureBase.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/present/SpriteRenderer.h"

namespace GameMain {

class Procedure_Setting;

class Procedure_Logo : public ProcedureBase {
 public:
  static constexpr float TLogo_Display = 2.0f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr const char* LogoTemplate = "Logo/Sp_Logo";

  Procedure_Logo();
  ~Procedure_Logo() override;

  void OnEnter(ProcedureOwner* fsm) override;
  void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy(ProcedureOwner* fsm) override;

  const std::shared_ptr<Procedure_Setting>& Pd_Setting();
  Host::SpriteRenderer* Sp_Logo() const { return m_Sp_Logo.Get(); }
  bool SettingLoaded() const { return m_bSettingLoad; }
  bool LogoLoaded() const { return m_bLogoLoad; }

 private:
  void LogoAppear(const std::string& spritePath, float hold);
  void LogoDisappear(ProcedureOwner* fsm);
  void HandOver(ProcedureOwner* fsm);

  std::shared_ptr<Procedure_Setting> m_Pd_Setting;
  bool m_bSettingLoad = false;
  bool m_bLogoLoad = false;
  std::vector<std::string> m_Ls_Logos;
  Host::Handle<Host::SpriteRenderer> m_Sp_Logo;
};

}  // namespace GameMain
