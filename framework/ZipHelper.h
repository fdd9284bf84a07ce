#pragma once
// Packs a folder tree into a zip archive and unpacks a zip file into a folder.
// Unpacking writes only regular files and refuses any entry whose name is absolute
// or would land outside the target folder.
#include <zip.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Corvane {

class ZipHelper {
 public:
  ZipHelper() = delete;

  // Adds every file below source, depth first, as an entry named by the file's path
  // without its root ("/a/b.txt" becomes "a/b.txt"), stamped with the current time.
  // The caller opens the archive and closes it (which writes it).
  static void Compress(const std::filesystem::path& source, zip_t& s);

  // Replaces targetPath (which must be missing or an empty folder) by the archive's
  // files. A missing archive raises FileNotFound "未能找到文件 '<sourceFile>' ".
  static bool Decompress(const std::filesystem::path& sourceFile, const std::filesystem::path& targetPath);

  class FileNotFound : public std::runtime_error {
   public:
    explicit FileNotFound(const std::string& message) : std::runtime_error(message) {}
  };
  class ZipError : public std::runtime_error {
   public:
    explicit ZipError(const std::string& message) : std::runtime_error(message) {}
  };
};

}  // namespace Corvane
