/*
 * Checks that service components get their modules from the current module registry and that
 * creating a component is enough to register its module. Each test starts with its own process
 * reset, which supplies the default registry, and an engine for the scene objects. A component is
 * added or its instance fetched, and the module it returns is compared by address with what the
 * registry holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/ModuleRegistry.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "services/quality/QualityManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "services/settings/DataNodeComponent.h"
#include "services/settings/SettingComponent.h"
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
  // The lambdas capture nothing, so they convert to plain function pointers. They return the
  // common base type, which lets one loop compare modules of different classes.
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
      // The inner registry is current only inside this block. The component must be created here,
      // because the module has to end up in the registry that is current at that moment.
      ModuleRegistry::Scope scope(inner);
      module = c.add(Host::GameObject::Create(c.component));
      EXPECT_EQ(&ModuleRegistry::Current(), &inner);
    }
    EXPECT_EQ(&ModuleRegistry::Current(), &reset.Modules()) << c.component;
    const auto& held = inner.CorvaneModules();
    // The registry owns its modules through smart pointers, so the search compares the raw
    // addresses.
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](const auto& m) { return m.get() == module; })) << c.component;
  }
  EXPECT_EQ(inner.CorvaneModules().size(), 3u);
  // The outer registry stays empty: no component also registered its module there.
  EXPECT_TRUE(reset.Modules().CorvaneModules().empty());
}

TEST(Components, CreationRegistersTheSettingAndDataNodeModules) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  // The data path is set before the settings component is created, so it is in place for anything
  // creation reads.
  engine.App().SetPersistentDataPath(std::filesystem::temp_directory_path());
  SettingComponent& settings = *SettingComponent::Instance();
  DataNodeComponent& nodes = *DataNodeComponent::Instance();
  const auto& modules = reset.Modules().CorvaneModules();
  // The count is taken before the first GetModule call and again after the lookups. It shows that
  // creation alone registered both modules and that the lookups added none.
  ASSERT_EQ(modules.size(), 2u);
  EXPECT_EQ(settings.ISettingManager(), reset.Modules().GetModule<SettingManager>());
  DataNodeManager* store = nodes.DataNodeManager();
  EXPECT_EQ(store, reset.Modules().GetModule<DataNodeManager>());
  EXPECT_EQ(modules.size(), 2u);

  EXPECT_EQ(store->Count(), 0u);
  EXPECT_EQ(store->GetData("room"), std::nullopt);
  store->SetData("room", "12");
  // Writing an existing key replaces its value, so one removal empties the store and the second
  // finds nothing and returns false.
  store->SetData("room", "13");
  EXPECT_EQ(store->GetData("room"), "13");
  EXPECT_TRUE(store->HasData("room"));
  EXPECT_TRUE(store->RemoveData("room"));
  EXPECT_FALSE(store->RemoveData("room"));
  EXPECT_EQ(store->Count(), 0u);
}
