#pragma once
// The manifest of all bundles (the asset "AssetBundleManifest" of the manifest
// bundle): each bundle's complete dependency list.
#include "platform/host/assets/AssetBundleManifest.h"

namespace Corvane {

using AssetBundleManifest = Host::AssetBundleManifest;

}  // namespace Corvane
