/*
 * Checks settings storage, quality control and camera fitting against fakes, so no real screen or
 * lens is needed. A SettingComponent works on a file in a temporary folder; a QualityManager takes
 * that component, a fake display and a callback that the tests count or record. The settings data
 * is shared: what the quality manager changes shows up in GetSettingData and reaches the file
 * through a save. The camera component gets its lens and the screen size through lambdas, so a
 * test can change both between calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UIManagerComponentDouble.h"
#include "services/camera/CameraManagerComponent.h"
#include "services/quality/QualityManager.h"
#include "services/settings/SettingComponent.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;

namespace {

// The exact text a fresh settings file must hold, with no spaces and the keys in this order; the
// first start and the repair of a corrupt file are both compared with it byte for byte. Enums are
// stored as numbers, so m_qulitylvl 3 is the E_High the tests expect.
const char* kDefaults =
    R"({"m_Resolution_Width":1920,"m_Resolution_Height":1080,"m_FullScreen":false,"m_qulitylvl":3,)"
    R"("m_FrameFrameRate":0,"m_Language":1,"m_BStop_BkMusic":false,"m_BStop_SoundEft":false})";

// Where SettingComponent keeps its file in the test's folder.
std::filesystem::path SettingsFile(const TempFolder& folder) { return folder / "SettingData.txt"; }

// SetResolution changes what ScreenWidth and ScreenHeight report next, as if the switch took
// effect at once. vsync and frameRate start at 1 and 30, unlike the 0 and 60 expected after Init,
// so a call that was left out shows.
struct FakeDisplay : IDisplay {
  int width = 1920, height = 1080, vsync = 1, frameRate = 30, resolutionCalls = 0;
  std::vector<DisplayResolution> resolutions{{1280, 720, 60}};
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  void SetVSyncCount(int count) override { vsync = count; }
  void SetTargetFrameRate(int rate) override { frameRate = rate; }
  void SetResolution(int w, int h, bool) override {
    ++resolutionCalls;
    width = w;
    height = h;
  }
  std::vector<DisplayResolution> Resolutions() const override { return resolutions; }
};

}  // namespace

TEST(Settings, FirstStartWritesTheDefaults) {
  TempFolder folder;
  SettingComponent settings(folder.Path().string());
  const SettingData& data = settings.GetSettingData();
  EXPECT_EQ(data.m_Resolution_Width, 1920);
  EXPECT_EQ(data.m_qulitylvl, QualityLvl::E_High);
  EXPECT_EQ(ReadText(SettingsFile(folder)), kDefaults);
}

TEST(Settings, StoredValuesLoadAndMissingKeysKeepDefaults) {
  TempFolder folder;
  // One file mixes two valid values, a value of the wrong type and absent keys. The text given for
  // the width falls back to 1920 on its own, without discarding its valid neighbours.
  WriteText(SettingsFile(folder), R"({"m_BStop_BkMusic":true,"m_FrameFrameRate":2,"m_Resolution_Width":"wide"})");
  SettingComponent settings(folder.Path().string());
  const SettingData& data = settings.GetSettingData();
  EXPECT_TRUE(data.m_BStop_BkMusic);
  EXPECT_EQ(data.m_FrameFrameRate, FrameRate::E_120);
  EXPECT_EQ(data.m_Resolution_Width, 1920);
  EXPECT_EQ(data.m_Resolution_Height, 1080);
}

// Found by fuzz_settings: 18446744073709551615 was read as -1.
TEST(Settings, NumbersOutsideThe32BitRangeKeepTheDefaults) {
  // 2147483648 is one above the largest 32-bit int and -2147483649 one below the smallest, so both
  // must give way to the default. m_Language at exactly 2147483647 still fits and is kept, which
  // makes the limit inclusive.
  const SettingData data = SettingData::FromJson(
      R"({"m_Resolution_Width":18446744073709551615,"m_Resolution_Height":2147483648,"m_qulitylvl":-2147483649,)"
      R"("m_Language":2147483647,"m_FrameFrameRate":9223372036854775808})");
  EXPECT_EQ(data.m_Resolution_Width, 1920);
  EXPECT_EQ(data.m_Resolution_Height, 1080);
  EXPECT_EQ(data.m_qulitylvl, QualityLvl::E_High);
  EXPECT_EQ(static_cast<int>(data.m_Language), 2147483647);
  EXPECT_EQ(data.m_FrameFrameRate, FrameRate::E_60);
}

TEST(Settings, ACorruptOrEmptyFileFallsBackToDefaultsAndIsRewritten) {
  // Broken syntax, valid JSON that is not an object, and no text at all end the same way: defaults
  // in memory and defaults written over the bad file.
  for (const char* text : {"{not json", "[1,2]", ""}) {
    TempFolder folder;
    WriteText(SettingsFile(folder), text);
    SettingComponent settings(folder.Path().string());
    EXPECT_FALSE(settings.GetSettingData().m_BStop_BkMusic) << text;
    EXPECT_EQ(ReadText(SettingsFile(folder)), kDefaults) << text;
  }
}

TEST(Settings, SaveReplacesTheFileAndReportsFailure) {
  TempFolder folder;
  SettingComponent settings(folder.Path().string());
  // GetSettingData hands out a reference to the component's own data, so this assignment is what
  // the save writes.
  settings.GetSettingData().m_BStop_SoundEft = true;
  ASSERT_TRUE(settings.SaveSettingData());
  EXPECT_NE(ReadText(SettingsFile(folder)).find(R"("m_BStop_SoundEft":true)"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile(folder).string() + ".tmp"));

  // The parent folder does not exist, so nothing can be written. The settings still answer from
  // memory, and the failure comes back as false instead of an exception.
  SettingComponent nowhere((folder.Path() / "missing-folder").string());
  nowhere.GetSettingData();
  EXPECT_FALSE(nowhere.SaveSettingData());
}

TEST(Quality, FrameRateChoices) {
  TempFolder folder;
  SettingComponent settings(folder.Path().string());
  FakeDisplay display;
  int factors = 0;
  QualityManager quality(settings, display, [&] { ++factors; });
  // Init pushes the stored choices to the display: the default m_FrameFrameRate of 0 becomes 60,
  // vsync goes to 0 and the factor callback runs exactly once.
  quality.Init();
  EXPECT_EQ(display.frameRate, 60);
  EXPECT_EQ(display.vsync, 0);
  EXPECT_EQ(factors, 1);

  struct Case {
    int choice;
    int expected;
  };
  // Choices 0, 1 and 2 map to 60, 90 and 120; the numbers tried outside them, on either side, give
  // -1.
  for (Case c : {Case{0, 60}, Case{1, 90}, Case{2, 120}, Case{3, -1}, Case{7, -1}, Case{-1, -1}}) {
    quality.SetFrameRate(static_cast<FrameRate>(c.choice));
    EXPECT_EQ(display.frameRate, c.expected) << c.choice;
  }
  quality.SetFrameRate(FrameRate::E_90);
  // A change of level must not disturb the rate: the 90 set just before is still there afterwards
  // and does not fall back to 60.
  quality.SetQualityLvl(QualityLvl::E_Low);
  EXPECT_EQ(settings.GetSettingData().m_qulitylvl, QualityLvl::E_Low);
  EXPECT_EQ(display.frameRate, 90);
}

TEST(Quality, ResolutionIsStoredButNotSavedAndScreenChecksFactorOnce) {
  TempFolder folder;
  SettingComponent settings(folder.Path().string());
  FakeDisplay display;
  int factors = 0;
  QualityManager quality(settings, display, [&] { ++factors; });
  quality.SetResolution(1280, 720, true);
  EXPECT_EQ(settings.GetSettingData().m_Resolution_Width, 1280);
  // This compare has to come before the save, since afterwards the file holds 1280 whether or not
  // SetResolution had written it.
  EXPECT_EQ(ReadText(SettingsFile(folder)), kDefaults);
  settings.SaveSettingData();
  EXPECT_NE(ReadText(SettingsFile(folder)).find(R"("m_Resolution_Width":1280)"), std::string::npos);

  // The first check meets a new screen size and runs the callback; the second finds the same size
  // and leaves the count at 1.
  quality.CheckScreen();
  quality.CheckScreen();
  EXPECT_EQ(factors, 1);
  display.width = 800;  // smaller than the preferred resolution
  quality.CheckScreen();
  EXPECT_EQ(display.width, 1280);
  // The width is back at 1280 by now, yet the check still reads the list, so an empty one ends in
  // std::out_of_range.
  display.resolutions.clear();
  EXPECT_THROW(quality.CheckScreen(), std::out_of_range);
}

// The UI manager is looked up on every check, so one that is gone is not called.
TEST(Quality, AFactorCheckFitsTheUIThenTheCamera) {
  TempFolder folder;
  SettingComponent settings(folder.Path().string());
  FakeDisplay display;
  Testing::UIManagerComponentDouble ui;
  // The callback and the UI double write into one list, so the final compare covers the order of
  // the calls as well as their number.
  QualityManager quality(settings, display, [&] { ui.calls.push_back("camera"); });
  quality.Init();  // no UI manager set: the camera only
  IUIManagerComponent* current = &ui;
  quality.SetUIManagerComponent([&] { return current; });
  quality.Init();
  quality.CheckScreen();  // a screen size not seen before
  current = nullptr;
  quality.CheckFactor();
  // One camera entry from the first Init, a SetUIFactor and camera pair from the second, another
  // pair from CheckScreen, and a lone camera from CheckFactor once the UI manager is gone.
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"camera", "SetUIFactor", "camera", "SetUIFactor", "camera", "camera"}));
}

namespace {
// alive lets a test declare the lens gone while its memory remains, so the liveness check can be
// tried without a dangling pointer.
struct FakeLens : ICameraLens {
  bool alive = true;
  float size = 0;
  Host::Vector3 position{};
  int mask = 0;
  bool IsAlive() const override { return alive; }
  float OrthographicSize() const override { return size; }
  void SetOrthographicSize(float s) override { size = s; }
  void SetPosition(const Host::Vector3& p) override { position = p; }
  Host::Vector3 Position() const override { return position; }
  void SetOrthographic2D(int cullingMask, float s) override {
    mask = cullingMask;
    size = s;
  }
};
}  // namespace

TEST(Camera, FitsTheDesignWidth) {
  struct Case {
    int width, height;
    float size;
  };
  // The sizes match a half width of 9.6, which is 5.4 times 16/9: 1024x768 gives 9.6 / (4/3) =
  // 7.2. For 2520x1080 the same sum gives about 4.11, but the size is held at 5.4. A width or
  // height of 0 also gives 5.4.
  for (Case c : {Case{1920, 1080, 5.4f}, Case{1280, 720, 5.4f}, Case{1024, 768, 7.2f}, Case{2520, 1080, 5.4f},
                 Case{1080, 0, 5.4f}, Case{0, 1080, 5.4f}})
    EXPECT_FLOAT_EQ(CameraManagerComponent::FactorSize(c.width, c.height), c.size) << c.width << "x" << c.height;
  // EXPECT_FLOAT_EQ above tolerates a few units in the last place, so only this line would notice
  // a rounding error at the design size.
  EXPECT_EQ(CameraManagerComponent::FactorSize(1920, 1080), 5.4f);  // exactly the design value
}

TEST(Camera, FindsANewMainCameraAfterTheOldOneIsGone) {
  FakeLens first, second;
  FakeLens* current = &first;
  int w = 1024, h = 768;
  // The lookup answers to one name and gives nullptr for any other, which is why UI_Camera comes
  // back empty below.
  CameraManagerComponent cameras([&](const std::string& name) { return name == "Main Camera" ? current : nullptr; },
                                 [&](int& width, int& height) {
                                   width = w;
                                   height = h;
                                 });
  cameras.SetFactor();
  EXPECT_FLOAT_EQ(first.size, 7.2f);
  first.alive = false;
  current = &second;
  cameras.ResetMainCam();
  // The screen is still 1024x768, for which SetFactor gave 7.2, so ResetMainCam applies the design
  // size and not the fitted one.
  EXPECT_EQ(second.size, 5.4f);
  EXPECT_EQ(second.position.z, -10.0f);
  EXPECT_EQ(cameras.UI_Camera(), nullptr);
  cameras.SetOrthographicCam(second, 32);
  EXPECT_EQ(second.mask, 32);
}
