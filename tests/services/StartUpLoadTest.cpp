// The start-up table load as the client wires it: the manager components take
// their modules from the registry, the trigger component registers the lockstep
// tables, and the config component loads every table. Its own executable, so that
// no other test has registered a table type before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lockstep/TriggerManagerComponent.h"
#include "lockstep/TriggerTables.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "tests/support/ProcessReset.h"

using namespace Corvane;

TEST(StartUpLoad, FifteenTablesFrom2000To2014InOrder) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  const char* source = std::getenv("CORVANE_SOURCE_DIR");
  Host::Resources::SetRoot(std::string(source ? source : ".") + "/data/Resources");
  TriggerManagerComponent::Instance();
  ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->Init();
  ASSERT_TRUE(ConfigManagerComponent::Instance()->ReLoadTable());

  const auto& tables = TableManagerComponent::Instance()->TableManager()->Dict_Table();
  ASSERT_EQ(tables.size(), 15u);
  int assetId = 2000;
  for (const auto& table : tables) {
    EXPECT_TRUE(table->IsLoad()) << table->Name();
    EXPECT_EQ(table->AssetId(), assetId++) << table->Name();
  }
  // The schedulers' frame arrays come from the loaded tables.
  TriggerTables played = TriggerTables::FromSource();
  EXPECT_NE(played.GameCommands, nullptr);
  EXPECT_NE(played.FrameArrays, nullptr);
}
