#pragma once
// The sample content loaded the way the client loads it at start-up (the asset
// table, every configuration table with the lockstep ones, the effect components),
// on an engine of its own, for the matches that tools and tests play. The modules
// live in the current module registry; a test makes its own first.
#include <string>

#include "platform/host/engine/Engine.h"

namespace Corvane::Match {

class MatchContent {
 public:
  // root: the built-in resources folder (data/Resources); throws when the content
  // does not load.
  explicit MatchContent(const std::string& root = DefaultRoot());

  // $CORVANE_SOURCE_DIR/data/Resources when set, else the source tree this was
  // built from.
  static std::string DefaultRoot();

  Host::Engine& Engine() { return m_Engine; }

 private:
  Host::Engine m_Engine;
};

}  // namespace Corvane::Match
