/*
 * Registers Camera by name with a callback that copies its JSON fields into the component, giving
 * defaults for most of them.
 */
#include "platform/host/Camera.h"
#include "platform/host/ComponentRegistry.h"

namespace Host {

void RegisterHostComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", [](Camera& c, const JsonFields& f) {
    // A field read below has to be listed here too.
    f.AllowOnly({"orthographic", "orthographicSize", "fieldOfView", "depth", "cullingMask"});
    c.SetOrthographic(f.Bool("orthographic", true));
    c.SetOrthographicSize(f.Float("orthographicSize", 5.0f));
    c.SetFieldOfView(f.Float("fieldOfView", 60.0f));
    c.SetDepth(f.Float("depth"));
    // -1 sets every bit of the mask.
    c.SetCullingMask(f.Int("cullingMask", -1));
  });
}

}  // namespace Host
