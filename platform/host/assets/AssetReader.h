#pragma once
// Turns the bytes of a content file into a typed asset. A JSON file whose root is
// an object with a "type" of the host's ("SceneObject" templates, "Sprite",
// "SpriteAtlas", "AudioClip", "SkeletonData", "Shader", "Data") is that kind of asset;
// every other file is a text asset (tables, configs, anything the program parses
// itself). Errors name `where`.
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/assets/Asset.h"

namespace Host {

enum class AssetKind { Text, Data, Template, Sprite, Atlas, Audio, Skeleton, Shader, Manifest };

class AssetReader {
 public:
  // The kind of a file from its name and bytes.
  static AssetKind KindOf(std::string_view fileName, std::string_view bytes);
  // The asset path: the file path without its extension ("UI/Login.json" gives
  // "UI/Login").
  static std::string AssetPathOf(std::string_view fileName);
  static const char* KindName(AssetKind kind);
  static bool KindFromName(std::string_view name, AssetKind& kind);

  static std::shared_ptr<Asset> Decode(AssetKind kind, std::string_view name, std::string bytes,
                                       const std::string& where);
};

}  // namespace Host
