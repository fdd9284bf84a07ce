#pragma once
#include <string>

#include "framework/PoolInfo.h"

namespace Corvane {

class IPoolInfo {
 public:
  virtual ~IPoolInfo() = default;
  virtual const std::string& Name() const = 0;
  virtual PoolInfo GetPoolInfo() const = 0;
};

}  // namespace Corvane
