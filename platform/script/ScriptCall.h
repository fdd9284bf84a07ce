#pragma once
// One call from the script into a binding: its arguments, read with checks that
// throw ScriptError (never a Lua error, which would jump over C++ destructors), and
// its results. The binding dispatcher turns a ScriptError, or any other exception
// the host code throws, into a Lua error at the caller's chunk and line once every
// C++ object of the call is gone.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/script/ScriptHost.h"

struct lua_State;

namespace Corvane::Script {

class ScriptObject;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptCall {
 public:
  // Argument 0 is at index first of L's stack; what names the member in errors
  // ("NetMsgEnum.Login_Req", "Login_Req.MUserId").
  ScriptCall(ScriptHost& host, lua_State* L, int first, std::string what);

  lua_State* L() const noexcept { return m_L; }
  ScriptHost& Host() const noexcept { return m_Host; }
  const std::string& What() const noexcept { return m_What; }
  int Count() const;  // arguments given
  int Index(int i) const noexcept { return m_First + i; }

  bool IsNil(int i) const;  // nil or not given
  bool IsString(int i) const;  // a string (a number is not one here)
  int64_t Integer(int i) const;
  // An integer that fits a signed 32-bit one ("... is out of range" otherwise).
  int32_t Int32(int i) const;
  double Number(int i) const;
  bool Boolean(int i) const;
  std::string String(int i) const;
  // The one host object of the Lua function (ScriptHost::FunctionAt).
  std::shared_ptr<ScriptFunction> Function(int i) const;
  ScriptObject& Object(int i) const;
  Value ValueAt(int i) const;
  // A Lua type name for errors.
  const char* TypeName(int i) const;

  // The object a method or property of is called on (ScriptError when none).
  ScriptObject& Self() const;
  void SetSelf(ScriptObject* self) noexcept { m_Self = self; }

  // "<what>: <why>" as a ScriptError.
  [[noreturn]] void Fail(const std::string& why) const;

  // Results: each returns the count of values pushed (1).
  int Push(const Value& value) const;
  int PushNil() const;

 private:
  [[noreturn]] void Expected(int i, const char* kind) const;

  ScriptHost& m_Host;
  lua_State* m_L;
  int m_First;
  std::string m_What;
  ScriptObject* m_Self = nullptr;
};

}  // namespace Corvane::Script
