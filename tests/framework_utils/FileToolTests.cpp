/*
 * Checks writing, reading and deleting files inside a temporary folder made for each test.
 * Failures must come back as a result and as a record on the console rather than as an exception,
 * so a ConsoleRecorder is started just before the step that fails. The folder is also counted
 * afterwards to show that no extra file stays behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "ConsoleRecorder.h"
#include "framework/FileTool.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Testing::Bytes;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;
namespace fs = std::filesystem;

TEST(FileTool, CreateFileMakesTheFolderAndSaveReplacesTheWholeContent) {
  TempFolder folder;
  const auto path = folder / "a/b/SettingData.txt";
  EXPECT_TRUE(FileTool::CreateFile(path, Bytes("first, longer content")));
  EXPECT_EQ(ReadText(path), "first, longer content");
  // The new content is shorter than the old, so any bytes left over from the first write would
  // show.
  EXPECT_TRUE(FileTool::SaveDataToFile(path, Bytes("new")));
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_TRUE(FileTool::SaveDataToFile(path, {}));
  EXPECT_EQ(ReadText(path), "");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST(FileTool, AFailedWriteIsReportedAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  TempFolder folder;
  const auto path = folder / "locked/data.txt";
  ASSERT_TRUE(FileTool::CreateFile(path, Bytes("old")));
  // The folder can be listed and entered but takes no new entries. The file itself stays writable,
  // so the failure shows that saving needs to create something beside it.
  fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  ConsoleRecorder console;
  EXPECT_FALSE(FileTool::SaveDataToFile(path, Bytes("new")));
  // Restored before an ASSERT can leave the test, so that the folder's content can be deleted
  // again.
  fs::permissions(path.parent_path(), fs::perms::owner_all);
  EXPECT_EQ(ReadText(path), "old");
  auto records = console.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, Host::LogType::Error);
  // Finding the text at position 0 means the message starts with it; whatever follows is not
  // compared.
  EXPECT_EQ(records[0].text.rfind("File Create Fail! \n", 0), 0u);
}

TEST(FileTool, AFailedReplaceLeavesNoTemporaryFileBehind) {
  TempFolder folder;
  // A folder with content cannot be replaced by a file, so the save gets as far as the final
  // replacement and fails there.
  WriteText(folder / "target/child.txt", "c");  // a folder where the file should go
  ConsoleRecorder console;
  EXPECT_FALSE(FileTool::SaveDataToFile(folder / "target", Bytes("new")));
  EXPECT_EQ(ReadText(folder / "target/child.txt"), "c");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
  EXPECT_EQ(console.Records().size(), 1u);
}

TEST(FileTool, AFileInThePlaceOfTheFolderIsReportedNotThrown) {
  TempFolder folder;
  WriteText(folder / "plain", "x");
  ConsoleRecorder console;
  EXPECT_FALSE(FileTool::CreateFile(folder / "plain/inner.txt", Bytes("y")));
  EXPECT_EQ(console.Records().size(), 1u);
}

TEST(FileTool, ReadingAMissingFileGivesNothingWithoutAMessage) {
  TempFolder folder;
  ConsoleRecorder console;
  EXPECT_FALSE(FileTool::GetDataFromFile(folder / "missing").has_value());
  // A path that names a folder is treated like a missing file.
  EXPECT_FALSE(FileTool::GetDataFromFile(folder.Path()).has_value());
  EXPECT_TRUE(console.Records().empty());
  // The explicit length keeps the zero byte; without it the string would end after the a.
  WriteText(folder / "present", std::string("a\0b", 3));
  EXPECT_EQ(*FileTool::GetDataFromFile(folder / "present"), (std::vector<uint8_t>{'a', 0, 'b'}));
}

TEST(FileTool, DirectoryCreationAndDeletion) {
  TempFolder folder;
  FileTool::CreateDirectory("");  // nothing
  // The last part of the path is taken as a file name, so only x/y is made.
  FileTool::CreateDirectory(folder / "x/y/file.txt");
  EXPECT_TRUE(fs::is_directory(folder / "x/y"));
  EXPECT_FALSE(fs::exists(folder / "x/y/file.txt"));

  WriteText(folder / "gone.txt", "x");
  ConsoleRecorder console;
  FileTool::DeleteFile(folder / "gone.txt");
  EXPECT_FALSE(fs::exists(folder / "gone.txt"));
  EXPECT_TRUE(console.Records().empty());
  // Deleting a file that is already gone is reported as a plain message, not as an error.
  FileTool::DeleteFile(folder / "gone.txt");
  auto records = console.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "File:[" + (folder / "gone.txt").string() + "] dont exists");
  EXPECT_EQ(records[0].type, Host::LogType::Message);
}
