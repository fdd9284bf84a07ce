#pragma once
// Writes log records to one new text file per run, on its own writer thread.
// Producers only copy the record into a waiting batch under a short lock, and wake
// the writer only when it sleeps; the writer swaps that batch with its own and
// writes it outside the lock, flushing every record, so the file is complete up to
// the last record if the process dies.
//
// The file is "Q" + year, month, day, hour, minute and second, zero-padded to
// Q20260305070809.txt, in the log folder; when that name is taken (two runs in one
// second) a "-1", "-2", ... suffix keeps the earlier file.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "framework/SpinLock.h"
#include "services/log/ILogOutput.h"
#include "services/log/LogBatch.h"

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
  static void AppendRecord(std::string& out, LogLevel level, std::string_view log, std::string_view track,
                           const std::string& time);
  void WriteLog();
  void Write(LogLevel level, std::string_view log, std::string_view track);

  std::filesystem::path m_FullLogPath;
  std::FILE* mLogWriter = nullptr;
  // Held only to queue a record, to swap the batches and to start or stop: a
  // producer waiting for it spins instead of sleeping in the kernel.
  SpinLock mLogLock;
  LogBatch mWaitingLogQueue;  // under mLogLock
  LogBatch mWritingLogQueue;  // the writer's own
  std::string mText;          // the writer's, for the record being written
  bool mIsRunning = false;    // under mLogLock
  // Set under mLogLock by the writer when it found nothing to write, cleared under
  // it by whoever wakes it; the writer sleeps on it while it is set.
  std::atomic<bool> mWriterSleeps{false};
  std::thread mFileLogThread;
};

}  // namespace Corvane
