#pragma once
// The busy spinner, shown while a request waits for its answer.
#include <string_view>

#include "platform/host/present/Animator.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class JuHua_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "JuHua_Window";
  static constexpr std::string_view Str_JuhuaAppear = "juhua_appear";
  static constexpr std::string_view Str_JuhuaDefault = "juhua_default";

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnOpenUI() override;
  void OnCloseUI() override;

 private:
  Host::Handle<Host::Animator> m_anim_open;
};

}  // namespace Corvane
