#pragma once
// Resolves the asset ids a scene-object template names through the resource
// module that handed the template out, in the mode it came from (its bundle, or
// the built-in resources).
#include <memory>
#include <string>

#include "platform/host/scene/GameObjectTemplateAssets.h"
#include "services/resources/Asset_Mode.h"

namespace Corvane {

class ResourcesManagerMoudle;

class TemplateAssetResolver final : public Host::GameObjectTemplateAssets::Resolver {
 public:
  // `module` expires with the module, so a template kept longer never reaches a
  // module that is gone.
  TemplateAssetResolver(std::weak_ptr<ResourcesManagerMoudle* const> module, Asset_Mode mode, std::string bundle)
      : m_Module(std::move(module)), m_Mode(mode), m_Bundle(std::move(bundle)) {}

  // The asset of the id in the template's mode; the module's "Asset id<id>" for an
  // id the table lacks, CorvaneException once the module is gone.
  std::shared_ptr<Host::Asset> Resolve(int id) const override;

  Asset_Mode Mode() const { return m_Mode; }
  const std::string& Bundle() const { return m_Bundle; }

 private:
  std::weak_ptr<ResourcesManagerMoudle* const> m_Module;
  Asset_Mode m_Mode;
  std::string m_Bundle;
};

}  // namespace Corvane
