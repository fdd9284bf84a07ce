#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ModuleRegistry.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "services/quality/QualityManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "tests/support/ProcessReset.h"

using namespace Corvane;

// Each test runs in its own host, so its scene objects go with it, and with its own
// module registry.
TEST(Components, EachFetchesItsModuleFromTheRegistry) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  Host::GameObject& object = Host::GameObject::Create("managers");
  auto* rmm = object.AddComponent<ResourcesManagerComponent>().ResourcesManagerMoudle();
  ASSERT_NE(rmm, nullptr);
  EXPECT_EQ(rmm->Priority(), 10);
  EXPECT_TRUE(rmm->HasAssetHost());
  EXPECT_EQ(rmm, reset.Modules().GetModule<ResourcesManagerMoudle>());
  EXPECT_EQ(object.AddComponent<TableManagerComponent>().TableManager(), reset.Modules().GetModule<TableManager>());
  auto* quality = object.AddComponent<QualityManagerComponent>().QualityManager();
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->Priority(), -10);
}

TEST(Components, TheCurrentRegistryIsTheOneLookup) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  ModuleRegistry inner;
  struct Case {
    const char* component;
    CorvaneModule* (*add)(Host::GameObject&);
  };
  const Case cases[] = {
      {"tables", [](Host::GameObject& o) -> CorvaneModule* { return o.AddComponent<TableManagerComponent>().TableManager(); }},
      {"resources",
       [](Host::GameObject& o) -> CorvaneModule* { return o.AddComponent<ResourcesManagerComponent>().ResourcesManagerMoudle(); }},
      {"quality", [](Host::GameObject& o) -> CorvaneModule* { return o.AddComponent<QualityManagerComponent>().QualityManager(); }},
  };
  for (const auto& c : cases) {
    CorvaneModule* module = nullptr;
    {
      ModuleRegistry::Scope scope(inner);
      module = c.add(Host::GameObject::Create(c.component));
      EXPECT_EQ(&ModuleRegistry::Current(), &inner);
    }
    EXPECT_EQ(&ModuleRegistry::Current(), &reset.Modules()) << c.component;
    const auto& held = inner.CorvaneModules();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](const auto& m) { return m.get() == module; })) << c.component;
  }
  EXPECT_EQ(inner.CorvaneModules().size(), 3u);
  EXPECT_TRUE(reset.Modules().CorvaneModules().empty());
}
