#pragma once
// Registers the collider components for templates:
//   {"type": "BoxCollider2D", "offset": [0, 0], "size": [1, 1]}
//   {"type": "CircleCollider2D", "offset": [0, 0], "radius": 0.5}
//   {"type": "PolygonCollider2D", "offset": [0, 0], "points": [[0, 0], [1, 0], [0, 1]]}
// A collider is on its object's layer (the template's "layer"); "enabled" works as
// for every component.
namespace Host {

class ComponentRegistry;

void RegisterColliderComponents(ComponentRegistry& registry);

}  // namespace Host
