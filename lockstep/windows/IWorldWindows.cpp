/*
 * Supplies the stand-by manager for running without a UI: opening and lookup give null, closing
 * and destroying do nothing, so callers must still check the window.
 */
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {
namespace {
class NoWindows final : public IWorldWindows {
 public:
  IWorldWindow* OpenInstanceUIWindow(std::string_view, int) override { return nullptr; }
  void CloseUIWindow(std::string_view) override {}
  void DestroyUI(std::string_view) override {}
  IWorldWindow* GetUI(std::string_view) override { return nullptr; }
};
}  // namespace

IWorldWindows& IWorldWindows::None() {
  static NoWindows none;
  return none;
}

}  // namespace Corvane
