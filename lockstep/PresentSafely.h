#pragma once
// Runs a presentation step (a sound, an effect, a vibration). A failure there is
// logged and the turn goes on, since nothing of the simulation depends on it.
#include <exception>
#include <string>

#include "framework/DebugHandler.h"

namespace Corvane {

template <class F>
void PresentSafely(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    DebugHandler::LogError(std::string(what) + ": " + e.what());
  }
}

}  // namespace Corvane
