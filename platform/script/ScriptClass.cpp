#include "platform/script/ScriptClass.h"

namespace Corvane::Script {

ScriptClass& ScriptClass::AddMethod(const std::string& name, MethodFn method, Access access) {
  Member& m = m_Members[name];
  m.name = name;
  m.method = std::move(method);
  m.access = access;
  return *this;
}

ScriptClass& ScriptClass::AddProperty(const std::string& name, GetterFn get, SetterFn set) {
  Member& m = m_Members[name];
  m.name = name;
  m.get = std::move(get);
  m.set = std::move(set);
  return *this;
}

ScriptClass& ScriptClass::SetIndexer(IndexGetter get, IndexSetter set) {
  m_IndexGet = std::move(get);
  m_IndexSet = std::move(set);
  return *this;
}

ScriptClass& ScriptClass::SetText(Text text) {
  m_Text = std::move(text);
  return *this;
}

const ScriptClass::Member* ScriptClass::Find(const std::string& name) const {
  auto it = m_Members.find(name);
  return it == m_Members.end() ? nullptr : &it->second;
}

}  // namespace Corvane::Script
