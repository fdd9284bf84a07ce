// The loopback package server answers only plain names of files inside its folder.
#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/TempFolder.h"
#include "tools/packageserver/PackageHttpServer.h"

namespace {

using Corvane::Testing::TempFolder;
using Corvane::Testing::WriteText;
using Corvane::Tools::PackageHttpServer;
namespace fs = std::filesystem;

// Starts the server on a temporary folder, asks for a table of paths and compares status and body.
// The folder is laid out so that each refusal has a real target: a file beside it, a hidden
// download folder, and links that lead inside and outside.
TEST(PackageHttpServer, ServesPlainNamesOfFilesInsideItsFolderAndNothingElse) {
  TempFolder root{"package-server"};
  const fs::path folder = root / "Android";
  WriteText(folder / "PackageConfig.json", "config");
  WriteText(folder / "sub" / "bundle", "nested");
  WriteText(folder / ".corvane-download" / "stage" / "x", "private");
  WriteText(root / "secret.txt", "outside");
  fs::create_symlink(root / "secret.txt", folder / "link-out");
  // A link as such is not refused; its target inside the folder is what makes this one pass.
  fs::create_symlink(folder / "PackageConfig.json", folder / "link-in");

  PackageHttpServer server(folder);
  ASSERT_TRUE(server.IsRunning());
  // The folder's own name is the first part of the path, which is why the requests without it or
  // with /Other/ get 404.
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/Android/");
  httplib::Client client("127.0.0.1", server.Port());

  const struct {
    const char* path;
    int status;
    const char* body;
  } cases[] = {
      {"/Android/PackageConfig.json", 200, "config"},
      {"/Android/sub/bundle", 200, "nested"},
      {"/Android/link-in", 200, "config"},
      {"/Android/missing", 404, ""},
      {"/Android/sub", 404, ""},  // a folder
      {"/Android/../secret.txt", 404, ""},
      {"/Android/%2e%2e/secret.txt", 404, ""},
      {"/Android/sub/../PackageConfig.json", 404, ""},
      {"/Android/./PackageConfig.json", 404, ""},
      {"/Android//PackageConfig.json", 404, ""},
      {"/Android/.corvane-download/stage/x", 404, ""},
      {"/Android/link-out", 404, ""},  // a link that leads out of the folder
      {"/Android/sub%5cbundle", 404, ""},
      {"/PackageConfig.json", 404, ""},
      {"/Other/PackageConfig.json", 404, ""},
  };
  for (const auto& c : cases) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    // The empty bodies in the 404 rows are placeholders and are not compared.
    if (c.status == 200) {
      EXPECT_EQ(res->body, c.body) << c.path;
    }
  }
  // The three rows with status 200; the refused requests are not counted.
  EXPECT_EQ(server.Served(), 3u);
}

// Covers the life of the server: running once constructed, gone after Stop.
TEST(PackageHttpServer, TakesAPortTheSystemPicksAndStops) {
  TempFolder folder{"package-server-stop"};
  PackageHttpServer server(folder.Path());
  ASSERT_TRUE(server.IsRunning());
  EXPECT_GT(server.Port(), 0);
  server.Stop();
  EXPECT_FALSE(server.IsRunning());
  httplib::Client client("127.0.0.1", server.Port());
  // Limits the wait for a connection to one second.
  client.set_connection_timeout(1);
  // A false result means no HTTP answer at all, which differs from a 404.
  EXPECT_FALSE(client.Get("/Android/x"));
}

}  // namespace
