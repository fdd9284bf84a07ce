/*
 * Chooses how players look: a colour by camp, and a skeleton asset by skin and camp from the skin
 * table. The camp affects the asset only when both players carry the same skin, to tell them
 * apart. SkinAssetFor replaces an unknown skin with a default, while InitSkin tries no other skin
 * and reports failure.
 */
#include "lockstep/WorldCommon.h"

#include <string>

#include "framework/DebugHandler.h"
#include "framework/ModuleRegistry.h"
#include "lockstep/LockStepPlayer.h"
#include "lockstep/WorldBase.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/TableManager.h"

namespace Corvane {

WorldCommon& WorldCommon::Instance() {
  static WorldCommon instance;
  return instance;
}

Host::Color WorldCommon::GetCampColor(int camp) const {
  if (camp == 0) return {1, 0, 0, 1};
  if (camp == 1) return {0, 0, 1, 1};
  return {1, 0.92156863f, 0.015686275f, 1};
}

int32_t WorldCommon::GetAssetIdBySkinId(const Skin_Table& table, int skinId, int camp) const {
  const Skin_Row* row = table.GetRowById(skinId);
  if (row == nullptr) return -1;
  // With anim_id {10, 11}, camp 1 gives 11 and any other camp 10; with {10} alone, camp 1 gives -1
  // rather than falling back to 10.
  const std::size_t index = camp == 1 ? 1 : 0;
  return index < row->anim_id.size() ? row->anim_id[index] : -1;
}

int32_t WorldCommon::SkinAssetFor(const WorldBase& world, const LockStepPlayer& player, const Skin_Table& table,
                                  int defaultSkin) const {
  const int camp = world.HasSameSkin() ? player.GamePlayerData().m_camp() : 0;
  int32_t asset = GetAssetIdBySkinId(table, player.GamePlayerData().skin(), camp);
  if (asset < 0) {
    DebugHandler::LogWarning("Skin " + std::to_string(player.GamePlayerData().skin()) + " unknown, using " +
                             std::to_string(defaultSkin));
    // The camp is kept for the default skin, so two players who both fall back still get separate
    // variants where that skin has them.
    asset = GetAssetIdBySkinId(table, defaultSkin, camp);
  }
  return asset;
}

bool WorldCommon::InitSkin(const WorldBase& world, const LockStepPlayer& player, Host::SkeletonAnimation& anim) const {
  TableManager* tables = ModuleRegistry::Current().GetModule<TableManager>();
  // A missing table manager and a missing table end alike, in a warning and false.
  auto table = tables != nullptr ? tables->GetTable<Skin_Table>() : nullptr;
  if (!table) {
    DebugHandler::LogWarning("InitSkin: no skin table");
    return false;
  }
  return InitSkin(world, player, anim, *table);
}

bool WorldCommon::InitSkin(const WorldBase& world, const LockStepPlayer& player, Host::SkeletonAnimation& anim,
                           const Skin_Table& table) const {
  const Corvane::GamePlayerData& data = player.GamePlayerData();
  const int32_t asset = GetAssetIdBySkinId(table, data.skin(), world.HasSameSkin() ? data.m_camp() : 0);
  // A negative asset never reaches the loader, so a skin without the variant ends in the warning
  // and false below.
  auto skeleton =
      asset < 0 ? nullptr
                : ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::SkeletonData>(asset);
  if (!skeleton) {
    DebugHandler::LogWarning("InitSkin: no skeleton for skin " + std::to_string(data.skin()));
    return false;
  }
  anim.SetSkeletonData(std::move(skeleton));
  return true;
}

}  // namespace Corvane
