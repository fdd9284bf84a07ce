#pragma once
// Calls by id on a framework object: NObj1's two marked methods, the int and the
// string form of SetId.
#include <string>
#include <vector>

#include "framework/NObject.h"
#include "framework/NRFC.h"

namespace Corvane::FeatureScenes {

class NObj1 final : public NObject {
 public:
  NObj1() { RebuildMethodList(this); }
  void SetId(int /*id*/) { ++calls; }
  void SetId(std::string /*id*/) { ++calls; }
  static std::vector<NRFC::Method<NObj1>> NRFCMethods() {
    return {NRFC::Mark<static_cast<void (NObj1::*)(int)>(&NObj1::SetId)>(1),
            NRFC::Mark<static_cast<void (NObj1::*)(std::string)>(&NObj1::SetId)>(2)};
  }
  int calls = 0;
};

class Test3 {
 public:
  // The scene's start: logs "11", then method 1 with 3 and method 2 with "str3".
  std::string Start();
};

}  // namespace Corvane::FeatureScenes
