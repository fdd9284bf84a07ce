#pragma once
// A loopback HTTP server for a package folder: answers GET "/Android/<name>" with
// the file <folder>/<name>, on 127.0.0.1 only, on a port the system picks unless one
// is given. A name is served only when it is a plain relative name (the check the
// download applies to package file names: no "..", no absolute path, no private
// download folder) and the file it names, links followed, is a regular file inside
// the folder; anything else is 404. Requests are answered on the server's own
// threads until Stop or destruction.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Corvane::Tools {

class PackageHttpServer {
 public:
  static constexpr const char* Prefix = "/Android/";

  // Starts serving; IsRunning tells whether the port could be bound.
  explicit PackageHttpServer(std::filesystem::path folder, int port = 0);
  ~PackageHttpServer();
  PackageHttpServer(const PackageHttpServer&) = delete;
  PackageHttpServer& operator=(const PackageHttpServer&) = delete;

  bool IsRunning() const;
  int Port() const { return m_Port; }
  // "http://127.0.0.1:<port>/Android/": the download base address of the package.
  std::string BaseUrl() const;
  const std::filesystem::path& Folder() const { return m_Folder; }
  // Files answered so far (200s).
  uint64_t Served() const { return m_Served.load(); }
  void Stop();

  // The file that name stands for in folder, or none when it must not be served.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, const std::string& name);

 private:
  std::filesystem::path m_Folder;
  std::unique_ptr<httplib::Server> m_Server;
  int m_Port = -1;
  std::thread m_Thread;
  std::atomic<uint64_t> m_Served{0};
};

}  // namespace Corvane::Tools
