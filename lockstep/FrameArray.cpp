/*
 * Turns a table row into frame and command pairs in text order, without sorting or removing
 * duplicates.
 */
#include "lockstep/FrameArray.h"

#include "lockstep/TableText.h"

namespace Corvane {

bool FrameArray::ParseRow(const nlohmann::json& row) {
  Id = TableText::ReadInt(row, "id");
  const std::string text = TableText::ReadString(row, "Ls_GameCommand");
  Ls_GameCommand.clear();
  for (auto entry : TableText::SplitNonEmpty(text, '|')) {
    // Counted with empty parts kept: "20,4,1" has three parts and is skipped.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = entry.find(',', start);
      // For "20,4" the first pass takes "20" and moves start to 3; the second finds no comma and
      // takes "4" as the last part.
      parts.push_back(entry.substr(start, end == std::string_view::npos ? entry.npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    if (parts.size() != 2) continue;
    Ls_GameCommand.push_back({TableText::ParseInt(parts[0]), TableText::ParseInt(parts[1])});
  }
  return true;
}

}  // namespace Corvane
