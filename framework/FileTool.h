#pragma once
// Whole-file reads and writes. Writes go to a temporary file in the same folder that
// is renamed over the target, so a failed write leaves the old file as it was; they
// report failure to the caller and log it as an error.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Corvane {

class FileTool {
 public:
  FileTool() = delete;

  // Creates the file's folder when missing, then writes the bytes as the whole file.
  // Never throws; false (and an error "File Create Fail! \n" + reason) on failure.
  static bool CreateFile(const std::filesystem::path& path, std::span<const uint8_t> byt);
  // Replaces the file with the bytes (the same write as CreateFile).
  static bool SaveDataToFile(const std::filesystem::path& path, std::span<const uint8_t> bys);
  // The whole file; nothing when it cannot be read.
  static std::optional<std::vector<uint8_t>> GetDataFromFile(const std::filesystem::path& path);
  // Creates the folder part of the path (with its parents); nothing for an empty path.
  // Errors propagate.
  static void CreateDirectory(const std::filesystem::path& filePath);
  static void CreatFilePath(const std::filesystem::path& filepath);
  // Deletes the file; logs "File:[path] dont exists" when there is none.
  static void DeleteFile(const std::filesystem::path& path);
};

}  // namespace Corvane
