#pragma once
// A rank medal's skeleton: idle, fold and pop-out animations.
#include "ui/effects/SkeletonUIAnim.h"

namespace Corvane {

class MedalsAnim : public SkeletonUIAnim {
 public:
  static constexpr const char* Str_Daiji = "daiji";
  static constexpr const char* Str_Shouqi = "shouhui";
  static constexpr const char* Str_Tanchu = "tanchu";

  // Idles looping.
  void DaijiAnim();
  // Folds away once.
  void ShouqiAnim();
  // Waits on the first frame of the pop-out until TanchuAnim_Continue.
  void TanchuAnim_Prepare();
  void TanchuAnim_Continue();
};

}  // namespace Corvane
