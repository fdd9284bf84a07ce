/*
 * Forwards layer lookups to the collision library's table and keeps no names here, so objects and
 * colliders cannot disagree about a layer's number.
 */
#include "platform/host/scene/LayerMask.h"

#include "platform/physics2d/PhysicsLayers.h"

namespace Host {

int LayerMask::NameToLayer(std::string_view name) { return Physics2D::PhysicsLayers::NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return std::string(Physics2D::PhysicsLayers::LayerToName(layer)); }

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return Physics2D::PhysicsLayers::GetMask(names);
}

}  // namespace Host
