#pragma once
// A scene load or unload that the frame driver carries out at the start of a
// later frame. Poll IsDone once per frame; a routine may wait for it with
// WaitUntil.
#include <functional>
#include <string>

namespace Host {

class AsyncOperation {
 public:
  bool IsDone() const { return m_Done; }
  float Progress() const { return m_Done ? 1.0f : 0.0f; }
  // False when the work failed (a scene builder threw); Error says why.
  bool Succeeded() const { return m_Done && m_Error.empty(); }
  const std::string& Error() const { return m_Error; }

 private:
  friend class SceneGraph;
  bool m_Done = false;
  std::string m_Error;
  std::function<void()> m_Work;
};

}  // namespace Host
