#pragma once
// The files the test scenes read and write: names from the command line must be
// plain file names, reads are capped, and a replay is checked before a player sees
// it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "lockstep/LockstepRecords.h"

namespace Corvane::Scenes {

// The most a replay file may hold, and the longest match a replay may describe
// (an hour of frames).
constexpr std::size_t kMaxReplayBytes = 32u * 1024 * 1024;
constexpr uint32_t kMaxReplayFrames = 30u * 3600;
constexpr int kMaxCommandsPerFrame = 256;

// A name without folders: not empty, no '/', '\\' or NUL, not "." or "..".
bool IsPlainName(std::string_view name);

// The file `name` of `folder`, when name is plain and the file, followed through
// links, is a regular file inside folder; empty otherwise, with why in error.
std::filesystem::path FileInside(const std::filesystem::path& folder, std::string_view name, std::string& error);

// The whole file, at most maxBytes of it; false (error set) when it cannot be read
// or is longer.
bool ReadCapped(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error);

// Parses and checks a replay: ids of the frames that carry commands rise strictly
// from 1 up to the end frame, the end frame is within the bound, and no frame
// carries more than the command bound.
bool ParseReplay(const std::string& bytes, ReplayData& replay, std::string& error);

// Writes bytes as folder/name, making folder; false (error set) for a name that is
// not plain or a failed write.
bool WriteInside(const std::filesystem::path& folder, std::string_view name, const std::string& bytes,
                 std::string& error, std::filesystem::path* written = nullptr);

}  // namespace Corvane::Scenes
