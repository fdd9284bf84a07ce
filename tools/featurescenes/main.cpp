// corvane_featurescenes: the feature test scenes on the command line. Each
// subcommand starts its scene on an engine of its own, presses the keys given (or
// the scene's own keys in turn), runs a few frames and prints what it exercised.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/SceneGraph.h"
#include "tools/featurescenes/MiscScenes.h"
#include "tools/featurescenes/PresentScenes.h"
#include "tools/featurescenes/Test3.h"
#include "tools/featurescenes/TestLogo.h"
#include "tools/featurescenes/TestMainEnter.h"
#include "tools/featurescenes/TestProtobuf.h"

namespace {

using namespace Corvane::FeatureScenes;

void Say(const std::string& line) { std::printf("%s\n", line.c_str()); }

template <class Scene>
void PressKeys(Scene& scene, const std::string& keys) {
  for (char key : keys) Say(scene.Key(key));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The feature test scenes"};
  app.require_subcommand(1);
  std::string keys;
  float slider = 5;
  const auto scene = [&](const char* name, const char* what, const char* defaultKeys) {
    CLI::App* sub = app.add_subcommand(name, what);
    if (defaultKeys) sub->add_option("--keys", keys, std::string("keys pressed in turn (default ") + defaultKeys + ")");
    return sub;
  };
  CLI::App* test3 = scene("test3", "Test3: calls by id on a framework object", nullptr);
  CLI::App* anim = scene("anim", "TestAnim: animator triggers", "ASC");
  CLI::App* uianim = scene("uianim", "TestUIAnim: animator states", "AS");
  CLI::App* audio = scene("audio", "TestAudio: a one-shot clip", "A");
  CLI::App* cam = scene("cam1", "TestCam1: virtual camera priorities", "QW");
  CLI::App* haidao = scene("haidao", "TestHaidao: layered skeletal animation", nullptr);
  CLI::App* slib = scene("slib", "TestSlib: sibling order", nullptr);
  CLI::App* part = scene("part", "Test_Part: particle start size from a slider", nullptr);
  part->add_option("--slider", slider, "hSliderValue")->check(CLI::Range(0.0f, 10.0f));
  CLI::App* logo = scene("logo", "TestLogo: a routine over several frames", nullptr);
  CLI::App* particle = scene("particle", "TestParticle: effect cache, nodes and vectors", nullptr);
  CLI::App* protobuf = scene("protobuf", "TestProtobuf: the example address book", nullptr);
  CLI::App* http = scene("http", "TestHttp: the download holder", nullptr);
  CLI::App* mainEnter = scene("mainenter", "TestMainEnter: manager start-up in built-in-resource mode", nullptr);
  std::string resources;
  mainEnter->add_option("--resources", resources, "the built-in resources folder (default: the sample content)");
  CLI11_PARSE(app, argc, argv);

  Host::Engine engine;
  Host::FrameDriver frames(engine);
  const auto keysOr = [&](const char* fallback) { return keys.empty() ? std::string(fallback) : keys; };
  try {
    if (test3->parsed()) Say(Test3().Start());
    if (anim->parsed()) {
      TestAnim s;
      PressKeys(s, keysOr("ASC"));
    }
    if (uianim->parsed()) {
      TestUIAnim s;
      PressKeys(s, keysOr("AS"));
    }
    if (audio->parsed()) {
      TestAudio s;
      PressKeys(s, keysOr("A"));
    }
    if (cam->parsed()) {
      TestCam1 s;
      PressKeys(s, keysOr("QW"));
    }
    if (haidao->parsed()) {
      TestHaidao s;
      Say(s.Start());
      for (int i = 0; i < 30; ++i) frames.Step(1.0f / 30);
      Say("TestHaidao: 30 frames played");
    }
    if (slib->parsed()) {
      TestSlib s;
      Say("TestSlib: starts at place " + std::to_string(s.Index()));
      Say(s.SetFirst());
      Say(s.SetLast());
    }
    if (part->parsed()) {
      Test_Part s;
      Say(s.Slider(slider));
    }
    if (logo->parsed()) {
      // The scene the logo loads: empty here.
      Host::SceneGraph::Current().RegisterScene("1", [](Host::Scene&) {});
      TestLogo s;
      s.Start();
      int n = 0;
      for (; n < 300 && !s.Done(); ++n) frames.Step(1.0f / 30);
      for (const auto& step : s.Steps()) Say("TestLogo: " + step);
      Say("TestLogo: " + std::string(s.Done() ? "ended" : "still running") + " after " + std::to_string(n) +
          " frames");
    }
    if (particle->parsed()) {
      TestParticle s;
      Say(s.Start());
      for (int i = 0; i < 3; ++i) s.Update();
      const Host::Vector3 v = s.TestV31({1, 2, 3});
      std::printf("TestParticle: %d acts, TestV31((1, 2, 3)) = (%g, %g, %g)\n", s.Acts(), v.x, v.y, v.z);
    }
    if (protobuf->parsed()) {
      TestProtobuf s;
      Say(s.Start());
      Say("TestProtobuf: a ping at " + std::to_string(s.Update()) + " s since 1970");
    }
    if (http->parsed()) {
      TestHttp s;
      Say("TestHttp: package config " + s.PackageConfig + ", " + std::to_string(s.DownloadItems.size()) +
          " items, no download started");
    }
    if (mainEnter->parsed()) {
      Host::Resources::SetRoot(resources.empty() ? std::string(CORVANE_CONTENT_ROOT) : resources);
      TestMainEnter s;
      const bool ok = s.Awake();
      for (const auto& step : s.Steps()) Say("TestMainEnter: " + step);
      if (!ok) return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
