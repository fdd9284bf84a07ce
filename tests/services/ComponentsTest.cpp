#include <gtest/gtest.h>

#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "services/ServiceModules.h"
#include "services/quality/QualityManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"

using namespace Corvane;

// Each test runs in its own host, so its scene objects go with it.
TEST(Components, EachFetchesItsModuleFromTheRegistry) {
  Host::Engine engine;
  ServiceModules::SetLocator(nullptr);
  Host::GameObject& object = Host::GameObject::Create("managers");
  auto* rmm = object.AddComponent<ResourcesManagerComponent>().ResourcesManagerMoudle();
  ASSERT_NE(rmm, nullptr);
  EXPECT_EQ(rmm->Priority(), 10);
  EXPECT_TRUE(rmm->HasAssetHost());
  EXPECT_EQ(rmm, ServiceModules::Get<ResourcesManagerMoudle>());
  EXPECT_EQ(object.AddComponent<TableManagerComponent>().TableManager(), ServiceModules::Get<TableManager>());
  auto* quality = object.AddComponent<QualityManagerComponent>().QualityManager();
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->Priority(), -10);
}

TEST(Components, ARegistryWithoutTheModuleIsAnError) {
  Host::Engine engine;
  ServiceModules::SetLocator([](const ClassInfo&) -> CorvaneModule* { return nullptr; });
  Host::GameObject& object = Host::GameObject::Create("probe");
  struct Case {
    const char* error;
    void (*add)(Host::GameObject&);
  };
  const Case cases[] = {
      {"TableManager NULL ", [](Host::GameObject& o) { o.AddComponent<TableManagerComponent>(); }},
      {"m_rmm NULL ", [](Host::GameObject& o) { o.AddComponent<ResourcesManagerComponent>(); }},
      {"m_qm NULL ", [](Host::GameObject& o) { o.AddComponent<QualityManagerComponent>(); }},
  };
  for (const auto& c : cases) {
    try {
      c.add(object);
      ADD_FAILURE() << c.error;
    } catch (const CorvaneException& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  ServiceModules::SetLocator(nullptr);
}
