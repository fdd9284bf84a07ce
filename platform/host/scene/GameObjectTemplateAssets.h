#pragma once
// The assets a template's components name by asset id. The host keeps no asset
// table: the program fills the Resolver (the services' resources module does,
// for the bundle each template came from) and sets it on the templates it hands
// out. A template without one may name no assets.
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/assets/Asset.h"
#include "platform/host/scene/JsonFields.h"

namespace Host {

class GameObjectTemplateAssets {
 public:
  class Resolver {
   public:
    virtual ~Resolver() = default;
    // The asset of that id, or null when there is none. May throw the program's
    // own error for an id it does not know.
    virtual std::shared_ptr<Asset> Resolve(int id) const = 0;
  };

  GameObjectTemplateAssets() = default;
  explicit GameObjectTemplateAssets(const Resolver* resolver) : m_Resolver(resolver) {}

  // The asset whose id the field `key` holds, as T (`kind` names T in messages).
  // HostException naming the place when there is no resolver, or the id resolves
  // to nothing or to another kind of asset.
  template <class T>
  std::shared_ptr<T> Get(const JsonFields& f, std::string_view key, std::string_view kind) const {
    const int id = f.Int(key);
    if (m_Resolver == nullptr) f.Fail(key, "names asset " + std::to_string(id) + " but the template has no asset resolver");
    std::shared_ptr<Asset> asset = m_Resolver->Resolve(id);
    if (asset == nullptr) f.Fail(key, "asset " + std::to_string(id) + " not found");
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (typed == nullptr) f.Fail(key, "asset " + std::to_string(id) + " is not " + std::string(kind));
    return typed;
  }

 private:
  const Resolver* m_Resolver = nullptr;
};

}  // namespace Host
