/*
 * Ties each collider type name to a function that fills a component from its JSON fields. Each one
 * first limits the allowed field names, then goes through the component's own setters, so template
 * values take the same path as values set from code.
 */
#include "platform/host/physics/ColliderComponents.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/physics/PolygonCollider2D.h"
#include "platform/host/scene/ComponentRegistry.h"

namespace Host {

namespace {

std::vector<Vector2> ReadPoints(const JsonFields& f) {
  const nlohmann::json& array = f.Array("points");
  std::vector<Vector2> points;
  for (size_t i = 0; i < array.size(); ++i) {
    const nlohmann::json& p = array[i];
    // The order of the tests matters: array and length come first, so p[0] and p[1] are read only
    // when they exist.
    const bool numbers = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
                         std::isfinite(p[0].get<double>()) && std::isfinite(p[1].get<double>());
    // The path carries the index, so a bad third point is reported as points/2.
    if (!numbers) f.Fail("points/" + std::to_string(i), "must be an array of 2 finite numbers");
    points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

}  // namespace

void RegisterColliderComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const JsonFields& f) {
    f.AllowOnly({"offset", "size"});
    c.SetOffset(f.Vec2("offset"));
    c.SetSize(f.Vec2("size", {1.0f, 1.0f}));
  });
  registry.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const JsonFields& f) {
    f.AllowOnly({"offset", "radius"});
    c.SetOffset(f.Vec2("offset"));
    c.SetRadius(f.Float("radius", 0.5f));
  });
  registry.Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, const JsonFields& f) {
    f.AllowOnly({"offset", "points"});
    c.SetOffset(f.Vec2("offset"));
    // Without the field the square from the constructor stays.
    if (!f.Has("points")) return;
    try {
      // SetPoints rejects a bad shape with std::invalid_argument; the catch turns that into a
      // failure on the points field.
      c.SetPoints(ReadPoints(f));
    } catch (const std::invalid_argument& e) {
      f.Fail("points", e.what());
    }
  });
}

}  // namespace Host
