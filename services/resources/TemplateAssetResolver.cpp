#include "services/resources/TemplateAssetResolver.h"

#include "framework/CorvaneException.h"
#include "services/resources/ResourcesManagerMoudle.h"

namespace Corvane {

std::shared_ptr<Host::Asset> TemplateAssetResolver::Resolve(int id) const {
  auto module = m_Module.lock();
  if (!module)
    throw CorvaneException("template of bundle '" + m_Bundle + "' names asset " + std::to_string(id) +
                           " after its resource module is gone");
  return (*module)->LoadAssetById<HostAsset>(id, m_Mode);
}

}  // namespace Corvane
