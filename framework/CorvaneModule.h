#pragma once
// Base of every manager module. The module registry creates each module on first
// request, orders modules by Priority (higher first) and drives their phases; the
// base only defines the phases and their defaults.
#include <cstdint>

namespace Corvane {

class CorvaneModule {
 public:
  virtual ~CorvaneModule() = default;
  CorvaneModule(const CorvaneModule&) = delete;
  CorvaneModule& operator=(const CorvaneModule&) = delete;

  virtual int32_t Priority() const { return 0; }
  // Once per rendered frame, with the frame's scaled and unscaled seconds.
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual bool BeforeInit() { return true; }
  virtual bool Init() { return true; }
  virtual bool AfterInit() { return true; }
  virtual bool BeforeShutdown() { return true; }
  virtual bool Shutdown() { return true; }
  virtual bool AfterShutdown() { return true; }

 protected:
  CorvaneModule() = default;
};

}  // namespace Corvane
