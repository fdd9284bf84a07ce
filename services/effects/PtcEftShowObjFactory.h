#pragma once
#include "services/effects/EftShowObjFactory.h"
#include "services/effects/PtcEftShow.h"

namespace Corvane {

using PtcEftShowObjFactory = EftShowObjFactory<PtcEftShow>;

}  // namespace Corvane
