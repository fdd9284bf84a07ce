#pragma once
// A row of the frame-array table: which game command fires on which frame turn,
// counted from the start of the array.
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvane {

struct FrameGameCommand {
  int ITriggerFrame = 0;
  int IGameCommand = 0;
};

class FrameArray {
 public:
  virtual ~FrameArray() = default;

  int Id = 0;
  std::vector<FrameGameCommand> Ls_GameCommand;

  // Entries "frame,command" separated by "|"; empty entries and entries without
  // exactly two parts are skipped; a non-numeric part throws CorvaneException.
  virtual bool ParseRow(const nlohmann::json& row);
};

}  // namespace Corvane
