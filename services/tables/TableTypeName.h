#pragma once
// The simple class name of a table type ("Prop_Table"), the key tables are
// registered under.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane {

template <typename T>
const std::string& TableTypeName() {
  static const std::string name = [] {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
    auto cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
  }();
  return name;
}

}  // namespace Corvane
