/*
 * Works out the default data folder, trying the environment first and the working directory last.
 */
#include "platform/host/engine/Application.h"

#include <cstdlib>

namespace Host {

Application::Application() : m_PersistentDataPath(DefaultPersistentDataPath()) {}

std::filesystem::path Application::DefaultPersistentDataPath() {
  // Only absolute paths count; an empty or relative value falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
    return std::filesystem::path(xdg) / "Corvane";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return std::filesystem::path(home) / ".local" / "share" / "Corvane";
  return std::filesystem::current_path() / "PersistentData";
}

}  // namespace Host
