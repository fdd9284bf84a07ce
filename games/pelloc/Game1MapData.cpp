/*
 * Reads, checks and writes the points of a map, and can compute them from a centre and a radius.
 * FromJson either returns data with enough points for a match or throws with the place of the
 * error in the message. CalcMap fills both point lists from Vec_Md and Radis, so these must be set
 * first.
 */
#include "games/pelloc/Game1MapData.h"

#include <cmath>

#include "framework/CorvaneException.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {
namespace {

Host::Vector3 ReadPoint(const nlohmann::json& v, const std::string& where) {
  const bool ok = v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
  if (!ok) throw CorvaneException(where + " must be an array of 3 numbers");
  const Host::Vector3 p(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  // A number can be valid JSON and still not fit a float: 1e39 becomes infinite and is refused
  // here.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
    throw CorvaneException(where + " must be finite");
  return p;
}

std::vector<Host::Vector3> ReadPoints(const nlohmann::json& doc, const char* key, const std::string& where) {
  std::vector<Host::Vector3> points;
  auto it = doc.find(key);
  // A missing key gives an empty list, not an error; FromJson decides afterwards how many points
  // it needs.
  if (it == doc.end()) return points;
  if (!it->is_array()) throw CorvaneException(where + ": " + key + " must be an array of points");
  for (std::size_t i = 0; i < it->size(); ++i)
    points.push_back(ReadPoint((*it)[i], where + ": " + key + "/" + std::to_string(i)));
  return points;
}

nlohmann::json WritePoint(const Host::Vector3& p) { return nlohmann::json::array({p.x, p.y, p.z}); }

}  // namespace

Game1MapData Game1MapData::FromJson(const nlohmann::json& doc, const std::string& where) {
  if (!doc.is_object()) throw CorvaneException(where + ": map data must be an object");
  Game1MapData data;
  data.Player_Vec2 = ReadPoints(doc, "Player_Vec2", where);
  data.Default_Vec2 = ReadPoints(doc, "Default_Vec2", where);
  // Vec_Md and Radis are optional and keep the defaults of the struct when absent.
  if (doc.contains("Vec_Md")) data.Vec_Md = ReadPoint(doc["Vec_Md"], where + ": Vec_Md");
  if (doc.contains("Radis")) {
    if (!doc["Radis"].is_number()) throw CorvaneException(where + ": Radis must be a number");
    data.Radis = doc["Radis"].get<float>();
  }
  // A respawn draws from the respawn points and the start places cats on the
  // default points of slots 0 and 1; without them the match cannot be played.
  if (data.Player_Vec2.empty()) throw CorvaneException(where + ": map data has no respawn point (Player_Vec2)");
  if (data.Default_Vec2.size() < 2)
    throw CorvaneException(where + ": map data needs two default points (Default_Vec2), has " +
                           std::to_string(data.Default_Vec2.size()));
  return data;
}

nlohmann::json Game1MapData::ToJson() const {
  nlohmann::json doc = {{"type", "Data"}, {"name", "Game1MapData"}};
  // Starting from an explicit array makes an empty list come out as [] and not as null, which
  // ReadPoints would refuse.
  doc["Player_Vec2"] = nlohmann::json::array();
  for (const auto& p : Player_Vec2) doc["Player_Vec2"].push_back(WritePoint(p));
  doc["Default_Vec2"] = nlohmann::json::array();
  for (const auto& p : Default_Vec2) doc["Default_Vec2"].push_back(WritePoint(p));
  doc["Vec_Md"] = WritePoint(Vec_Md);
  doc["Radis"] = Radis;
  return doc;
}

// Spreads ten respawn points evenly on the circle, 36 degrees apart, replacing the old lists so
// that a second call adds nothing. The offset is rounded to two decimals before the centre is
// added: with Radis 10, i = 1 gives (8.09, 5.88).
void Game1MapData::CalcMap() {
  Player_Vec2.clear();
  for (int i = 0; i < 10; ++i) {
    const double a = i * 36.0 * 3.14159265358979323846 / 180.0;
    const float x = HostExtension::Round(static_cast<float>(Radis * std::cos(a)), 2);
    const float y = HostExtension::Round(static_cast<float>(Radis * std::sin(a)), 2);
    Player_Vec2.push_back(Vec_Md + Host::Vector3(x, y, 0.0f));
  }
  Default_Vec2.clear();
  // Slot 0 starts at 0 degrees and slot 1 at 270 degrees, a quarter circle apart. These offsets
  // are not rounded.
  Default_Vec2.push_back(Vec_Md + Host::Vector3(Radis, 0.0f, 0.0f));
  Default_Vec2.push_back(Vec_Md + Host::Vector3(0.0f, -Radis, 0.0f));
}

}  // namespace Corvane::Pelloc
