#include "services/sound/SoundComponents.h"

#include "services/sound/SoundChannel.h"

namespace Corvane {

// A channel finds (or adds) its audio source at run time; the template gives none.
void SoundComponents::Register(Host::ComponentRegistry& registry) { registry.Register<SoundChannel>("SoundChannel"); }

}  // namespace Corvane
