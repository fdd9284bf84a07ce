/*
 * Turns JSON into a checked tree of plain nodes once, then builds scene objects from that tree on
 * each Instantiate. Parse and FromJson run Reader over the document, which stops at the first bad
 * field. Instantiate walks the stored nodes with Build inside a graph batch, and there the
 * component registry reads the fields that Reader left unchecked. Both walks compose the same kind
 * of path, so errors from either stage name the place in the source.
 */
#include "platform/host/scene/GameObjectTemplate.h"

#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/scene/JsonFields.h"
#include "platform/host/scene/LayerMask.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

namespace {

struct Reader {
  // Shared by the whole recursion, so it counts the nodes of the entire tree and not those of one
  // branch.
  size_t nodes = 0;

  void ReadNode(const nlohmann::json& json, const std::string& where, size_t depth, GameObjectTemplate::Node& node) {
    // The root is depth 0, so depth 64 still passes and 65 throws; this also bounds the recursion.
    if (depth > GameObjectTemplate::kMaxDepth) throw HostException(where + ": nested too deep");
    if (++nodes > GameObjectTemplate::kMaxNodes) throw HostException(where + ": too many objects");
    JsonFields f(json, where);
    if (depth == 0) {
      f.AllowOnly({"type", "name", "active", "layer", "position", "rotation", "scale", "components", "children"});
      // The type is optional at the root, and children may not give one at all.
      if (f.Has("type") && f.String("type") != "SceneObject") f.Fail("type", "must be \"SceneObject\"");
    } else {
      f.AllowOnly({"name", "active", "layer", "position", "rotation", "scale", "components", "children"});
    }
    node.name = f.String("name", "GameObject");
    node.active = f.Bool("active", true);
    if (f.Has("layer")) {
      // A layer number or a layer name.
      if (json["layer"].is_string()) {
        node.layer = LayerMask::NameToLayer(f.String("layer"));
        if (node.layer < 0) f.Fail("layer", "names no layer");
      } else {
        node.layer = f.Int("layer");
        // Checked here because GameObject::SetLayer would quietly turn an out-of-range number into
        // layer 0.
        if (node.layer < 0 || node.layer > 31) f.Fail("layer", "must be 0 to 31");
      }
    }
    node.position = f.Vec3("position");
    node.rotation = f.Vec3("rotation");
    node.scale = f.Vec3("scale", Vector3::One());
    const auto& components = f.Array("components");
    for (size_t i = 0; i < components.size(); ++i) {
      const std::string at = f.At("components/" + std::to_string(i));
      JsonFields c(components[i], at);
      if (!c.Has("type")) throw HostException(at + ": missing component type");
      GameObjectTemplate::ComponentSpec spec;
      spec.type = c.String("type");
      spec.enabled = c.Bool("enabled", true);
      // Component fields stay raw JSON until instantiation. The two common members are removed
      // because the component's own reader, or the empty list used without one, would reject them
      // as unknown.
      spec.fields = components[i];
      spec.fields.erase("type");
      spec.fields.erase("enabled");
      node.components.push_back(std::move(spec));
    }
    const auto& children = f.Array("children");
    // Sized once before recursing, so the reference to each child node stays valid while it is
    // filled in place.
    node.children.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i)
      ReadNode(children[i], f.At("children/" + std::to_string(i)), depth + 1, node.children[i]);
  }
};

void Build(SceneGraph& graph, const GameObjectTemplate::Node& node, const std::string& where,
           const GameObjectTemplateAssets& assets, Transform* parent, GameObject*& root) {
  GameObject& go = graph.CreateObject(node.name);
  // Recorded before any component is created, so a failure further down still leaves the caller a
  // root to destroy.
  if (root == nullptr) root = &go;
  Transform& t = go.GetTransform();
  // Attaching at once is harmless here: the walk reads template nodes, not the scene, so it cannot
  // run into its own output.
  if (parent != nullptr) t.SetParent(parent, false);
  t.SetLocalPosition(node.position);
  t.SetLocalEulerAngles(node.rotation);
  t.SetLocalScale(node.scale);
  go.SetLayer(node.layer);
  go.SetActive(node.active);
  for (size_t i = 0; i < node.components.size(); ++i) {
    const auto& spec = node.components[i];
    JsonFields fields(spec.fields, where + "/components/" + std::to_string(i));
    auto component = ComponentRegistry::Instance().Create(spec.type, fields, assets);
    // Set before attaching, since attaching to an active object may run its hooks straight away.
    component->SetEnabled(spec.enabled);
    go.AddComponent(std::move(component));
  }
  for (size_t i = 0; i < node.children.size(); ++i)
    Build(graph, node.children[i], where + "/children/" + std::to_string(i), assets, &t, root);
}

}  // namespace

std::shared_ptr<GameObjectTemplate> GameObjectTemplate::Parse(std::string_view text, const std::string& where) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which is then
  // reported with the source name.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw HostException(where + ": not valid JSON");
  return FromJson(json, where);
}

std::shared_ptr<GameObjectTemplate> GameObjectTemplate::FromJson(const nlohmann::json& root, const std::string& where) {
  auto t = std::make_shared<GameObjectTemplate>();
  Reader reader;
  // The colon ends the source name and At adds the rest: "a.json" becomes "a.json:", and a bad
  // layer in the first child is reported at "a.json:/children/0/layer".
  reader.ReadNode(root, where + ":", 0, t->m_Root);
  t->m_NodeCount = reader.nodes;
  t->m_Where = where;
  t->SetName(t->m_Root.name);
  return t;
}

GameObject& GameObjectTemplate::Instantiate(Transform* parent) const {
  return Instantiate(parent != nullptr ? parent->GetGameObject().Graph() : SceneGraph::Current(), parent);
}

GameObject& GameObjectTemplate::Instantiate(SceneGraph& graph, Transform* parent) const {
  GameObject* root = nullptr;
  SceneGraph::Batch batch(graph);
  try {
    // The assets object only borrows the resolver, which m_Resolver keeps alive; a null one
    // matters only if a component names an asset.
    Build(graph, m_Root, m_Where + ":", GameObjectTemplateAssets(m_Resolver.get()), parent, root);
  } catch (...) {
    // Inside the batch, so the partial tree goes without ever waking.
    if (root != nullptr) graph.Destroy(*root);
    throw;
  }
  return *root;
}

}  // namespace Host
