#include "framework/MathUtils.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <regex>

#include "framework/ArgumentNullException.h"

namespace Corvane {

namespace {
using std::chrono::days;
using std::chrono::sys_days;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

struct RuntimePaths {
  std::mutex lock;
  std::optional<std::string> runtime;
  std::optional<std::string> bin;
};

RuntimePaths& Paths() {
  static RuntimePaths paths;
  return paths;
}

std::string ReadRuntimePath() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path().string() + "/";
  return exe.parent_path().string() + "/";
}
}  // namespace

const MathUtils::DateTime MathUtils::SqlMinDate{
    std::chrono::sys_days{std::chrono::year{1753} / std::chrono::January / 1}};
const MathUtils::DateTime MathUtils::UnixEpochDateTime{};

bool MathUtils::TryAdd(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success, uint32_t& increment) {
  increment = 0;
  uint32_t sum;
  if (__builtin_add_overflow(a, b, &sum)) return false;
  increment = b;
  success(sum);
  return true;
}
bool MathUtils::TryAdd(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success) {
  uint32_t ignored;
  return TryAdd(a, b, success, ignored);
}
bool MathUtils::TryAdd(uint16_t a, uint16_t b, const std::function<void(uint16_t)>& success, uint16_t& increment) {
  increment = 0;
  if (static_cast<uint32_t>(a) + b > 65535u) return false;
  increment = b;
  success(static_cast<uint16_t>(a + b));
  return true;
}
bool MathUtils::TryAdd(uint16_t a, uint16_t b, const std::function<void(uint16_t)>& success) {
  uint16_t ignored;
  return TryAdd(a, b, success, ignored);
}
bool MathUtils::TrySub(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success, uint32_t& decrement) {
  decrement = 0;
  if (a < b) return false;
  decrement = b;
  success(a - b);
  return true;
}
bool MathUtils::TrySub(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success) {
  uint32_t ignored;
  return TrySub(a, b, success, ignored);
}
bool MathUtils::TrySub(uint16_t a, uint16_t b, const std::function<void(uint32_t)>& success, uint16_t& decrement) {
  decrement = 0;
  if (a < b) return false;
  decrement = b;
  success(static_cast<uint32_t>(a - b));
  return true;
}
bool MathUtils::TrySub(uint16_t a, uint16_t b, const std::function<void(uint32_t)>& success) {
  uint16_t ignored;
  return TrySub(a, b, success, ignored);
}

double MathUtils::RoundCustom(double value, int decimals) {
  if (decimals < 0 || decimals > 15) throw std::out_of_range("decimals must be between 0 and 15");
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;  // already whole
  return std::round(scaled) / scale;  // std::round takes halves away from zero
}

int MathUtils::RoundCustom(double value) {
  const double rounded = RoundCustom(value, 0);
  if (!(rounded >= static_cast<double>(std::numeric_limits<int>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<int>::max()))) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<int>(rounded);
}

float MathUtils::ReMap_F(float fdata, float real1, float real2, float dest1, float dest2) {
  if (fdata < real1) return dest1;
  if (fdata > real2) return dest2;
  return dest1 + (fdata - real1) * (dest2 - dest1) / (real2 - real1);
}

MathUtils::DateTime MathUtils::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::time_point_cast<Ticks>(now) + std::chrono::seconds(local.tm_gmtoff);
}

MathUtils::TimeSpan MathUtils::UnixEpochTimeSpan() {
  return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()) - UnixEpochDateTime;
}

int MathUtils::ToWeekOfYear(DateTime date) {
  using namespace std::chrono;
  const sys_days day = floor<days>(date);
  const year_month_day ymd{day};
  const sys_days firstOfYear{ymd.year() / January / 1};
  const auto isoWeekday = [](sys_days d) { return static_cast<int>(weekday{d}.iso_encoding()); };  // Monday 1
  const int d = static_cast<int>((day - firstOfYear).count()) + 1;
  const int j = isoWeekday(firstOfYear);
  const int w = isoWeekday(day);
  const year_month_day monday{day - days(w - 1)};
  const year_month_day saturday{day + days(6 - w)};
  if (monday.year() < saturday.year()) return 1;
  return static_cast<int>(std::ceil(static_cast<double>(j + d - 1) / 7.0));
}

std::vector<uint8_t> MathUtils::CharToByte(char16_t c) {
  const auto high = static_cast<uint8_t>(c >> 8);
  const auto low = static_cast<uint8_t>(c & 0xFF);
  if (high != 0) return {high, low};
  return {low};
}

char16_t MathUtils::ByteToChar(std::span<const uint8_t> bytes, int startIndex) {
  if (bytes.empty()) throw std::out_of_range("bytes");
  if (startIndex < 0 || static_cast<size_t>(startIndex) >= bytes.size()) throw std::out_of_range("startIndex");
  if (bytes.size() == 1) return static_cast<char16_t>(bytes[0]);
  if (static_cast<size_t>(startIndex) + 1 >= bytes.size()) throw std::out_of_range("startIndex");
  return static_cast<char16_t>(bytes[static_cast<size_t>(startIndex)] * 256 + bytes[static_cast<size_t>(startIndex) + 1]);
}

std::vector<uint8_t> MathUtils::Join(std::initializer_list<std::span<const uint8_t>> args) {
  std::vector<uint8_t> joined;
  for (const auto& part : args) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

int MathUtils::IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> pattern) {
  return IndexOf(bytes, 0, static_cast<int>(bytes.size()), pattern);
}

int MathUtils::IndexOf(std::span<const uint8_t> bytes, int offset, int length, std::span<const uint8_t> pattern) {
  if (pattern.empty()) return -1;
  const int64_t end = std::min<int64_t>(static_cast<int64_t>(bytes.size()), length);
  for (int64_t p = std::max(offset, 0); p + static_cast<int64_t>(pattern.size()) <= end; ++p) {
    if (std::equal(pattern.begin(), pattern.end(), bytes.begin() + p)) return static_cast<int>(p);
  }
  return -1;
}

std::string MathUtils::ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

std::string MathUtils::ToHex(std::span<const uint8_t> bytes, int offset, int count) {
  if (offset < 0 || count < 0 || static_cast<uint64_t>(offset) + static_cast<uint64_t>(count) > bytes.size()) {
    throw std::out_of_range("ToHex: range outside the bytes");
  }
  return ToHex(bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

bool MathUtils::IsEquals(OptionalText a, OptionalText b, bool ignoreCase) {
  if (!a || !b) return !a && !b;
  return ignoreCase ? Lower(*a) == Lower(*b) : *a == *b;
}

bool MathUtils::StartsWith(OptionalText a, OptionalText b, bool ignoreCase) {
  if (!a) throw ArgumentNullException("a");
  if (!b) throw ArgumentNullException("value");
  return ignoreCase ? Lower(*a).starts_with(Lower(*b)) : a->starts_with(*b);
}

bool MathUtils::IsNullOrDbNull(const std::any& value) {
  if (!value.has_value()) return true;
  if (const auto* text = std::any_cast<std::string>(&value)) return text->empty();
  if (const auto* view = std::any_cast<std::string_view>(&value)) return view->empty();
  if (const auto* chars = std::any_cast<const char*>(&value)) return !*chars || !**chars;
  return value.type() == typeid(std::monostate);
}

bool MathUtils::IsMach(OptionalText pattern, OptionalText value) {
  if (!pattern || !value) return false;
  const std::regex expression(pattern->begin(), pattern->end());
  return std::regex_search(value->begin(), value->end(), expression);
}

bool MathUtils::IsMachVarName(OptionalText value) {
  if (!value || value->empty()) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!letter(value->front())) return false;
  return std::all_of(value->begin() + 1, value->end(), [&](char c) { return letter(c) || digit(c); });
}

std::string MathUtils::RuntimePath() {
  auto& paths = Paths();
  std::lock_guard lock(paths.lock);
  if (!paths.runtime) paths.runtime = ReadRuntimePath();
  return *paths.runtime;
}

std::string MathUtils::RuntimeBinPath() {
  auto& paths = Paths();
  {
    std::lock_guard lock(paths.lock);
    if (paths.bin) return *paths.bin;
  }
  const std::string runtime = RuntimePath();  // no private code path here
  std::lock_guard lock(paths.lock);
  if (!paths.bin) paths.bin = runtime;
  return *paths.bin;
}

void MathUtils::RuntimeBinPath(std::string value) {
  auto& paths = Paths();
  std::lock_guard lock(paths.lock);
  paths.bin = std::move(value);
}

}  // namespace Corvane
