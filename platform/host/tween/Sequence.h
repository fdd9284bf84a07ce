#pragma once
// A tween made of other tweens, intervals and callbacks on one timeline. Append puts
// a piece after everything so far, Join runs it with the last appended piece,
// Insert at a given time. Callbacks fire once per loop when the timeline passes
// them.
#include <functional>
#include <memory>
#include <vector>

#include "platform/host/tween/Tween.h"

namespace Host {

class Sequence final : public Tween {
 public:
  Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

  Sequence& Append(std::unique_ptr<Tween> tween);
  Sequence& Join(std::unique_ptr<Tween> tween);
  Sequence& Insert(float at, std::unique_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  size_t PieceCount() const { return m_Pieces.size(); }

 protected:
  void Apply(float eased, float loopTime) override;
  void OnEnd() override;

 private:
  struct Piece {
    float at = 0.0f;
    std::unique_ptr<Tween> tween;   // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  void Place(float at, std::unique_ptr<Tween> tween);
  void Grow(float end);

  std::vector<Piece> m_Pieces;
  float m_End = 0.0f;          // where Append puts the next piece
  float m_LastStart = 0.0f;    // where the last appended piece starts (for Join)
  float m_LastTime = -1.0f;
};

}  // namespace Host
