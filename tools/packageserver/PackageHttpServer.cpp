/*
 * Serves files from one folder over HTTP on the loopback address, for GET requests under
 * /Android/. The constructor binds, starts a listening thread and waits for it, and Stop ends the
 * listening and joins that thread. Each request resolves its name anew, and a name that does not
 * lead to a regular file inside the folder gets a 404.
 */
#include "tools/packageserver/PackageHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "services/download/PackageFileName.h"

namespace fs = std::filesystem;

namespace Corvane::Tools {

namespace {
// True when path lies under folder (both canonical).
bool Inside(const fs::path& folder, const fs::path& path) {
  // Compares whole path components, not characters, so /srv/pkg2 is not under /srv/pkg; the folder
  // itself does not count as inside either.
  auto f = folder.begin();
  auto p = path.begin();
  for (; f != folder.end(); ++f, ++p) {
    if (p == path.end() || *f != *p) return false;
  }
  return p != path.end();
}
}  // namespace

std::optional<fs::path> PackageHttpServer::Resolve(const fs::path& folder, const std::string& name) {
  const auto file = PackageFileName::Resolve(folder, name);
  if (!file) return std::nullopt;
  // A link inside the folder may point anywhere; what is served is where it leads.
  std::error_code ec;
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return std::nullopt;
  const fs::path target = fs::canonical(*file, ec);
  if (ec || !Inside(root, target) || !fs::is_regular_file(target, ec)) return std::nullopt;
  return target;
}

PackageHttpServer::PackageHttpServer(fs::path folder, int port)
    : m_Folder(std::move(folder)), m_Server(std::make_unique<httplib::Server>()) {
  m_Server->Get(R"(/Android/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    const auto file = Resolve(m_Folder, req.matches[1]);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    // With no resolved file the stream was never opened, so this one test covers both a refused
    // name and a failed open.
    if (!in.is_open() || !in) {
      res.status = 404;
      return;
    }
    res.set_content(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                    "application/octet-stream");
    ++m_Served;
  });
  if (port == 0) {
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
  } else if (m_Server->bind_to_port("127.0.0.1", port)) {
    m_Port = port;
  }
  if (m_Port <= 0) {
    // A failed bind leaves -1 and no thread, so IsRunning is false and Stop has nothing to join.
    m_Port = -1;
    return;
  }
  // listen_after_bind blocks until the server stops, hence a thread of its own.
  m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
  while (!m_Server->is_running() && m_Server->is_valid()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PackageHttpServer::~PackageHttpServer() { Stop(); }

bool PackageHttpServer::IsRunning() const { return m_Port > 0 && m_Server->is_running(); }

std::string PackageHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(m_Port) + Prefix;
}

void PackageHttpServer::Stop() {
  m_Server->stop();
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace Corvane::Tools
