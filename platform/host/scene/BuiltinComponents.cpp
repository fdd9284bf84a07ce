/*
 * Registers, under the type name given in each call, a reader that turns a component's JSON fields
 * into setter calls. Each reader here first passes its accepted field names to AllowOnly, then
 * sets the values, many with a fallback for an absent field. Asset fields are fetched through the
 * template's assets, and only when present, so a component without one is left with no asset.
 * Collider and UI components are added by their own functions at the end.
 */
#include "platform/host/assets/DataAsset.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/camera/CameraBrain.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/present/TextMesh.h"
#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/physics/ColliderComponents.h"
#include "platform/host/ui/UIComponents.h"

namespace Host {

namespace {

// Each fallback is the component's current value, so an absent field changes nothing. This lets
// two calls layer: an asset with duration 3 and loop true, then a template with only duration 2,
// ends as duration 2 and still looping. On a new component the first fallbacks are the class
// defaults, such as duration 5.
void ReadParticleSystem(ParticleSystem& p, const JsonFields& f) {
  p.SetDuration(f.Float("duration", p.Duration()));
  p.SetLoop(f.Bool("loop", p.Loop()));
  p.SetStartLifetime(f.Float("startLifetime", p.StartLifetime()));
  // Read as a pair, so a template can't override just one end; [3, 1] is stored as min 1, max 3.
  if (f.Has("startSize")) {
    const Vector2 range = f.Vec2("startSize");  // [min, max]
    p.SetStartSize(range.x, range.y);
  }
  p.SetPlayOnAwake(f.Bool("playOnAwake", p.PlayOnAwake()));
  p.SetSimulationSpeed(f.Float("simulationSpeed", p.SimulationSpeed()));
}


}  // namespace

// Template fields of the host's components; everything else is set by code.
void RegisterHostComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", [](Camera& c, const JsonFields& f) {
    f.AllowOnly({"orthographic", "orthographicSize", "fieldOfView", "depth", "cullingMask"});
    c.SetOrthographic(f.Bool("orthographic", true));
    c.SetOrthographicSize(f.Float("orthographicSize", 5.0f));
    c.SetFieldOfView(f.Float("fieldOfView", 60.0f));
    c.SetDepth(f.Float("depth"));
    // The fallback -1 has every bit of the mask set.
    c.SetCullingMask(f.Int("cullingMask", -1));
  });
  registry.Register<CameraBrain>("CameraBrain", [](CameraBrain& b, const JsonFields& f) {
    f.AllowOnly({"defaultBlend"});
    b.SetDefaultBlend(f.Float("defaultBlend", 2.0f));
  });
  registry.Register<VirtualCamera>("VirtualCamera", [](VirtualCamera& v, const JsonFields& f) {
    f.AllowOnly({"priority", "orthographicSize"});
    v.SetPriority(f.Int("priority", 10));
    v.SetOrthographicSize(f.Float("orthographicSize", 5.0f));
  });
  registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, const JsonFields& f,
                                                          const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"sprite", "size", "color", "flipX", "flipY", "sortingOrder", "sortingLayer"});
    if (f.Has("sprite")) s.SetSprite(assets.Get<Sprite>(f, "sprite", "a sprite"));
    s.SetSize(f.Vec2("size"));
    s.SetColor(f.Colour("color"));
    s.SetFlipX(f.Bool("flipX"));
    s.SetFlipY(f.Bool("flipY"));
    s.SetSortingOrder(f.Int("sortingOrder"));
    s.SetSortingLayerName(f.String("sortingLayer", "Default"));
  });
  registry.Register<TextMesh>("TextMesh", [](TextMesh& t, const JsonFields& f) {
    f.AllowOnly({"text", "color", "fontSize", "characterSize", "sortingOrder"});
    t.SetText(f.String("text"));
    t.SetColor(f.Colour("color"));
    t.SetFontSize(f.Int("fontSize"));
    t.SetCharacterSize(f.Float("characterSize", 1.0f));
    t.SetSortingOrder(f.Int("sortingOrder"));
  });
  // "settings" names a data asset holding the same fields; the template's own
  // fields override it.
  registry.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const JsonFields& f,
                                                          const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"settings", "duration", "loop", "startLifetime", "startSize", "playOnAwake", "simulationSpeed"});
    if (f.Has("settings")) {
      const auto settings = assets.Get<DataAsset>(f, "settings", "particle settings");
      // The label joins the field's place in the template with the asset's number, so it
      // identifies both.
      JsonFields fromAsset(settings->Data(), f.At("settings") + " (asset " + std::to_string(f.Int("settings")) + ")");
      // "settings" is not in this list, so it is not an accepted field inside an asset: settings
      // do not chain.
      fromAsset.AllowOnly({"duration", "loop", "startLifetime", "startSize", "playOnAwake", "simulationSpeed"});
      ReadParticleSystem(p, fromAsset);
    }
    // Must come second, since the later call wins for each field it has.
    ReadParticleSystem(p, f);
  });
  registry.Register<SkeletonAnimation>("SkeletonAnimation", [](SkeletonAnimation& s, const JsonFields& f,
                                                                const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"skeletonData", "timeScale", "scaleX", "sortingOrder"});
    // The reader sets no skin of its own, so the skeleton's first listed skin is used, or
    // "default" when it lists none.
    if (f.Has("skeletonData")) s.SetSkeletonData(assets.Get<SkeletonData>(f, "skeletonData", "skeleton data"));
    s.SetSortingOrder(f.Int("sortingOrder"));
    s.SetTimeScale(f.Float("timeScale", 1.0f));
    s.SetScaleX(f.Float("scaleX", 1.0f));
  });
  registry.Register<Animator>("Animator", [](Animator& a, const JsonFields& f) {
    f.AllowOnly({"bools", "state", "speed"});
    for (const auto& [name, value] : f.Object("bools").items()) {
      // Checked before get<bool>(), so that a wrong value such as 1 is reported under its own
      // path, like bools/run.
      if (!value.is_boolean()) f.Fail("bools/" + name, "must be true or false");
      a.SetBool(name, value.get<bool>());
    }
    if (f.Has("state")) a.Play(f.String("state"));
    a.SetSpeed(f.Float("speed", 1.0f));
  });
  registry.Register<AudioSource>("AudioSource", [](AudioSource& s, const JsonFields& f,
                                                    const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"clip", "volume", "pitch", "loop", "mute", "playOnAwake"});
    if (f.Has("clip")) s.SetClip(assets.Get<AudioClip>(f, "clip", "an audio clip"));
    // The setter clamps to 0..1, so 1.5 becomes 1; the pitch below is stored as given.
    s.SetVolume(f.Float("volume", 1.0f));
    s.SetPitch(f.Float("pitch", 1.0f));
    s.SetLoop(f.Bool("loop"));
    s.SetMute(f.Bool("mute"));
    s.SetPlayOnAwake(f.Bool("playOnAwake"));
  });
  RegisterColliderComponents(registry);
  RegisterUIComponents(registry);
}

}  // namespace Host
