#pragma once
namespace Corvane {

// Where assets come from.
enum class Asset_Mode : int { Resources = 0, AssetBundle = 1 };

// Whether the periodic clean-up runs (it is suspended during a match).
enum class EAsset_Detect : int { Asset_Auto = 0, Asset_Manual = 1 };

}  // namespace Corvane
