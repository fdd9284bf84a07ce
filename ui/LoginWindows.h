#pragma once
// The login procedure's windows on the UI manager: the login screen, the loading
// bar, the update prompt and the network alert, found through the UI manager at
// every call (the windows come and go with it). UIWiring::Install puts it behind
// ShellSeams::loginWindows.
#include "app/ShellSeams.h"

namespace Corvane {

class LoginWindows final : public GameMain::ILoginWindows {
 public:
  static LoginWindows& Instance();

  void CreateLoginWindow() override;
  void OpenLoginWindow() override;
  void SetStartGoShow(bool show) override;
  void CreateLoadingWindow() override;
  void OpenLoadingWindow() override;
  void SetLoadingActive(bool active) override;
  void ResetPercent() override;
  void SetDesText(int textId) override;
  void SetPercent_Action(float target, float seconds) override;
  // Also true when there is no loading window: no bar is left to wait for.
  bool HasFinish() override;
  void CloseLoadingWindow() override;
  void CreatePromptUpdateWindow() override;
  void OpenNetAlert() override;
};

}  // namespace Corvane
