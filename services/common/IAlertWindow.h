#pragma once
// The shared alert window of the UI, as the common operations use it: opened on
// the top-bar layer (or reused when open) by whoever implements this.
#include <string>

namespace Corvane {

class IAlertWindow {
 public:
  virtual ~IAlertWindow() = default;
  virtual void AlertAct(const std::string& message) = 0;
  virtual void AlertAct(int textId) = 0;
  virtual void AlertCodeAct(int textId, int code) = 0;
};

}  // namespace Corvane
