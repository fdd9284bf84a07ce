#pragma once
// The camera image-effect step: each rendered frame, every camera's image passes
// through the image-effect components on the camera's object, in component order,
// each drawing its source into its destination (with a material or as a plain
// copy). Headless there are no pixels: an image records the passes it went
// through and the parameters of the last material drawn into it. Shaders are found
// by name among the built-in resources under "Shaders/".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/assets/Shader.h"
#include "platform/host/present/Material.h"

namespace Host {

class Camera;
class SceneGraph;

struct RenderImage {
  int width = 0;
  int height = 0;
  std::vector<std::string> passes;  // the shader of each draw, "copy" for a plain one
  Material material;                // the last material drawn with
};

class IImageEffect {
 public:
  virtual ~IImageEffect() = default;
  virtual void OnRenderImage(const RenderImage& source, RenderImage& destination) = 0;
};

class ImageEffects {
 public:
  // Whether the platform runs image effects (true unless a test says otherwise).
  static bool Supported();
  static void SetSupported(bool supported);

  // Draws source into destination, through the material when one is given.
  static void Blit(const RenderImage& source, RenderImage& destination, const Material* material = nullptr);
  // The camera's frame: the display-sized image through each active effect.
  static RenderImage Render(Camera& camera);
  // Every active camera of the graph (the frame driver's render step).
  static void RenderCameras(SceneGraph& graph);

  // The shader of that name (built-in resource "Shaders/<name>"), or none.
  static std::shared_ptr<Shader> Find(std::string_view name);
};

}  // namespace Host
