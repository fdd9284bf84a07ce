/*
 * Gives a test its own scratch folder and small helpers that read and write whole files as raw
 * bytes. The folder lives exactly as long as the TempFolder object, so paths built from it must
 * not be used afterwards.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its contents.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "corvane_utils_XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and name
    // then holds the real path.
    if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    m_Path = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    // A test may have taken away its own access rights, which would stop the removal. Errors are
    // ignored because a destructor must not throw.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_Path, ignored);
  }
  // A copy would delete the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }
  std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

 private:
  std::filesystem::path m_Path;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
