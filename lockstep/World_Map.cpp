/*
 * Makes the scene object before the child nodes initialise and asks the graph to destroy it before
 * they shut, so a child's Shut must not rely on it.
 */
#include "lockstep/World_Map.h"

#include "platform/host/scene/SceneGraph.h"

namespace Corvane {

bool World_Map::Init() {
  m_Go_MainScene = Host::Handle<Host::GameObject>(&Host::GameObject::Create("GameScene"));
  return CNodeBehaviour::Init();
}

bool World_Map::Shut() {
  if (Host::GameObject* go = m_Go_MainScene.Get()) go->Graph().Destroy(*go);
  m_Go_MainScene = {};
  return CNodeBehaviour::Shut();
}

}  // namespace Corvane
