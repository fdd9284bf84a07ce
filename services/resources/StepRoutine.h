#pragma once
// A routine advanced one step per frame by whoever runs it (the work scheduler in
// the running client, a loop in tests).
#include <functional>
#include <memory>

namespace Corvane {

class StepRoutine {
 public:
  virtual ~StepRoutine() = default;
  // Runs one step; false once the routine has ended.
  virtual bool MoveNext() = 0;
};

// A routine made of a step function that says whether to go on.
class LambdaRoutine : public StepRoutine {
 public:
  explicit LambdaRoutine(std::function<bool()> step) : m_Step(std::move(step)) {}
  bool MoveNext() override {
    if (m_Done) return false;
    m_Done = !m_Step();
    return !m_Done;
  }

 private:
  std::function<bool()> m_Step;
  bool m_Done = false;
};

// Runs a routine to its end; a guard against routines that never end.
inline int RunToEnd(StepRoutine& routine, int maxSteps = 1 << 20) {
  int steps = 0;
  while (steps < maxSteps && routine.MoveNext()) ++steps;
  return steps;
}

}  // namespace Corvane
