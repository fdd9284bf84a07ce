#pragma once
// A host for the sound and effect tests: its own engine and persistent folder, the
// resource module on an in-memory asset layer with a small asset table.
#include <memory>
#include <string>

#include "platform/host/assets/AudioClip.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "tests/services/FakeAssetHost.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"

struct ServicesHost {
  Corvane::Testing::ProcessReset reset;
  Host::Engine engine;
  Corvane::Testing::TempFolder data{"services"};
  std::shared_ptr<Corvane::Testing::FakeAssetHost> assets = std::make_shared<Corvane::Testing::FakeAssetHost>();
  Corvane::ResourcesManagerMoudle* rmm = nullptr;

  // rows: {id, resource path}; each row's asset is put in by the caller.
  explicit ServicesHost(const std::vector<std::pair<int, std::string>>& rows) {
    Host::LogConsole::Instance().SetEcho(false);
    engine.App().SetPersistentDataPath(data.Path());
    std::string table = "[";
    for (const auto& [id, path] : rows) {
      if (table.size() > 1) table += ",";
      table += R"({"id":)" + std::to_string(id) + R"(,"AssetBundleName":"common","AssetName":"a)" + std::to_string(id) +
               R"(","ResourceName":")" + path + R"(","des":"","tag":1})";
    }
    assets->AddText("Json/AssetPackage", table + "]");
    rmm = reset.Modules().GetModule<Corvane::ResourcesManagerMoudle>();
    rmm->SetAssetHost(assets);
    rmm->Init();
  }
  ~ServicesHost() { Host::LogConsole::Instance().SetEcho(true); }
};
