/*
 * Turns file bytes into assets in two steps that callers run in order: KindOf picks a kind from
 * the file name and the root "type", then Decode runs the branch for that kind and names the
 * result. The two treat bad input differently. KindOf falls back to Text when it can't recognise a
 * payload, while Decode reports broken JSON or fields under the caller's `where`. KindName and
 * KindFromName convert a kind to and from the text that bundle indexes store. Nothing is kept
 * between calls.
 */
#include "platform/host/assets/AssetReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/host/assets/AssetBundleManifest.h"
#include "platform/host/assets/AudioClip.h"
#include "platform/host/assets/DataAsset.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/scene/JsonFields.h"
#include "platform/host/assets/Shader.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/assets/SpriteAtlas.h"
#include "platform/host/assets/TextAsset.h"

namespace Host {

namespace {
struct TypeName {
  std::string_view text;
  AssetKind kind;
};
// KindOf compares a file's "type" with these texts, case included. Manifest has no row, so a
// content file can't become a manifest through its "type"; Text has none because it is the
// fallback.
constexpr TypeName kTypes[] = {
    {"SceneObject", AssetKind::Template}, {"Sprite", AssetKind::Sprite},     {"SpriteAtlas", AssetKind::Atlas},
    {"AudioClip", AssetKind::Audio},      {"SkeletonData", AssetKind::Skeleton}, {"Shader", AssetKind::Shader},
    {"Data", AssetKind::Data},
};

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The length test comes first because the subtraction is unsigned and would wrap for a name
  // shorter than the suffix. For "a.json" and ".json" it compares the text from index 6 - 5 = 1.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

nlohmann::json ParseJson(std::string_view text, const std::string& where) {
  // The last argument turns off the parser's own exceptions. Bad text then yields a discarded
  // value, which becomes a HostException that carries `where`.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw HostException(where + ": not valid JSON");
  return json;
}

// Serves both a sprite file and an entry of an atlas. `top` decides whether "type" is an accepted
// key, since only a whole file carries one.
void ReadSprite(Sprite& s, const JsonFields& f, bool top) {
  if (top) {
    f.AllowOnly({"type", "name", "texture", "rect", "pivot", "pixelsPerUnit"});
  } else {
    f.AllowOnly({"name", "texture", "rect", "pivot", "pixelsPerUnit"});
  }
  s.SetName(f.String("name"));
  // The fallback is the texture already in `s`. Decode puts the atlas texture there before the
  // call, so an atlas sprite inherits it unless its entry names another.
  s.texture = f.String("texture", s.texture);
  const auto r = f.Vec4("rect");
  s.rect = {r[0], r[1], r[2], r[3]};
  s.pivot = f.Vec2("pivot", {0.5f, 0.5f});
  s.pixelsPerUnit = f.Float("pixelsPerUnit", 100.0f);
  if (s.pixelsPerUnit <= 0.0f) f.Fail("pixelsPerUnit", "must be above 0");
}

// Reads animations, skins and bones in that order. Animations and bones may each be a bare string
// or an object, and both forms can be mixed in one array. The result has no asset name yet; Decode
// sets it.
std::shared_ptr<Asset> DecodeSkeleton(const nlohmann::json& json, const std::string& where) {
  auto data = std::make_shared<SkeletonData>();
  JsonFields f(json, where);
  f.AllowOnly({"type", "name", "animations", "skins", "bones"});
  const auto& anims = f.Array("animations");
  for (size_t i = 0; i < anims.size(); ++i) {
    if (anims[i].is_string()) {  // a name alone: an animation of the default length
      if (anims[i].get<std::string>().empty()) f.Fail("animations/" + std::to_string(i), "must not be empty");
      data->animations.push_back({anims[i].get<std::string>(), SkeletonData::kDefaultDuration, {}});
      continue;
    }
    JsonFields a(anims[i], f.At("animations/" + std::to_string(i)));
    a.AllowOnly({"name", "duration", "events"});
    SkeletonAnimationInfo info;
    info.name = a.String("name");
    if (info.name.empty()) a.Fail("name", "must not be empty");
    info.duration = a.Float("duration", SkeletonData::kDefaultDuration);
    if (info.duration < 0.0f) a.Fail("duration", "must not be negative");
    const auto& events = a.Array("events");
    for (size_t k = 0; k < events.size(); ++k) {
      JsonFields e(events[k], a.At("events/" + std::to_string(k)));
      e.AllowOnly({"name", "time", "int", "float", "string"});
      // The braces fill SkeletonEvent by position, so the order here must follow its members:
      // name, time, int, float, string.
      SkeletonEvent ev{e.String("name"), e.Float("time"), e.Int("int"), e.Float("float"), e.String("string")};
      // Needs info.duration, so the duration is read before the events. Both ends count: with a
      // duration of 2, times 0 and 2 pass and 2.5 fails; with a duration of 0 an event can only
      // sit at 0.
      if (ev.time < 0.0f || ev.time > info.duration) e.Fail("time", "must lie within the animation");
      info.events.push_back(std::move(ev));
    }
    // Keeps the time order that SkeletonAnimationInfo promises, whatever order the file uses. The
    // sort is stable, so events at the same time stay in file order: times 0.5, 0.2, 0.5 become
    // 0.2, then the first 0.5, then the second.
    std::stable_sort(info.events.begin(), info.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
    data->animations.push_back(std::move(info));
  }
  const auto& skins = f.Array("skins");
  for (size_t i = 0; i < skins.size(); ++i) {
    if (!skins[i].is_string()) f.Fail("skins/" + std::to_string(i), "must be a string");
    data->skins.push_back(skins[i].get<std::string>());
  }
  // Gives a skeleton without listed skins one skin to select. A list with entries is kept as
  // written, with nothing added.
  if (data->skins.empty()) data->skins.push_back("default");
  const auto& bones = f.Array("bones");
  for (size_t i = 0; i < bones.size(); ++i) {
    // A name alone: a bone at the origin with no rotation.
    if (bones[i].is_string()) {
      data->bones.push_back({bones[i].get<std::string>(), 0.0f, 0.0f, 0.0f});
      continue;
    }
    JsonFields b(bones[i], f.At("bones/" + std::to_string(i)));
    b.AllowOnly({"name", "x", "y", "rotation"});
    data->bones.push_back({b.String("name"), b.Float("x"), b.Float("y"), b.Float("rotation")});
    if (data->bones.back().name.empty()) b.Fail("name", "must not be empty");
  }
  return data;
}
}  // namespace

// Doubt ends in Text rather than an error: another extension, a root that is not an object, broken
// JSON, or a "type" that is absent, not a string or not in kTypes. A "Sprite" file with a syntax
// error is therefore read as text.
AssetKind AssetReader::KindOf(std::string_view fileName, std::string_view bytes) {
  if (!EndsWith(fileName, ".json")) return AssetKind::Text;
  // Cheap test first: typed payloads start with an object.
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  // An empty or blank file gives npos and must be caught before bytes[first] is read. A table such
  // as "[1, 2]" leaves here without the cost of a parse.
  if (first == std::string_view::npos || bytes[first] != '{') return AssetKind::Text;
  const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return AssetKind::Text;
  auto type = json.find("type");
  if (type == json.end() || !type->is_string()) return AssetKind::Text;
  for (const TypeName& t : kTypes)
    if (type->get<std::string>() == t.text) return t.kind;
  return AssetKind::Text;
}

std::string AssetReader::AssetPathOf(std::string_view fileName) {
  const size_t slash = fileName.rfind('/');
  const size_t dot = fileName.rfind('.');
  // After a slash, the dot counts only when at least one character stands between them. "a.b/c"
  // and "UI/.hidden" stay whole, because there the dot belongs to the folder or starts the file
  // name. Just the last extension goes: "Login/Panel.prefab.json" gives "Login/Panel.prefab".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1))
    return std::string(fileName.substr(0, dot));
  return std::string(fileName);
}

// BundleIndex writes these texts into bundles and reads them back through KindFromName, so
// renaming one makes bundles already written with it fail to parse.
const char* AssetReader::KindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "text";
    case AssetKind::Data: return "data";
    case AssetKind::Template: return "template";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Atlas: return "atlas";
    case AssetKind::Audio: return "audio";
    case AssetKind::Skeleton: return "skeleton";
    case AssetKind::Shader: return "shader";
    case AssetKind::Manifest: return "manifest";
  }
  return "text";
}

bool AssetReader::KindFromName(std::string_view name, AssetKind& kind) {
  // Compares against KindName, so each text is spelled in one place. A new kind must join this
  // list too, or its name is not recognised on reading. `kind` keeps its old value when nothing
  // matches.
  for (AssetKind k : {AssetKind::Text, AssetKind::Data, AssetKind::Template, AssetKind::Sprite, AssetKind::Atlas,
                      AssetKind::Audio, AssetKind::Skeleton, AssetKind::Shader, AssetKind::Manifest}) {
    if (name == KindName(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}

std::shared_ptr<Asset> AssetReader::Decode(AssetKind kind, std::string_view name, std::string bytes,
                                           const std::string& where) {
  std::shared_ptr<Asset> asset;
  switch (kind) {
    case AssetKind::Text: asset = std::make_shared<TextAsset>(std::move(bytes)); break;
    // Keeps the whole document, "type" included, and checks no keys; their meaning is left to the
    // reader of the asset.
    case AssetKind::Data: asset = std::make_shared<DataAsset>(ParseJson(bytes, where)); break;
    case AssetKind::Template: asset = GameObjectTemplate::Parse(bytes, where); break;
    case AssetKind::Sprite: {
      auto s = std::make_shared<Sprite>();
      const nlohmann::json json = ParseJson(bytes, where);
      ReadSprite(*s, JsonFields(json, where), true);
      asset = s;
      break;
    }
    case AssetKind::Atlas: {
      auto atlas = std::make_shared<SpriteAtlas>();
      const nlohmann::json json = ParseJson(bytes, where);
      JsonFields f(json, where);
      f.AllowOnly({"type", "name", "texture", "sprites"});
      const std::string texture = f.String("texture");
      const auto& sprites = f.Array("sprites");
      for (size_t i = 0; i < sprites.size(); ++i) {
        auto s = std::make_shared<Sprite>();
        // Must come before ReadSprite, which uses it as the default texture.
        s->texture = texture;
        if (sprites[i].is_string()) {  // a name alone: a sprite without geometry
          s->SetName(sprites[i].get<std::string>());
        } else {
          ReadSprite(*s, JsonFields(sprites[i], f.At("sprites/" + std::to_string(i))), false);
        }
        // Tested after both forms have been read, so an empty string and an object with an empty
        // name are refused alike.
        if (s->Name().empty()) f.Fail("sprites/" + std::to_string(i), "needs a name");
        atlas->sprites.push_back(std::move(s));
      }
      asset = atlas;
      break;
    }
    case AssetKind::Audio: {
      auto clip = std::make_shared<AudioClip>();
      const nlohmann::json json = ParseJson(bytes, where);
      JsonFields f(json, where);
      f.AllowOnly({"type", "name", "length", "channels", "frequency"});
      clip->length = f.Float("length");
      clip->channels = f.Int("channels", 1);
      clip->frequency = f.Int("frequency", 44100);
      if (clip->length < 0.0f) f.Fail("length", "must not be negative");
      if (clip->channels < 1) f.Fail("channels", "must be at least 1");
      asset = clip;
      break;
    }
    case AssetKind::Skeleton: asset = DecodeSkeleton(ParseJson(bytes, where), where); break;
    case AssetKind::Shader: {
      auto shader = std::make_shared<Shader>();
      const nlohmann::json json = ParseJson(bytes, where);
      JsonFields f(json, where);
      f.AllowOnly({"type", "name", "shader", "floats"});
      // Falls back from "shader" to "name" to the asset's own name. A file "Dissolve" that holds
      // just "name": "UI/Dissolve" gets the shader name "UI/Dissolve".
      shader->shaderName = f.String("shader", f.String("name", std::string(name)));
      for (const auto& [key, value] : f.Object("floats").items()) {
        if (!value.is_number()) f.Fail("floats/" + key, "must be a number");
        shader->floats[key] = value.get<float>();
      }
      asset = shader;
      break;
    }
    case AssetKind::Manifest: {
      auto manifest = std::make_shared<AssetBundleManifest>();
      const nlohmann::json json = ParseJson(bytes, where);
      JsonFields f(json, where);
      // Matches what BundleWriter::AddManifest writes. There is no "type" key here, so the kind
      // has to come from the caller or the bundle index, not from KindOf.
      f.AllowOnly({"bundles"});
      for (const auto& [bundle, deps] : f.Object("bundles").items()) {
        if (!deps.is_array()) f.Fail("bundles/" + bundle, "must be an array of names");
        std::vector<std::string> names;
        for (const auto& d : deps) {
          if (!d.is_string()) f.Fail("bundles/" + bundle, "must be an array of names");
          names.push_back(d.get<std::string>());
        }
        manifest->Set(bundle, std::move(names));
      }
      asset = manifest;
      break;
    }
  }
  // Runs last and for every kind, so the caller's name replaces a "name" that ReadSprite took from
  // a sprite file. Sprites inside an atlas keep their own names.
  asset->SetName(std::string(name));
  return asset;
}

}  // namespace Host
