/*
 * Plays the medal's clips and uses the graphic's time scale as a pause switch for the pop-out.
 */
#include "ui/hud/MedalsAnim.h"

namespace Corvane {

void MedalsAnim::DaijiAnim() {
  if (Host::SkeletonGraphic* g = SklAnim()) g->SetTimeScale(1.0f);
  PlayOnce(0, Str_Daiji, true);
}

void MedalsAnim::ShouqiAnim() { PlayOnce(0, Str_Shouqi, false); }

void MedalsAnim::TanchuAnim_Prepare() {
  if (!PlayOnce(0, Str_Tanchu, false)) return;
  Host::SkeletonGraphic* g = SklAnim();
  // A zero-length step applies the first pose before the time scale of 0 holds it.
  g->Advance(0.0f);
  g->SetTimeScale(0.0f);
}

void MedalsAnim::TanchuAnim_Continue() {
  if (Host::SkeletonGraphic* g = SklAnim()) g->SetTimeScale(1.0f);
}

}  // namespace Corvane
