// corvane_packageserver: serves a package folder over HTTP on 127.0.0.1 for a
// bounded time.
//
//   corvane_packageserver --folder build/dev/data/package/Android --port 8080 --seconds 600
//
// Prints the download base address, then serves until the time is up.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "tools/packageserver/PackageHttpServer.h"

int main(int argc, char** argv) {
  CLI::App app{"Serves a package folder on 127.0.0.1"};
  std::string folder;
  int port = 0;
  unsigned seconds = 600;
  app.add_option("--folder", folder, "the package folder, served as /Android/<name>")->required();
  app.add_option("--port", port, "the port (0: one the system picks)")->default_val(0);
  app.add_option("--seconds", seconds, "how long to serve")->default_val(600);
  CLI11_PARSE(app, argc, argv);
  Corvane::Tools::PackageHttpServer server(folder, port);
  if (!server.IsRunning()) {
    std::fprintf(stderr, "corvane_packageserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("corvane_packageserver: %s serves %s for %u s\n", server.BaseUrl().c_str(), folder.c_str(), seconds);
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  std::printf("corvane_packageserver: %llu files served\n", static_cast<unsigned long long>(server.Served()));
  return 0;
}
