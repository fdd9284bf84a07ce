#pragma once
#include <atomic>
#include <cstdint>

namespace Corvane {

// 64-bit ids: the application number in bits 48..63, the wall-clock second in bits
// 16..47 and a wrapping 16-bit counter in bits 0..15.
class IdGenerater {
 public:
  IdGenerater() = delete;

  static std::int64_t GenerateId();
  // Same layout for a given second; GenerateId uses the current one.
  static std::int64_t GenerateId(std::int64_t seconds);
  static std::int32_t GetAppIdFromId(std::int64_t id) { return static_cast<std::int32_t>(id >> 48); }

  static std::int64_t AppId() { return s_AppId.load(); }
  static void AppId(std::int64_t appId) { s_AppId.store(appId); }

 private:
  static std::atomic<std::int64_t> s_AppId;
  // Atomic because the test frame server makes channels on its own worker.
  static std::atomic<std::uint16_t> s_Value;
};

}  // namespace Corvane
