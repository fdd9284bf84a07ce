#pragma once
// The host as one object: the scene graph, the frame clock and driver, routines,
// input, display, tweens, the built-in resources, the vibrator and the
// application settings. Every piece of per-world state lives here or in the
// scene graph; components reach it through their object's graph, and
// Current() serves code that has no object. A program (or a test)
// makes one; it becomes current for its life, with its scene graph. Code that
// runs without one gets a process default from Current(); that one leaves a scene
// graph the program made current. The default is never destroyed: its scene
// objects stay until the process ends, so no static destructor at exit can meet
// a half torn-down host.
#include <memory>

#include "platform/host/assets/ResourceStore.h"
#include "platform/host/engine/Application.h"
#include "platform/host/camera/Display.h"
#include "platform/host/input/Input.h"
#include "platform/host/present/Vibrator.h"
#include "platform/host/engine/RoutineRunner.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/engine/Time.h"

namespace Host {

class FrameDriver;
class TweenManager;

class Engine {
 public:
  Engine() : Engine(true) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  SceneGraph& Graph() { return m_Graph; }
  Host::Time& GetTime() { return m_Time; }
  Host::Application& App() { return m_App; }
  Host::Display& GetDisplay() { return m_Display; }
  Host::Input& GetInput() { return m_Input; }
  ResourceStore& GetResources() { return m_Resources; }
  Vibrator& GetVibrator() { return m_Vibrator; }
  RoutineRunner& Routines() { return m_Routines; }
  TweenManager& Tweens() { return *m_Tweens; }
  FrameDriver& Driver() { return *m_Driver; }

 private:
  // The process default does not take over a scene graph the program already made.
  explicit Engine(bool ownGraphBecomesCurrent);

  Engine* m_Previous = nullptr;
  Host::Application m_App;
  Host::Display m_Display;
  Host::Time m_Time;
  Host::Input m_Input;
  // Before the graph, so destroy hooks still find them.
  ResourceStore m_Resources;
  Vibrator m_Vibrator;
  SceneGraph m_Graph;
  // Routines and tweens refer to scene objects by handle. On destruction the scene
  // objects go first, while hooks still find this engine whole and current.
  RoutineRunner m_Routines;
  std::unique_ptr<TweenManager> m_Tweens;
  std::unique_ptr<FrameDriver> m_Driver;
};

}  // namespace Host
