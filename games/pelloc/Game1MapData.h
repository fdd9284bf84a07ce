#pragma once
// The island's map data: the respawn points, the start point of each display slot,
// the island's centre (the mouse's respawn point) and its radius.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/math/Vector3.h"

namespace Corvane::Pelloc {

class Game1MapData {
 public:
  std::vector<Host::Vector3> Player_Vec2;
  std::vector<Host::Vector3> Default_Vec2;
  Host::Vector3 Vec_Md;
  float Radis = 0.0f;

  // Reads the data asset's document; a malformed field, no respawn point or fewer
  // than two default points throws CorvaneException naming what is wrong.
  static Game1MapData FromJson(const nlohmann::json& doc, const std::string& where);
  nlohmann::json ToJson() const;

  // The generating tool's layout: ten respawn points on the circle of Radis about
  // Vec_Md (every 36 degrees, two decimals), and the default points to the right
  // of and below the centre.
  void CalcMap();
};

}  // namespace Corvane::Pelloc
