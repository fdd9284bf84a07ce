#pragma once
// The feature scenes with little behaviour of their own: the empty test runner, the
// download holder, the particle workbench's plumbing and the type-keyed pool table.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "framework/TInstance.h"
#include "platform/host/math/Vector3.h"
#include "services/effects/EftCache.h"

namespace Corvane::FeatureScenes {

class TestCase {
 public:
  void RunTest(const std::string& /*name*/) {}
};

// Holds what a package download needs; nothing starts one.
class TestHttp {
 public:
  // A private test server of the developer's; a setting, never a built-in address.
  std::string DownloadUrl;
  std::string PackageConfig = "PackageConfig.txt";
  std::vector<std::string> DownloadItems;
  void DownloadFinish();
};

// An event of one int, an effect cache and a root node with two empty children; the
// vector helpers add (1, 1, 1).
class TestParticle {
 public:
  std::string Start();
  void Update();
  Host::Vector3 TestV31(Host::Vector3 v) const { return v + TestV32; }
  void Show() {}

  std::function<void(int)> Evt_1;
  Host::Vector3 TestV32{1, 1, 1};
  int Acts() const { return m_Acts; }

 private:
  void TestAct(float /*value*/) { ++m_Acts; }

  std::unique_ptr<EftCache> m_EftCache;
  CNodeBehaviour m_Root;
  CNodeBehaviour m_Child1, m_Child2;
  int m_Acts = 0;
};

// A dictionary from type to object pool that nothing uses.
class TypeDictPool : public TInstance<TypeDictPool> {
 public:
  std::map<std::type_index, std::any> m_Dict;
};

}  // namespace Corvane::FeatureScenes
