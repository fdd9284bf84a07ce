#pragma once
// A shader (type "Shader"): a name that materials refer to, with the parameters it
// declares and their defaults. Nothing is compiled headless.
#include <map>
#include <string>

#include "platform/host/assets/Asset.h"

namespace Host {

class Shader final : public AssetOf<Shader> {
 public:
  std::string shaderName;               // what materials name ("UI/Dissolve")
  std::map<std::string, float> floats;  // declared float parameters with defaults
};

}  // namespace Host
