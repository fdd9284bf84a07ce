#pragma once
#include "services/effects/AnimEftShow.h"
#include "services/effects/EftShowObjFactory.h"

namespace Corvane {

using AnimEftShowObjFactory = EftShowObjFactory<AnimEftShow>;

}  // namespace Corvane
