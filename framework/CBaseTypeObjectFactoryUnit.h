#pragma once
#include <memory>

namespace Corvane {

// One creator registered in a CTFactoryMethod under its key.
template <class BaseObjType, class FactoryType>
class CBaseTypeObjectFactoryUnit {
 public:
  explicit CBaseTypeObjectFactoryUnit(FactoryType tType) : m_Type(std::move(tType)) {}
  virtual ~CBaseTypeObjectFactoryUnit() = default;

  const FactoryType& Type() const { return m_Type; }
  virtual std::unique_ptr<BaseObjType> createObject() const = 0;

 protected:
  FactoryType m_Type;
};

}  // namespace Corvane
