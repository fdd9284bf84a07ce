/*
 * Ties the names that scene-object templates use to the effect component types. Each string is
 * part of the template format, so a class may be renamed alone but its string may not. Types with
 * settings also pass a reader that copies the template's fields into the component.
 */
#include "services/effects/EffectComponents.h"

#include "services/effects/AnimEftShow.h"
#include "services/effects/AutoGenEft.h"
#include "services/effects/Auto_Del.h"
#include "services/effects/MeshOrder.h"
#include "services/effects/MeshRenderer.h"
#include "services/effects/PtcEftShow.h"
#include "services/effects/PtcEftShow_AutoDel.h"
#include "services/effects/SkeletonAnim.h"
#include "services/effects/Smoke_AutoGenEft.h"
#include "services/effects/SpriteEffectBase.h"
#include "services/effects/TrailEftShow.h"
#include "services/effects/TrailRenderer.h"

namespace Corvane {

// Template fields only where the component has settings; the rest is found or set
// by code at run time.
void EffectComponents::Register(Host::ComponentRegistry& registry) {
  registry.Register<PtcEftShow>("PtcEftShow");
  registry.Register<AnimEftShow>("AnimEftShow");
  registry.Register<TrailEftShow>("TrailEftShow");
  registry.Register<PtcEftShow_AutoDel>("PtcEftShow_AutoDel");
  registry.Register<Auto_Del>("Auto_Del");
  registry.Register<SkeletonAnim>("SkeletonAnim");
  registry.Register<SpriteEffectBase>("SpriteEffectBase");
  registry.Register<AutoGenEft>("AutoGenEft");
  registry.Register<Smoke_AutoGenEft>("Smoke_AutoGenEft", [](Smoke_AutoGenEft& s, const Host::JsonFields& f) {
    // A new setting needs its name in this list, a read below and a copy in
    // Smoke_AutoGenEft::Clone, which copies the settings one by one.
    f.AllowOnly({"PtcId", "GenRateTotal"});
    s.PtcId = f.Int("PtcId");
    // Counted in rendered frames: with 3, the counter runs 3, 2, 1, 0, -1 and the puffs come 5
    // frames apart.
    s.GenRateTotal = f.Int("GenRateTotal");
  });
  registry.Register<MeshOrder>("MeshOrder", [](MeshOrder& m, const Host::JsonFields& f) {
    f.AllowOnly({"sortingOrder"});
    // MeshOrder hands this to the mesh renderer in its Awake; a later change does not reach the
    // mesh by itself.
    m.sortingOrder = f.Int("sortingOrder");
  });
  registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const Host::JsonFields& f) {
    f.AllowOnly({"sortingOrder", "sortingLayer"});
    m.SetSortingOrder(f.Int("sortingOrder"));
    m.SetSortingLayerName(f.String("sortingLayer", "Default"));
  });
  registry.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, const Host::JsonFields& f) {
    f.AllowOnly({"time", "sortingOrder"});
    t.time = f.Float("time", 0.5f);
    t.SetSortingOrder(f.Int("sortingOrder"));
  });
}

}  // namespace Corvane
