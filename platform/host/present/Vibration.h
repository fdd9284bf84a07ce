#pragma once
// The phone's vibrator, as the host's static calls: each reaches the Vibrator of
// the current engine.
namespace Host {

class Vibration {
 public:
  static void Vibrate();
  static int Count();
  static void Reset();
};

}  // namespace Host
