/*
 * Creates and destroys the scene objects that carry sound channels. The parent is held by a
 * handle; once it is gone, new channels are simply not attached to it. Release skips a channel
 * that is already destroyed.
 */
#include "services/sound/SoundChannel_Factory.h"

#include "platform/host/scene/SceneGraph.h"
#include "platform/host/scene/Transform.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

SoundChannel* SoundChannel_Factory::CreateObj() {
  SoundChannel& channel = SceneObjectUtility::CreateComponent<SoundChannel>("eft_music");
  if (Host::GameObject* parent = m_GoParent.Get()) channel.GetTransform().SetParent(&parent->GetTransform());
  return &channel;
}

void SoundChannel_Factory::ReleaseObj(SoundChannel* channel) {
  if (Host::IsAlive(channel)) Host::SceneGraph::Current().Destroy(channel->GetGameObject());
}

}  // namespace Corvane
