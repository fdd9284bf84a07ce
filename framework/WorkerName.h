#pragma once
#include <string>

namespace Corvane {

// Names the calling thread for debuggers and the system's thread lists (Linux keeps
// the first 15 characters).
void NameCurrentThread(const std::string& name);

}  // namespace Corvane
