#pragma once
// A script of input for tests and tools: key and touch events by frame number.
// Given to Input::Play, each event takes effect in the frame it names (events for
// frames already past take effect in the next one).
//
//   InputScript script;
//   script.Press(3, KeyCode::A).Release(5, KeyCode::A).Tap(10, 0, {960, 540}, 2);
//   engine.GetInput().Play(std::move(script));
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/input/KeyCode.h"
#include "platform/host/math/Vector2.h"

namespace Host {

class Input;

class InputScript {
 public:
  using Step = std::function<void(Input&)>;

  InputScript& At(uint64_t frame, Step step);
  InputScript& Press(uint64_t frame, KeyCode key);
  InputScript& Release(uint64_t frame, KeyCode key);
  InputScript& BeginTouch(uint64_t frame, int finger, Vector2 position);
  InputScript& MoveTouch(uint64_t frame, int finger, Vector2 position);
  InputScript& EndTouch(uint64_t frame, int finger, Vector2 position);
  // Down in `frame`, up `holdFrames` frames later at the same point.
  InputScript& Tap(uint64_t frame, int finger, Vector2 position, uint64_t holdFrames = 1);

  // Queues every step due by `frame` on the input; true once nothing is left.
  bool Feed(Input& input, uint64_t frame);
  bool Finished() const { return m_Next >= m_Steps.size(); }

 private:
  struct Timed {
    uint64_t frame;
    uint64_t order;
    Step step;
  };
  std::vector<Timed> m_Steps;
  size_t m_Next = 0;
  bool m_Sorted = true;
};

}  // namespace Host
