/*
 * Tells the component registry which UI classes a window template may name and how their template
 * fields are read. Each entry pairs the name used in templates with a class and, where the class
 * has settings, a reader that copies the JSON fields into a component. The readers hold the
 * fallback values, so a template can leave out a field that has one.
 */
#include "ui/UIComponents.h"

#include <algorithm>

#include "platform/host/scene/ComponentRegistry.h"
#include "ui/UILayerManagerComponent.h"
#include "ui/UIManagerComponent.h"
#include "ui/effects/DissolveUIText.h"
#include "ui/effects/SkeletonUIAnim.h"
#include "ui/effects/UIEft_Addtive.h"
#include "ui/effects/UIEft_Cutoff.h"
#include "ui/effects/UIEft_SelectGame.h"
#include "ui/effects/UIEft_TV.h"
#include "ui/effects/UIEft_TVName.h"
#include "ui/effects/UI_Mask_Ellipse.h"
#include "ui/guides/Guild_EvtPass.h"
#include "ui/hud/MedalsAnim.h"
#include "ui/widgets/DoubleButton.h"
#include "ui/widgets/KeyButton.h"
#include "ui/widgets/PageView.h"
#include "ui/widgets/Sliding_UI.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/UIPingText.h"

namespace Corvane {

// The strings are what templates refer to: renaming a class must leave its string alone, or the
// templates change with it. A new field has to go both into the AllowOnly list and into the
// reading below it.
void RegisterUIComponents(Host::ComponentRegistry& r) {
  r.Register<UIManagerComponent>("UIManagerComponent");
  r.Register<UILayerManagerComponent>("UILayerManagerComponent");
  r.Register<AlertText_Window>("AlertText_Window", [](AlertText_Window& w, const Host::JsonFields& f) {
    f.AllowOnly({"nubText"});
    // Four text lines of the alert are assumed when the template gives no number.
    w.NubText(f.Int("nubText", 4));
  });
  r.Register<UIPingText>("UIPingText");
  r.Register<UIEft_Addtive>("UIEft_Addtive", [](UIEft_Addtive& e, const Host::JsonFields& f) {
    f.AllowOnly({"factor"});
    // No fallback is passed here, unlike the fields below that name one.
    e.Factor = f.Float("factor");
  });
  r.Register<UIEft_Cutoff>("UIEft_Cutoff", [](UIEft_Cutoff& e, const Host::JsonFields& f) {
    f.AllowOnly({"dissolveFactor"});
    e.DissolveFactor = f.Float("dissolveFactor");
  });
  r.Register<UIEft_SelectGame>("UIEft_SelectGame", [](UIEft_SelectGame& e, const Host::JsonFields& f) {
    f.AllowOnly({"factor"});
    e.Factor = f.Float("factor");
  });
  r.Register<UIEft_TV>("UIEft_TV");
  r.Register<UIEft_TVName>("UIEft_TVName");
  r.Register<UI_Mask_Ellipse>("UI_Mask_Ellipse", [](UI_Mask_Ellipse& m, const Host::JsonFields& f) {
    // The center is one four-part vector, while width and height are separate numbers.
    f.AllowOnly({"center", "width", "height"});
    m.V4_Center = f.Vec4("center");
    m.F_Width = f.Float("width");
    m.F_Height = f.Float("height");
  });
  r.Register<DissolveUIText>("DissolveUIText");
  // The skeleton is an id with no fallback; the two times fall back to the span 0 to 1.
  r.Register<OcaUIAnim>("OcaUIAnim", [](OcaUIAnim& a, const Host::JsonFields& f) {
    f.AllowOnly({"minTm", "maxTm", "skeleton"});
    a.SkeletonId = f.Int("skeleton");
    a.MinTm = f.Float("minTm", 0.0f);
    a.MaxTm = f.Float("maxTm", 1.0f);
  });
  r.Register<Guide_Cat>("Guide_Cat", [](Guide_Cat& c, const Host::JsonFields& f) {
    f.AllowOnly({"skeleton"});
    c.SkeletonId = f.Int("skeleton");
  });
  r.Register<MedalsAnim>("MedalsAnim", [](MedalsAnim& m, const Host::JsonFields& f) {
    f.AllowOnly({"skeleton"});
    m.SkeletonId = f.Int("skeleton");
  });
  r.Register<Guild_EvtPass>("Guild_EvtPass", [](Guild_EvtPass& p, const Host::JsonFields& f) {
    f.AllowOnly({"resName"});
    // A missing resName reads as an empty string.
    p.Res_Name = f.String("resName", "");
  });
  r.Register<EventPass>("EventPass");
  r.Register<DoubleButton>("DoubleButton");
  r.Register<KeyButton>("KeyButton");
  // Without fields a page view scrolls horizontally, with smooting 4 and sensitivity 0.
  r.Register<PageView>("PageView", [](PageView& v, const Host::JsonFields& f) {
    f.AllowOnly({"smooting", "sensitivity", "horizontal"});
    v.smooting = f.Float("smooting", 4.0f);
    v.sensitivity = f.Float("sensitivity", 0.0f);
    v.b_horizontal = f.Bool("horizontal", true);
  });
  r.Register<Sliding_UI>("Sliding_UI", [](Sliding_UI& s, const Host::JsonFields& f) {
    f.AllowOnly({"hDist", "wDist"});
    // The distances are unsigned, so negatives are raised to 0 before the cast: -5 gives 0, where
    // a bare cast would wrap to 4294967291. The same holds for wDist.
    s.H_Dist = static_cast<uint32_t>(std::max(f.Int("hDist", 0), 0));
    s.W_Dist = static_cast<uint32_t>(std::max(f.Int("wDist", 0), 0));
  });
  // The waiting time falls back to the span 2 to 3.
  r.Register<LoadingCatAnim>("LoadingCatAnim", [](LoadingCatAnim& a, const Host::JsonFields& f) {
    f.AllowOnly({"tmWaitMin", "tmWaitMax", "skeleton"});
    a.SkeletonId = f.Int("skeleton");
    a.TmWaitMin = f.Float("tmWaitMin", 2.0f);
    a.TmWaitMax = f.Float("tmWaitMax", 3.0f);
  });
  r.Register<YinghuaAnim>("YinghuaAnim", [](YinghuaAnim& y, const Host::JsonFields& f) {
    f.AllowOnly({"skeleton"});
    y.SkeletonId = f.Int("skeleton");
  });
}

}  // namespace Corvane
