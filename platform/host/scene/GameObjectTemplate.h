#pragma once
// A scene-object template (type "SceneObject"): a tree of named objects with their
// pose, active flag and components. Instantiate makes a fresh, independent copy in
// the scene; the template itself never changes.
//
//   {"type": "SceneObject", "name": "Player", "active": true, "layer": "Player",
//    "position": [0, 0, 0], "rotation": [0, 0, 90],
//    "scale": [1, 1, 1], "components": [{"type": "SpriteRenderer", "sortingOrder": 2}],
//    "children": [{"name": "Text_Name", ...}]}
//
// Reading checks every field and type and fails with HostException naming the
// file and the place; unknown component types fail when instantiated.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/assets/Asset.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/GameObjectTemplateAssets.h"

namespace Host {

class GameObject;
class SceneGraph;
class Transform;

class GameObjectTemplate final : public AssetOf<GameObjectTemplate> {
 public:
  static constexpr size_t kMaxDepth = 64;
  static constexpr size_t kMaxNodes = 100000;

  struct ComponentSpec {
    std::string type;
    bool enabled = true;
    nlohmann::json fields;  // everything but "type" and "enabled"
  };
  struct Node {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 scale = Vector3::One();
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
  };

  // `where` names the source in messages (a bundle and asset, or a file).
  static std::shared_ptr<GameObjectTemplate> Parse(std::string_view text, const std::string& where);
  static std::shared_ptr<GameObjectTemplate> FromJson(const nlohmann::json& root, const std::string& where);

  const Node& Root() const { return m_Root; }
  size_t NodeCount() const { return m_NodeCount; }
  const std::string& Source() const { return m_Where; }

  // Resolves the asset ids its components name when it is instantiated; copies of
  // the template share it.
  void SetAssetResolver(std::shared_ptr<const GameObjectTemplateAssets::Resolver> resolver) {
    m_Resolver = std::move(resolver);
  }
  const std::shared_ptr<const GameObjectTemplateAssets::Resolver>& AssetResolver() const { return m_Resolver; }

  // A new object tree under `parent` (a root of the current scene when null),
  // local pose as in the template. Hooks run once the whole tree exists. On an
  // error nothing is left behind.
  GameObject& Instantiate(Transform* parent = nullptr) const;
  GameObject& Instantiate(SceneGraph& graph, Transform* parent) const;

 private:
  Node m_Root;
  size_t m_NodeCount = 0;
  std::string m_Where;
  std::shared_ptr<const GameObjectTemplateAssets::Resolver> m_Resolver;
};

}  // namespace Host
