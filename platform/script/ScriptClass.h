#pragma once
// A host class as the script sees it: a name, methods (called with ':'),
// properties (read and, when they have a setter, written as fields) and an optional
// integer indexer (lists). Objects of the class are ScriptObject userdata; reading
// or writing a name the class does not have raises "<Class> has no member '<name>'",
// and any member of an object whose host object is gone raises
// "<Class>: the object is gone".
//
// Member functions receive the host object as a void* of the class's one C++ type;
// the typed forms (Method<T>, Property<T>) cast it. Property getters and the index
// getter resolve the object for reading, setters for writing; a method writes
// unless it is added as a reading one (ReadMethod<T>, which sees a const object). Classes live on their ScriptHost
// (ScriptHost::DefineClass) and are registered before the script runs.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/script/ScriptCall.h"

namespace Corvane::Script {

class ScriptClass {
 public:
  using MethodFn = std::function<int(ScriptCall&, void* self)>;        // arguments from 0
  using GetterFn = std::function<int(ScriptCall&, void* self)>;        // pushes the value
  using SetterFn = std::function<void(ScriptCall&, void* self)>;       // the value is argument 0
  using IndexGetter = std::function<int(ScriptCall&, void* self, int64_t index)>;
  using IndexSetter = std::function<void(ScriptCall&, void* self, int64_t index)>;
  using Text = std::function<std::string(void* self)>;

  struct Member {
    std::string name;
    MethodFn method;
    Access access = Access::Write;  // how a method resolves its object
    GetterFn get;
    SetterFn set;
  };

  ScriptClass(std::string key, std::string name) : m_Key(std::move(key)), m_Name(std::move(name)) {}
  ScriptClass(const ScriptClass&) = delete;
  ScriptClass& operator=(const ScriptClass&) = delete;

  // The key objects name their class by; the name errors and text forms show.
  const std::string& Key() const noexcept { return m_Key; }
  const std::string& Name() const noexcept { return m_Name; }

  ScriptClass& AddMethod(const std::string& name, MethodFn method, Access access = Access::Write);
  ScriptClass& AddProperty(const std::string& name, GetterFn get, SetterFn set = {});
  ScriptClass& SetIndexer(IndexGetter get, IndexSetter set = {});
  ScriptClass& SetText(Text text);

  template <class T, class F>  // f(ScriptCall&, T&) -> int
  ScriptClass& Method(const std::string& name, F f) {
    return AddMethod(name, [f = std::move(f)](ScriptCall& c, void* self) { return f(c, *static_cast<T*>(self)); });
  }
  template <class T, class F>  // f(ScriptCall&, const T&) -> int
  ScriptClass& ReadMethod(const std::string& name, F f) {
    return AddMethod(
        name, [f = std::move(f)](ScriptCall& c, void* self) { return f(c, *static_cast<const T*>(self)); },
        Access::Read);
  }
  template <class T, class G>  // g(ScriptCall&, T&) -> int
  ScriptClass& Property(const std::string& name, G g) {
    return AddProperty(name, [g = std::move(g)](ScriptCall& c, void* self) { return g(c, *static_cast<T*>(self)); });
  }
  template <class T, class G, class S>  // s(ScriptCall&, T&), the value at argument 0
  ScriptClass& Property(const std::string& name, G g, S s) {
    return AddProperty(
        name, [g = std::move(g)](ScriptCall& c, void* self) { return g(c, *static_cast<T*>(self)); },
        [s = std::move(s)](ScriptCall& c, void* self) { s(c, *static_cast<T*>(self)); });
  }

  bool HasMember(const std::string& name) const { return m_Members.count(name) != 0; }
  const Member* Find(const std::string& name) const;
  const IndexGetter& IndexGet() const noexcept { return m_IndexGet; }
  const IndexSetter& IndexSet() const noexcept { return m_IndexSet; }
  const Text& TextOf() const noexcept { return m_Text; }

 private:
  std::string m_Key, m_Name;
  // Node-based: method closures keep pointers to members.
  std::unordered_map<std::string, Member> m_Members;
  IndexGetter m_IndexGet;
  IndexSetter m_IndexSet;
  Text m_Text;
};

}  // namespace Corvane::Script
