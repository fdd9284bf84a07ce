#include "framework/AssertThat.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Corvane {

void AssertThat::Throw(const std::string& text) { throw std::runtime_error(text); }

std::string AssertThat::FormatInfo(Text info) {
  if (info.IsNull()) throw ArgumentNullException("info is null");
  return fmt::format("[{0}]", info.View());
}

void AssertThat::IsTrue(bool args) {
  if (!args) Throw("args is false");
}
void AssertThat::IsTrue(bool args, Text info) {
  if (!args) Throw("args is false" + FormatInfo(info));
}
void AssertThat::IsFalse(bool args) {
  if (args) Throw("args is true");
}
void AssertThat::IsFalse(bool args, Text info) {
  if (args) Throw("args is true" + FormatInfo(info));
}

void AssertThat::AreEqual(const void* args1, const void* args2) {
  if (args1 != args2) Throw("they are not equal");
}
void AssertThat::AreEqual(const void* args1, const void* args2, Text info) {
  if (args1 != args2) Throw("they are not equal" + FormatInfo(info));
}
void AssertThat::AreNotEqual(const void* args1, const void* args2) {
  if (args1 == args2) Throw("they are equal");
}
void AssertThat::AreNotEqual(const void* args1, const void* args2, Text info) {
  if (args1 == args2) Throw("they are equal" + FormatInfo(info));
}

void AssertThat::IsGreaterThan(int32_t a, int32_t b) {
  if (!(a > b)) Throw("IsGreaterThan" + FormatInfo(fmt::format("{0}-{1}", a, b)));
}
void AssertThat::IsGreaterThan(uint32_t a, uint32_t b) {
  if (!(a > b)) Throw("IsGreaterThan" + FormatInfo(fmt::format("{0}-{1}", a, b)));
}

void AssertThat::IsNotNullOrEmpty(Text args) {
  if (args.IsNull() || args.View().empty()) Throw("string is null or empty");
}
void AssertThat::IsNotNullOrEmpty(Text args, Text info) {
  if (args.IsNull() || args.View().empty()) Throw("string is null or empty" + FormatInfo(info));
}
void AssertThat::IsNullOrEmpty(Text args) {
  if (!args.IsNull() && !args.View().empty()) Throw("args is not null or empty");
}
void AssertThat::IsNullOrEmpty(Text args, Text info) {
  if (!args.IsNull() && !args.View().empty()) Throw("args is not null or empty" + FormatInfo(info));
}

void AssertThat::Fail(Text args) { Throw(std::string(args.View())); }

}  // namespace Corvane
