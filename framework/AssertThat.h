#pragma once
// Precondition checks that throw a fixed text when they fail. They are always on.
// A failed check throws std::runtime_error (std::invalid_argument for IsNotNull, as
// ArgumentNullException).
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ArgumentNullException.h"

namespace Corvane {

class AssertThat {
 public:
  // A text argument that may be missing (a null C string).
  class Text {
   public:
    Text(std::nullptr_t) {}
    Text(const char* text) : m_Null(text == nullptr), m_Text(text ? text : "") {}
    Text(std::string_view text) : m_Null(false), m_Text(text) {}
    Text(const std::string& text) : m_Null(false), m_Text(text) {}
    bool IsNull() const { return m_Null; }
    std::string_view View() const { return m_Text; }

   private:
    bool m_Null = true;
    std::string_view m_Text;
  };

  AssertThat() = delete;

  static void IsTrue(bool args);
  static void IsTrue(bool args, Text info);
  static void IsFalse(bool args);
  static void IsFalse(bool args, Text info);

  // Identity: the same object, or both null.
  static void AreEqual(const void* args1, const void* args2);
  static void AreEqual(const void* args1, const void* args2, Text info);
  static void AreNotEqual(const void* args1, const void* args2);
  static void AreNotEqual(const void* args1, const void* args2, Text info);

  static void IsGreaterThan(int32_t a, int32_t b);
  static void IsGreaterThan(uint32_t a, uint32_t b);

  // Anything that compares with nullptr: raw and smart pointers, functions.
  template <class P>
  static void IsNotNull(const P& args) {
    if (args == nullptr) throw ArgumentNullException("args is null");
  }
  template <class P>
  static void IsNotNull(const P& args, Text info) {
    if (args == nullptr) throw ArgumentNullException("args is null" + FormatInfo(info));
  }
  template <class P>
  static void IsNull(const P& args) {
    if (args != nullptr) Throw("args is not null");
  }
  template <class P>
  static void IsNull(const P& args, Text info) {
    if (args != nullptr) Throw("args is not null" + FormatInfo(info));
  }

  static void IsNotNullOrEmpty(Text args);
  static void IsNotNullOrEmpty(Text args, Text info);
  static void IsNullOrEmpty(Text args);
  static void IsNullOrEmpty(Text args, Text info);

  [[noreturn]] static void Fail(Text args);

  // "[info]"; a null info throws ArgumentNullException "info is null".
  static std::string FormatInfo(Text info);

 private:
  [[noreturn]] static void Throw(const std::string& text);
};

}  // namespace Corvane
