/*
 * Keeps the process-wide table of ClassInfo entries, indexed by exact type and by full name.
 * Register fills both indexes and the lookups read them under one mutex. The type index owns the
 * entries and the name index points at them; entries are never removed, so returned pointers last
 * as long as the table.
 */
#include "framework/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace Corvane {

// The demangler allocates with malloc, hence free as the deleter; if it fails, the raw type name
// is returned.
std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

namespace {
// The class name without namespaces: the part after the last "::" that is not
// inside template arguments.
std::string ShortName(const std::string& full) {
  // For "A::B<C::D>" start becomes 3 at the first "::"; the second is at depth 1 and skipped,
  // giving "B<C::D>".
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<' || c == '(') ++depth;
    else if (c == '>' || c == ')') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

struct Table {
  std::mutex lock;
  std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType;
  std::map<std::string, const ClassInfo*, std::less<>> byName;
};

// Built on first call, so classes can register during static initialisation.
Table& TheTable() {
  static Table table;
  return table;
}
}  // namespace

// m_Name is derived from m_FullName, which must stay declared before it, since members initialise
// in declaration order.
ClassInfo::ClassInfo(const std::type_info& type, CreateFn create, DestroyFn destroy,
                     ThrowFn thrower, bool isClass, bool isAbstract)
    : m_Id(type),
      m_Type(&type),
      m_FullName(DemangledName(type)),
      m_Name(ShortName(m_FullName)),
      m_Create(create),
      m_Destroy(destroy),
      m_Throw(thrower),
      m_IsClass(isClass),
      m_IsAbstract(isAbstract) {}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) {
  return Find(std::type_index(type));
}

const ClassInfo* ClassRegistry::Find(std::type_index type) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  auto it = t.byType.find(type);
  return it == t.byType.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::FindByName(std::string_view fullName) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  auto it = t.byName.find(fullName);
  return it == t.byName.end() ? nullptr : it->second;
}

const ClassInfo& ClassRegistry::Register(std::unique_ptr<ClassInfo> info) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  // For a type already present try_emplace leaves info unmoved, so the duplicate is freed on
  // return.
  auto [it, added] = t.byType.try_emplace(info->Id(), std::move(info));
  if (added) t.byName.emplace(it->second->FullName(), it->second.get());
  return *it->second;
}

}  // namespace Corvane
