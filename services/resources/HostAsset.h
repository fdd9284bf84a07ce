#pragma once
// Assets as the resource module hands them out: the host's asset objects. Callers
// ask for a type and get none when the object is of another type.
#include "platform/host/assets/Asset.h"
#include "platform/host/assets/TextAsset.h"

namespace Corvane {

using HostAsset = Host::Asset;
using TextAsset = Host::TextAsset;

}  // namespace Corvane
