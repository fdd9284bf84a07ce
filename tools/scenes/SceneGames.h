#pragma once
// The worlds the scene tool can play, registered with the match player: the load
// test's world and every game linked into the tool.
namespace Corvane::Scenes {

void RegisterSceneGames();

}  // namespace Corvane::Scenes
