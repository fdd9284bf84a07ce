#pragma once
// The script host: one Lua 5.4 state that holds a downloaded module. The state opens
// only the base, string, table, math, coroutine and utf8 libraries; the module
// reaches the rest of the system only through what the host registers. Every call
// into Lua is protected: a script error is reported to the host's error sink with
// the chunk name and line and never unwinds through C++. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/script/ObjectRef.h"

struct lua_State;

namespace Corvane::Script {

// What crosses into Lua as an argument: nil, a boolean, an integer, a number, a
// string, an opaque host pointer (a light userdata the script passes back), or a
// bound host object (a full userdata of its class, see ObjectRef).
using Value = std::variant<std::monostate, bool, int64_t, double, std::string, void*, ObjectRef>;

class ScriptHost;
class ScriptCall;
class ScriptClass;

// A Lua function held for the host, one object per function: asking the host twice
// for the same function gives the same object, so host delegates built on it compare
// equal and a listener removed from Lua matches the one it added. Calls after the
// host is gone do nothing.
class ScriptFunction {
 public:
  ScriptFunction(const ScriptFunction&) = delete;
  ScriptFunction& operator=(const ScriptFunction&) = delete;

  // Calls the function, protected; false when it failed (the error is reported) or
  // the host is gone.
  bool Call(const std::vector<Value>& args = {});
  bool Alive() const noexcept { return m_Host != nullptr; }
  // Pushes the function onto L's stack (nil once the host is gone).
  void Push(lua_State* L) const;

 private:
  friend class ScriptHost;
  ScriptFunction(ScriptHost* host, int ref) : m_Host(host), m_Ref(ref) {}
  ScriptHost* m_Host;
  int m_Ref;
};

class ScriptHost {
 public:
  using ErrorSink = std::function<void(const std::string&)>;

  // Errors go to sink; without one they go to standard error.
  explicit ScriptHost(ErrorSink sink = {});
  ~ScriptHost();
  ScriptHost(const ScriptHost&) = delete;
  ScriptHost& operator=(const ScriptHost&) = delete;

  // Loads and runs the module's source text. symbols is the module's debug-symbol
  // file: text lines, of which "chunk=<name>" gives the name that error messages
  // show for the module (the module file's name otherwise). Precompiled bytecode is
  // refused. An empty string on success, the error otherwise (also reported).
  std::string Load(std::span<const uint8_t> code, std::span<const uint8_t> symbols);

  const std::string& ChunkName() const noexcept { return m_ChunkName; }

  // The function typeName.method ("HotFix.HotFixMain", "Init"), looked up with raw
  // reads only, so no script code runs; null when there is none or it does not take
  // paramCount parameters (a vararg function takes any count).
  std::shared_ptr<ScriptFunction> FindStatic(const std::string& typeName, const std::string& method,
                                             int paramCount);

  // The one ScriptFunction of the Lua function at index of L's stack (L is this
  // host's state or one of its coroutines); null when the value is not a function.
  std::shared_ptr<ScriptFunction> FunctionAt(lua_State* L, int index);

  // Registers a C function under a global table's name ("Host", "AddEvent"). The
  // function runs inside a protected call: it must not hold C++ objects with
  // destructors across a Lua error.
  void RegisterFunction(const std::string& table, const std::string& name, int (*fn)(lua_State*));

  // The ScriptFunction whose address is target (a host delegate's target), if any.
  std::shared_ptr<ScriptFunction> FunctionFor(const void* target) const;

  // Bound classes, by key; defining a key twice gives the first class.
  ScriptClass& DefineClass(const std::string& key, const std::string& name);
  const ScriptClass* FindClass(const std::string& key) const;

  // A static member of the global table `table` ("WorkScheduler.Instance"); the
  // table raises "<table> has no member '<name>'" for names it does not have.
  using StaticFunction = std::function<int(ScriptCall&)>;
  void AddStatic(const std::string& table, const std::string& name, StaticFunction fn);
  // A plain value in such a table ("NetMsgEnum.Login_Req").
  void SetConstant(const std::string& table, const std::string& name, const Value& value);

  // Values across the boundary: a bound object is pushed as a new userdata of its
  // class (nil when the class is unknown); ValueAt reads a userdata back as its
  // reference, and tables or functions as nil.
  void Push(lua_State* L, const Value& value);
  Value ValueAt(lua_State* L, int index) const;

  lua_State* State() noexcept { return m_L; }
  void Report(const std::string& message) const;
  // Set while the host lives; weak holders see it expire with the host.
  std::weak_ptr<void> Lifetime() const { return m_Lifetime; }

  // The host that owns state L (set when the state is made).
  static ScriptHost* Of(lua_State* L);

 private:
  friend class ScriptFunction;
  bool CallRef(int ref, const std::vector<Value>& args);
  bool ProtectedCall(int nargs, const char* what);
  void StaticTable(const std::string& table);
  static int CallStatic(lua_State* L);

  struct StaticEntry {
    std::string what;
    StaticFunction fn;
  };

  lua_State* m_L = nullptr;
  ErrorSink m_Sink;
  std::string m_ChunkName = "HotFix.dll";
  int m_Cache = 0;  // registry ref of the table function -> registry ref
  std::unordered_map<int, std::shared_ptr<ScriptFunction>> m_Functions;
  std::unordered_map<std::string, std::unique_ptr<ScriptClass>> m_Classes;
  std::vector<std::unique_ptr<StaticEntry>> m_Statics;
  std::shared_ptr<char> m_Lifetime = std::make_shared<char>(0);
};

// An entry point bound by type, method and parameter count. Running one whose method
// was not found reports "can't find the method" and returns false. Each Run writes
// its arguments into the first slots of the invoker's one argument array.
class ScriptStaticMethod {
 public:
  ScriptStaticMethod(ScriptHost& host, std::string typeName, std::string method, int paramCount);
  bool Found() const noexcept { return m_Fn != nullptr; }
  bool Run();
  bool Run(Value a);
  bool Run(Value a, Value b);
  bool Run(Value a, Value b, Value c);

 private:
  bool Invoke();
  ScriptHost& m_Host;
  std::string m_Type, m_Method;
  std::shared_ptr<ScriptFunction> m_Fn;
  std::vector<Value> m_Args;
};

}  // namespace Corvane::Script
