/*
 * Ties one concrete class to a FactoryType value held by the base unit, so a caller can create the
 * object without naming its class.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "framework/CBaseTypeObjectFactoryUnit.h"

namespace Corvane {

// Creates ObjType with its default constructor, seen as a BaseObjType.
template <class ObjType, class BaseObjType, class FactoryType>
class CTypeObjectFactoryUnit : public CBaseTypeObjectFactoryUnit<BaseObjType, FactoryType> {
  static_assert(std::is_base_of_v<BaseObjType, ObjType>, "the class must derive from the registry's base");
  static_assert(std::is_default_constructible_v<ObjType>, "the class needs a parameterless constructor");

 public:
  explicit CTypeObjectFactoryUnit(FactoryType tType)
      : CBaseTypeObjectFactoryUnit<BaseObjType, FactoryType>(std::move(tType)) {}

  // The caller owns the new object and deletes it through BaseObjType, which therefore needs a
  // virtual destructor.
  std::unique_ptr<BaseObjType> createObject() const override { return std::make_unique<ObjType>(); }
};

}  // namespace Corvane
