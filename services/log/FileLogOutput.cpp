/*
 * Takes log records from any thread and has one writer thread put them in a file. Log appends to
 * the waiting batch under the spin lock, and WriteLog swaps that batch with its own, so formatting
 * and disk work hold up no producer. The constructor opens the file before it starts the thread,
 * and Close joins the thread before it closes the file, so the writer uses the handle without a
 * lock.
 */
#include "services/log/FileLogOutput.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "framework/DebugHandler.h"
#include "framework/WorkerName.h"

namespace Corvane {

namespace {

// localtime_r fills the caller's own buffer, so the writer thread and a constructing thread can
// convert times at once.
std::tm LocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::string TimeText(const std::tm& local) {
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
  return text;
}

const std::string& DashLine() {
  static const std::string line(117, '-');
  return line;
}

}  // namespace

std::filesystem::path FileLogOutput::DefaultLogFolder(const std::filesystem::path& persistentDataPath) {
  std::error_code ec;
  // With the error code a missing or unreadable path gives false and does not throw.
  if (std::filesystem::is_directory(mDevicePersistentPath, ec)) {
    return std::filesystem::path(mDevicePersistentPath) / LogPath;
  }
  return persistentDataPath / LogPath;
}

std::string FileLogOutput::FileNameFor(const std::tm& local) {
  char name[32];
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 become 202603.
  std::snprintf(name, sizeof name, "Q%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

std::string FileLogOutput::FormatRecord(const LogData& logData, const std::string& time) {
  std::string out;
  AppendRecord(out, logData.Level, logData.Log, logData.Track, time);
  return out;
}

void FileLogOutput::AppendRecord(std::string& out, LogLevel level, std::string_view log, std::string_view track,
                                 const std::string& time) {
  if (level == LogLevel::Error) {
    // Two dash lines of 117 characters and a newline each, the texts and four separators; the 8
    // leaves a little spare.
    out.reserve(out.size() + 2 * 118 + time.size() + log.size() + track.size() + 8);
    out += DashLine();
    out += '\n';
    out += time;
    out += '\t';
    out += log;
    out += "\n\n";
    out += track;
    out += '\n';
    out += DashLine();
    out += '\n';
  } else {
    out.reserve(out.size() + time.size() + log.size() + 2);
    out += time;
    out += '\t';
    out += log;
    out += '\n';
  }
}

FileLogOutput::FileLogOutput(const std::filesystem::path& logFolder, std::chrono::system_clock::time_point now) {
  const std::string name = FileNameFor(LocalTime(now));
  std::filesystem::create_directories(logFolder);
  // "x" opens only a file that does not exist yet, so an earlier run's log survives.
  for (int suffix = 0; suffix < 1000 && !mLogWriter; ++suffix) {
    m_FullLogPath = logFolder / (name + (suffix ? "-" + std::to_string(suffix) : std::string()) + ".txt");
    mLogWriter = std::fopen(m_FullLogPath.c_str(), "wx");
    // Only a taken name is worth another suffix; other errors end the search with errno still
    // telling why.
    if (!mLogWriter && errno != EEXIST) break;
  }
  if (!mLogWriter) {
    throw std::runtime_error("Log file " + m_FullLogPath.string() + ": " + std::strerror(errno));
  }
  // Set before the thread starts: a writer that saw false and an empty batch would return at once.
  mIsRunning = true;
  mFileLogThread = std::thread([this] { WriteLog(); });
}

FileLogOutput::~FileLogOutput() { Close(); }

void FileLogOutput::Log(const LogData& logData) {
  bool wake = false;
  {
    std::lock_guard lock(mLogLock);
    // Records that arrive after Close or after a write error are dropped silently.
    if (!mIsRunning) return;
    mWaitingLogQueue.Append(logData);
    // A busy writer swaps the batch again before it sleeps, so only a sleeping one
    // needs a signal, and one signal wakes it.
    wake = mWriterSleeps.load(std::memory_order_relaxed);
    if (wake) mWriterSleeps.store(false, std::memory_order_relaxed);
  }
  if (wake) mWriterSleeps.notify_one();
}

void FileLogOutput::Close() {
  {
    std::lock_guard lock(mLogLock);
    mIsRunning = false;
    // The flag must change as well as the signal be sent, because the writer's wait returns only
    // once the value is no longer true.
    mWriterSleeps.store(false, std::memory_order_relaxed);
  }
  mWriterSleeps.notify_one();
  if (mFileLogThread.joinable()) {
    // A thread cannot join itself, so a Close on the writer detaches it and leaves the file open
    // for the loop still running.
    if (mFileLogThread.get_id() == std::this_thread::get_id()) {
      mFileLogThread.detach();
      return;
    }
    mFileLogThread.join();
  }
  if (mLogWriter) {
    std::fclose(mLogWriter);
    mLogWriter = nullptr;
  }
}

void FileLogOutput::WriteLog() {
  NameCurrentThread("FileLog");
  try {
    for (;;) {
      {
        std::lock_guard lock(mLogLock);
        if (mWaitingLogQueue.Empty()) {
          // Closing drains what producers queued before it.
          if (!mIsRunning) return;
          mWriterSleeps.store(true, std::memory_order_relaxed);
        } else {
          // The emptied batch goes back to the producers with its storage.
          mWritingLogQueue.Swap(mWaitingLogQueue);
        }
      }
      // The own batch is cleared after each round, so it is empty here only when no swap took
      // place.
      if (mWritingLogQueue.Empty()) {
        // Returns at once when a record or Close came after the lock was left.
        mWriterSleeps.wait(true, std::memory_order_relaxed);
        continue;
      }
      mWritingLogQueue.ForEach(
          [this](LogLevel level, std::string_view log, std::string_view track) { Write(level, log, track); });
      // Must come before the next swap, or the producers would get the old records back and they
      // would be written again.
      mWritingLogQueue.Clear();
    }
  } catch (const std::exception& e) {
    {
      std::lock_guard lock(mLogLock);
      // With no writer left to drain the batch, Log has to refuse records or the batch would grow
      // without end.
      mIsRunning = false;
      mWaitingLogQueue.Clear();
    }
    DebugHandler::LogError(std::string("FileLog thread Run Exception ") + e.what());
  }
}

// Runs on the writer alone, so mText is reused without a lock. The time is that of writing, not of
// queuing, and a short write or failed flush throws into WriteLog's handler, which ends the
// thread.
void FileLogOutput::Write(LogLevel level, std::string_view log, std::string_view track) {
  std::string& text = mText;
  text.clear();
  AppendRecord(text, level, log, track, TimeText(LocalTime(std::chrono::system_clock::now())));
  if (std::fwrite(text.data(), 1, text.size(), mLogWriter) != text.size() || std::fflush(mLogWriter) != 0) {
    throw std::system_error(errno, std::generic_category(), "write " + m_FullLogPath.string());
  }
}

}  // namespace Corvane
