#include "framework/FileTool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "framework/DebugHandler.h"

namespace Corvane {

namespace {

[[noreturn]] void ThrowErrno(const char* what, const std::filesystem::path& path) {
  const int code = errno;
  throw std::system_error(code, std::generic_category(), what + path.string());
}

// Writes every byte to a new temporary file beside the target, flushes it to disk
// and renames it over the target.
void WriteReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::string temp = path.string() + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) ThrowErrno("cannot create a temporary file for ", path);
  try {
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ThrowErrno("cannot write ", path);
      done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) ThrowErrno("cannot flush ", path);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) ThrowErrno("cannot close ", path);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("cannot replace ", path);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace

bool FileTool::CreateFile(const std::filesystem::path& path, std::span<const uint8_t> byt) {
  try {
    CreatFilePath(path);
    WriteReplacing(path, byt);
    return true;
  } catch (const std::exception& e) {
    DebugHandler::LogError(std::string("File Create Fail! \n") + e.what());
    return false;
  }
}

bool FileTool::SaveDataToFile(const std::filesystem::path& path, std::span<const uint8_t> bys) {
  return CreateFile(path, bys);
}

std::optional<std::vector<uint8_t>> FileTool::GetDataFromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  char block[4096];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.insert(bytes.end(), block, block + in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

void FileTool::CreateDirectory(const std::filesystem::path& filePath) {
  if (filePath.empty()) return;
  CreatFilePath(filePath);
}

void FileTool::CreatFilePath(const std::filesystem::path& filepath) {
  const auto folder = filepath.parent_path();
  if (!folder.empty() && !std::filesystem::exists(folder)) std::filesystem::create_directories(folder);
}

void FileTool::DeleteFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error) || std::filesystem::is_symlink(path, error)) {
    std::filesystem::remove(path);
    return;
  }
  DebugHandler::Log("File:[" + path.string() + "] dont exists");
}

}  // namespace Corvane
