#pragma once
// Maps a key to a creator of one class derived from BaseObjType, so that code can
// make the object for a key without knowing its class.
#include <map>
#include <memory>

#include "framework/CTypeObjectFactoryUnit.h"

namespace Corvane {

template <class BaseObjType, class FactoryType>
class CTFactoryMethod {
 public:
  using Unit = CBaseTypeObjectFactoryUnit<BaseObjType, FactoryType>;

  // Registers ObjType under the key, replacing what was there. Always true.
  template <class ObjType>
  bool RegisterClass(const FactoryType& tType) {
    return RegisterClassImp(std::make_unique<CTypeObjectFactoryUnit<ObjType, BaseObjType, FactoryType>>(tType));
  }

  void UnRegisterClass(const FactoryType& tType) { m_FactoryDict.erase(tType); }
  void UnRegisterAllClass() { m_FactoryDict.clear(); }

  // A new object of the key's class; null for a key without a creator.
  std::unique_ptr<BaseObjType> CreateObject(const FactoryType& tType) const {
    auto it = m_FactoryDict.find(tType);
    if (it == m_FactoryDict.end()) return nullptr;
    return it->second->createObject();
  }

 private:
  bool RegisterClassImp(std::unique_ptr<Unit> unit) {
    const FactoryType key = unit->Type();
    m_FactoryDict.insert_or_assign(key, std::move(unit));
    return true;
  }

  std::map<FactoryType, std::unique_ptr<Unit>> m_FactoryDict;
};

}  // namespace Corvane
