#pragma once
// The busy window as the lobby link uses it: shown while a request that expects an
// answer is out. The UI implements it (the application sets it on the manager);
// until then the manager shows nothing.
namespace Corvane {

class IJuHuaWindow {
 public:
  static constexpr int TopBar = 300;  // the layer it opens on

  virtual ~IJuHuaWindow() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace Corvane
