#pragma once
// A world's static Instance, for the few callers outside its tree (on-screen
// buttons, scene components). It is set when the world loads and cleared when that
// world shuts or is destroyed, so it never points at a world that is gone. A
// derived world (a tutorial) loads through it and so becomes the Instance too.
// A world's own Load and Shut call their direct base's, so the registration runs.
// Nodes of the tree reach their world through WorldOf instead.
#include "lockstep/WorldBase.h"

namespace Corvane {

template <class Self, class Base = WorldBase>
class WorldInstance : public Base {
 public:
  // The loaded world of this kind; none before a load and after it shut.
  static Self* Instance() { return s_Instance; }

  ~WorldInstance() override { Release(); }

  bool Load(const Corvane::StartGame_Data& data) override {
    s_Instance = static_cast<Self*>(this);
    return Base::Load(data);
  }
  bool Shut() override {
    const bool done = Base::Shut();
    Release();
    return done;
  }

 private:
  // Only this world's own registration; a newer world's stays.
  void Release() {
    if (s_Instance == this) s_Instance = nullptr;
  }

  static inline Self* s_Instance = nullptr;
};

}  // namespace Corvane
