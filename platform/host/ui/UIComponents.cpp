/*
 * Registers the UI components under their names, each with a function that fills a new component
 * from JSON fields where it has something to configure. Readers first list the keys they accept,
 * then read them with defaults and pass them to the component's setters. Readers that refer to
 * sprites or skeleton data also take the template's assets. A new field therefore needs its key in
 * the list as well as a read.
 */
#include "platform/host/ui/UIComponents.h"

#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/ui/Animation.h"
#include "platform/host/ui/CellScrollView.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/CanvasScaler.h"
#include "platform/host/ui/EventSystem.h"
#include "platform/host/ui/EventTrigger.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/Mask.h"
#include "platform/host/ui/RawImage.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/ScrollRect.h"
#include "platform/host/ui/SkeletonGraphic.h"
#include "platform/host/ui/Text.h"
#include "platform/host/ui/Toggle.h"
#include "platform/host/ui/UIDissolve.h"

namespace Host {

namespace {

// Shared by the readers of graphics. Callers must accept "color" and "raycastTarget" in their own
// key lists.
void ReadGraphic(Graphic& g, const JsonFields& f) {
  g.SetColor(f.Colour("color"));
  g.SetRaycastTarget(f.Bool("raycastTarget", true));
}

}  // namespace

void RegisterUIComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform", [](RectTransform& r, const JsonFields& f) {
    f.AllowOnly({"anchorMin", "anchorMax", "pivot", "sizeDelta"});
    // The defaults here and below repeat the member defaults of RectTransform, so an empty entry
    // gives a centred 100x100 rectangle just as code construction does. Keep the two in step.
    r.SetAnchors(f.Vec2("anchorMin", {0.5f, 0.5f}), f.Vec2("anchorMax", {0.5f, 0.5f}));
    r.SetPivot(f.Vec2("pivot", {0.5f, 0.5f}));
    r.SetSizeDelta(f.Vec2("sizeDelta", {100.0f, 100.0f}));
  });
  registry.Register<Canvas>("Canvas", [](Canvas& c, const JsonFields& f) {
    f.AllowOnly({"sortingOrder"});
    c.SetSortingOrder(f.Int("sortingOrder"));
  });
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const JsonFields& f) {
    f.AllowOnly({"alpha", "interactable", "blocksRaycasts"});
    g.SetAlpha(f.Float("alpha", 1.0f));
    g.SetInteractable(f.Bool("interactable", true));
    g.SetBlocksRaycasts(f.Bool("blocksRaycasts", true));
  });
  registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const JsonFields& f) {
    f.AllowOnly({"referenceResolution", "matchWidthOrHeight"});
    // This becomes the size of a root canvas that has a scaler, through RectTransform::Size, in
    // place of the display's size.
    s.SetReferenceResolution(f.Vec2("referenceResolution", {1280.0f, 720.0f}));
    s.SetMatchWidthOrHeight(f.Float("matchWidthOrHeight"));
  });
  registry.Register<Image>("Image", [](Image& i, const JsonFields& f, const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"sprite", "color", "raycastTarget", "imageType", "fillAmount"});
    ReadGraphic(i, f);
    // The sprite is optional; without the key the image keeps a null sprite.
    if (f.Has("sprite")) i.SetSprite(assets.Get<Sprite>(f, "sprite", "a sprite"));
    // Names match exactly, case included: "sliced" is reported as an error, while a missing key
    // means Simple.
    const std::string type = f.String("imageType", "Simple");
    if (type == "Simple") i.SetImageType(Image::Type::Simple);
    else if (type == "Sliced") i.SetImageType(Image::Type::Sliced);
    else if (type == "Filled") i.SetImageType(Image::Type::Filled);
    else f.Fail("imageType", "must be Simple, Sliced or Filled");
    // The setter clamps, so 1.5 in the data becomes 1 and is not an error.
    i.SetFillAmount(f.Float("fillAmount", 1.0f));
  });
  registry.Register<RawImage>("RawImage", [](RawImage& r, const JsonFields& f) {
    f.AllowOnly({"texture", "color", "raycastTarget"});
    ReadGraphic(r, f);
    r.SetTexture(f.String("texture"));
  });
  registry.Register<Text>("Text", [](Text& t, const JsonFields& f) {
    f.AllowOnly({"text", "fontSize", "color", "raycastTarget"});
    ReadGraphic(t, f);
    t.SetText(f.String("text"));
    // A size of 0 or less is raised to 1 by the setter.
    t.SetFontSize(f.Int("fontSize", 24));
  });
  registry.Register<SkeletonGraphic>("SkeletonGraphic", [](SkeletonGraphic& s, const JsonFields& f,
                                                            const GameObjectTemplateAssets& assets) {
    f.AllowOnly({"skeletonData", "color", "raycastTarget"});
    ReadGraphic(s, f);
    // Only stores the data. The animation state is built when the component wakes, and the skin is
    // then the data's first one, as templates have no key for it.
    if (f.Has("skeletonData")) s.SetSkeletonData(assets.Get<SkeletonData>(f, "skeletonData", "skeleton data"));
  });
  registry.Register<Button>("Button", [](Button& b, const JsonFields& f) {
    f.AllowOnly({"interactable"});
    b.SetInteractable(f.Bool("interactable", true));
  });
  registry.Register<Toggle>("Toggle", [](Toggle& t, const JsonFields& f) {
    f.AllowOnly({"interactable", "isOn"});
    t.SetInteractable(f.Bool("interactable", true));
    // A new toggle is off and has no listeners, so turning it on here notifies nobody.
    t.SetIsOn(f.Bool("isOn"));
  });
  registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const JsonFields& f) {
    f.AllowOnly({"content", "horizontal", "vertical"});
    // Kept as a path because a copy of the component carries the path but not the content
    // reference; each instance finds its own content on waking.
    s.SetContentPath(f.String("content"));
    s.SetHorizontal(f.Bool("horizontal", true));
    s.SetVertical(f.Bool("vertical", true));
  });
  // Registered without a reader, as a mask has no settings of its own.
  registry.Register<Mask>("Mask");
  registry.Register<Animation>("Animation", [](Animation& a, const JsonFields& f) {
    f.AllowOnly({"clips"});
    const auto& clips = f.Array("clips");
    for (size_t i = 0; i < clips.size(); ++i) {
      // The index goes into the reported path: a number as the second entry is reported at
      // "clips/1".
      if (!clips[i].is_string()) f.Fail("clips/" + std::to_string(i), "must be a clip name");
      a.AddClip(clips[i].get<std::string>());
    }
  });
  registry.Register<ScrollPositionController>("ScrollPositionController");
  // Callbacks are functions and cannot come from JSON, so code adds them after the object is made.
  registry.Register<EventTrigger>("EventTrigger");
  registry.Register<EventSystem>("EventSystem");
  registry.Register<UIDissolve>("UIDissolve", [](UIDissolve& d, const JsonFields& f) {
    f.AllowOnly({"effectFactor"});
    d.SetEffectFactor(f.Float("effectFactor"));
  });
}

}  // namespace Host
