/*
 * Both calls contain whatever the bound function throws: one yields an empty any, the other false.
 */
#include "framework/NObject.h"

namespace Corvane {

std::any CachedFunc::Execute(std::span<const std::any> pars) const {
  if (!func) return {};
  try {
    return Run(pars);
  } catch (...) {
    return {};
  }
}

bool NObject::Execute(int32_t funcID, std::span<const std::any> parameters) {
  auto it = m_Dict_CachedFunc.find(funcID);
  if (it == m_Dict_CachedFunc.end()) return false;
  const CachedFunc& cached = it->second;
  try {
    if (cached.takesArray) {
      // The arguments are the function's own: its one argument is an array.
      const auto* array = parameters.size() == 1 ? std::any_cast<std::vector<std::any>>(&parameters[0]) : nullptr;
      // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
      // count or type ends here.
      if (!array) return false;
      cached.Run(*array);
    } else {
      cached.Run(parameters);
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace Corvane
