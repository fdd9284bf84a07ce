/*
 * Runs each active camera's image through the effects on its object and records what was drawn.
 * RenderCameras calls Render per camera, and Render gives every live effect the current image and
 * a new destination, which then becomes the next effect's source. Effects can draw with Blit,
 * which extends the pass list. One process-wide flag turns the whole chain off.
 */
#include "platform/host/ui/ImageEffect.h"

#include <atomic>

#include "platform/host/assets/Resources.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/camera/Display.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

namespace {
// Atomic, so the flag can be read and set from different threads.
std::atomic<bool> g_Supported{true};
}  // namespace

bool ImageEffects::Supported() { return g_Supported.load(); }
void ImageEffects::SetSupported(bool supported) { g_Supported.store(supported); }

void ImageEffects::Blit(const RenderImage& source, RenderImage& destination, const Material* material) {
  // Taken first, because the assignment below overwrites the destination's size along with its
  // passes and material.
  const int w = destination.width, h = destination.height;
  destination = source;
  // A destination with a size keeps it, so a 640x360 target stays 640x360 after a 1280x720 source;
  // one without takes the source's.
  if (w > 0 && h > 0) {
    destination.width = w;
    destination.height = h;
  }
  if (material == nullptr) {
    destination.passes.emplace_back("copy");
    return;
  }
  destination.passes.push_back(material->Shader());
  destination.material = *material;
}

RenderImage ImageEffects::Render(Camera& camera) {
  const Display& display = Engine::Current().GetDisplay();
  RenderImage image;
  image.width = display.Width();
  image.height = display.Height();
  // With effects off the result is a display-sized image with no passes.
  if (!Supported()) return image;
  std::vector<Handle<Component>> effects;
  for (const auto& c : camera.GetGameObject().Components())
    if (dynamic_cast<IImageEffect*>(c.get()) != nullptr) effects.emplace_back(c.get());
  // An effect may remove itself or another while the frame renders.
  for (const auto& h : effects) {
    Component* c = h.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    RenderImage destination;
    destination.width = image.width;
    destination.height = image.height;
    // A failing effect is logged and skipped, as a failing component hook is.
    try {
      dynamic_cast<IImageEffect*>(c)->OnRenderImage(image, destination);
    } catch (const std::exception& e) {
      LogConsole::Instance().Write(LogType::Exception, std::string("image effect ") + c->TypeName() + ": " + e.what());
      continue;
    }
    // Reached only when the effect did not throw; after a failure the next effect gets the same
    // source the failed one had.
    image = std::move(destination);
  }
  return image;
}

void ImageEffects::RenderCameras(SceneGraph& graph) {
  // Handles, because an effect run for one camera may destroy another before its turn.
  std::vector<Handle<Camera>> cameras;
  for (Camera* camera : graph.FindObjectsOfType<Camera>()) cameras.emplace_back(camera);
  for (const auto& h : cameras)
    if (Camera* camera = h.Get(); camera != nullptr && camera->IsActiveAndEnabled()) Render(*camera);
}

std::shared_ptr<Shader> ImageEffects::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  try {
    // A failed load becomes null, so callers test the result instead of catching.
    return Resources::Load<Shader>("Shaders/" + std::string(name));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace Host
