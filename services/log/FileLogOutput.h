#pragma once
// Writes log records to one new text file per run, on its own writer thread.
// Producers only append to a waiting queue under the lock; the writer swaps that
// queue with its own and writes the batch outside the lock, flushing every record,
// so the file is complete up to the last record if the process dies.
//
// The file is "Q" + year, month, day, hour, minute and second, zero-padded to
// Q20260305070809.txt, in the log folder; when that name is taken (two runs in one
// second) a "-1", "-2", ... suffix keeps the earlier file.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "services/log/ILogOutput.h"

namespace Corvane {

class FileLogOutput : public ILogOutput {
 public:
  static constexpr const char* mDevicePersistentPath = "/storage/emulated/0/1";
  static constexpr const char* LogPath = "Log";

  // Opens the file in logFolder (created when missing) and starts the writer.
  // Throws std::runtime_error when the folder or the file cannot be made.
  explicit FileLogOutput(const std::filesystem::path& logFolder,
                         std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  ~FileLogOutput() override;
  FileLogOutput(const FileLogOutput&) = delete;
  FileLogOutput& operator=(const FileLogOutput&) = delete;

  // The device's log folder when its shared storage exists, else "Log" in the
  // given persistent data folder.
  static std::filesystem::path DefaultLogFolder(const std::filesystem::path& persistentDataPath);
  // "Q" and the local date and time, zero-padded.
  static std::string FileNameFor(const std::tm& local);
  // The record as it goes to the file: Error records framed by dash lines with their
  // stack trace, every other level one line.
  static std::string FormatRecord(const LogData& logData, const std::string& time);

  const std::filesystem::path& FullLogPath() const { return m_FullLogPath; }

  void Log(const LogData& logData) override;
  // Stops taking records, lets the writer write what is queued, joins it and closes
  // the file. Safe to call twice.
  void Close() override;

 private:
  void WriteLog();
  void Write(const LogData& logData);

  std::filesystem::path m_FullLogPath;
  std::FILE* mLogWriter = nullptr;
  std::mutex mLogLock;
  std::condition_variable mLogSignal;
  std::deque<LogData> mWaitingLogQueue;  // under mLogLock
  std::deque<LogData> mWritingLogQueue;  // the writer's own
  bool mIsRunning = false;               // under mLogLock
  std::thread mFileLogThread;
};

}  // namespace Corvane
