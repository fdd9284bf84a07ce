#pragma once
// Component classes that templates may name, by type name, each with a reader of
// its template fields. The host's own components are registered from the start;
// the program registers its own before it instantiates templates that use them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObjectTemplateAssets.h"
#include "platform/host/scene/JsonFields.h"

namespace Host {

class ComponentRegistry {
 public:
  // Reads a component's fields; throws HostException (JsonFields does) on an unknown
  // field or a wrong type. Without a reader a template may give no fields.
  template <class T>
  using Reader = std::function<void(T&, const JsonFields&)>;
  // A reader of fields that name assets by id, resolved through `assets`.
  template <class T>
  using AssetReader = std::function<void(T&, const JsonFields&, const GameObjectTemplateAssets&)>;

  static ComponentRegistry& Instance();

  template <class T>
  void Register(std::string typeName, Reader<T> reader = {}) {
    Entry e;
    e.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if (reader) {
      e.read = [reader = std::move(reader)](Component& c, const JsonFields& f, const GameObjectTemplateAssets&) {
        reader(static_cast<T&>(c), f);
      };
    }
    m_Entries[std::move(typeName)] = std::move(e);
  }
  template <class T>
  void Register(std::string typeName, AssetReader<T> reader) {
    Register<T>(typeName);
    m_Entries[typeName].read = [reader = std::move(reader)](Component& c, const JsonFields& f,
                                                             const GameObjectTemplateAssets& assets) {
      reader(static_cast<T&>(c), f, assets);
    };
  }
  bool Has(std::string_view typeName) const { return m_Entries.find(typeName) != m_Entries.end(); }

  // A new component of that type with its fields read; HostException for a type
  // that is not registered or fields it does not accept.
  std::unique_ptr<Component> Create(std::string_view typeName, const JsonFields& fields) const {
    return Create(typeName, fields, GameObjectTemplateAssets());
  }
  // The same, with the assets its fields name resolved through `assets`.
  std::unique_ptr<Component> Create(std::string_view typeName, const JsonFields& fields,
                                    const GameObjectTemplateAssets& assets) const;

 private:
  ComponentRegistry();
  struct Entry {
    std::function<std::unique_ptr<Component>()> make;
    std::function<void(Component&, const JsonFields&, const GameObjectTemplateAssets&)> read;
  };
  std::map<std::string, Entry, std::less<>> m_Entries;
};

// Registers the host's own components (cameras, recorders); called once by the
// registry itself.
void RegisterHostComponents(ComponentRegistry& registry);

}  // namespace Host
