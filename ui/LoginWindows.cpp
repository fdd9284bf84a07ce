/*
 * Forwards the login procedure's window calls to the UI manager. It keeps no window pointers: each
 * call finds its window by class, so a window may be destroyed and made again between calls. Calls
 * that set something on a window do nothing while that window does not exist, and the value is not
 * remembered, so creation has to come first.
 */
#include "ui/LoginWindows.h"

#include "app/Procedure_Login.h"
#include "ui/UIManagerComponent.h"
#include "ui/windows/Alert_Net_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/Login_Window.h"
#include "ui/windows/PromptUpdate_Window.h"

namespace Corvane {

namespace {
using GameMain::Procedure_Login;

UIManagerComponent& UI() { return *UIManagerComponent::Instance(); }
Login_Window* Login() { return UI().GetUI<Login_Window>(); }
Loading_Window* Loading() { return UI().GetUI<Loading_Window>(); }
}  // namespace

LoginWindows& LoginWindows::Instance() {
  static LoginWindows windows;
  return windows;
}

// Loaded from a built-in resource path, which needs no UI table row.
void LoginWindows::CreateLoginWindow() {
  UI().CreateUIWindowByResources<Login_Window>(UIType::Normal, Procedure_Login::LoginWindow);
}

void LoginWindows::OpenLoginWindow() { UI().OpenInstanceUIWindow<Login_Window>(UIType::Normal); }

void LoginWindows::SetStartGoShow(bool show) {
  if (Login_Window* login = Login()) login->SetStartGoShow(show);
}

void LoginWindows::CreateLoadingWindow() {
  UI().CreateUIWindowByResources<Loading_Window>(UIType::TopBar, Procedure_Login::LoadingWindow);
}

// The type counts only when a window has to be made: one already created by CreateLoadingWindow is
// reused and stays in its TopBar layer.
void LoginWindows::OpenLoadingWindow() { UI().OpenInstanceUIWindow<Loading_Window>(UIType::Normal); }

void LoginWindows::SetLoadingActive(bool active) { UI().SetActiveUIWindow<Loading_Window>(active); }

void LoginWindows::ResetPercent() {
  if (Loading_Window* loading = Loading()) loading->ResetPercent();
}

void LoginWindows::SetDesText(int textId) {
  if (Loading_Window* loading = Loading()) loading->SetDesText(textId);
}

void LoginWindows::SetPercent_Action(float target, float seconds) {
  if (Loading_Window* loading = Loading()) loading->SetPercent_Action(target, seconds);
}

// One lookup serves both the null test and the call.
bool LoginWindows::HasFinish() {
  Loading_Window* loading = Loading();
  return loading == nullptr || loading->HasFinish();
}

void LoginWindows::CloseLoadingWindow() { UI().CloseUIWindow<Loading_Window>(); }

void LoginWindows::CreatePromptUpdateWindow() {
  UI().CreateUIWindowByResources<PromptUpdate_Window>(UIType::TopBar, Procedure_Login::PromptUpdateWindow);
}

// No built-in resource is named here, so a first alert is made through the UI table.
void LoginWindows::OpenNetAlert() { UI().OpenInstanceUIWindow<Alert_Net_Window>(UIType::TopBar); }

}  // namespace Corvane
