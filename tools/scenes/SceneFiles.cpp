/*
 * Guards the way from a command-line name to usable data and back to disk. For reading, FileInside
 * turns a name into a checked path, ReadCapped loads it within a limit and ParseReplay checks the
 * content; WriteInside shares the same name test. Nothing is kept between calls, and failures are
 * told through the error text.
 */
#include "tools/scenes/SceneFiles.h"

#include <fstream>
#include <iterator>
#include <span>

#include "framework/FileTool.h"

namespace Corvane::Scenes {

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length of 3 is given because a view built from the literal alone would stop at the NUL and
  // leave it out of the search.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path FileInside(const std::filesystem::path& folder, std::string_view name, std::string& error) {
  if (!IsPlainName(name)) {
    error = "not a plain file name: '" + std::string(name) + "'";
    return {};
  }
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  const auto file = std::filesystem::weakly_canonical(folder / std::string(name), ec);
  // Both paths have their links resolved first, so a plain name linking to another folder shows
  // that folder as its parent and is refused. A target in a subfolder fails too, as the parent
  // must match exactly.
  if (ec || file.parent_path() != base) {
    error = "'" + std::string(name) + "' leads outside " + folder.string();
    return {};
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no file '" + std::string(name) + "' in " + folder.string();
    return {};
  }
  return file;
}

bool ReadCapped(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path.string();
    return false;
  }
  // An oversized file is turned away before any of it is loaded.
  if (size > maxBytes) {
    error = path.string() + " is too long (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = "cannot read " + path.string();
    return false;
  }
  // The file may have grown since its size was taken, so the bytes really read are counted again.
  // On this failure they are still in the caller's string and must not be used.
  if (bytes.size() > maxBytes) {
    error = path.string() + " grew past its bound while read";
    return false;
  }
  return true;
}

// The replay is filled before its checks run, so after false the caller must not use it.
bool ParseReplay(const std::string& bytes, ReplayData& replay, std::string& error) {
  if (bytes.empty() || !replay.ParseFromString(bytes)) {
    error = "not a replay";
    return false;
  }
  if (replay.end_frameid() > kMaxReplayFrames) {
    error = "the replay's end frame " + std::to_string(replay.end_frameid()) + " is past the bound";
    return false;
  }
  // Starting from 0 refuses a frame id of 0, and the strict comparison refuses repeats: with ids
  // 3, 7, 7 and end frame 10, the second 7 fails.
  uint32_t last = 0;
  for (const auto& frame : replay.list_frame()) {
    if (frame.frame_id() <= last || frame.frame_id() > replay.end_frameid()) {
      error = "frame " + std::to_string(frame.frame_id()) + " is out of order or past the end";
      return false;
    }
    if (frame.commands_size() > kMaxCommandsPerFrame) {
      error = "frame " + std::to_string(frame.frame_id()) + " carries too many commands";
      return false;
    }
    last = frame.frame_id();
  }
  return true;
}

bool WriteInside(const std::filesystem::path& folder, std::string_view name, const std::string& bytes,
                 std::string& error, std::filesystem::path* written) {
  if (!IsPlainName(name)) {
    error = "not a plain file name: '" + std::string(name) + "'";
    return false;
  }
  const auto path = folder / std::string(name);
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!FileTool::CreateFile(path, data)) {
    error = "cannot write " + path.string();
    return false;
  }
  // Set on success only; after a failure the caller's path is unchanged.
  if (written) *written = path;
  return true;
}

}  // namespace Corvane::Scenes
