/*
 * Owns the running tweens and advances them once per Update, and builds the common kinds for
 * transforms and colours. The Make functions only construct a tween; it runs after Add has given
 * it an id and a place in the list. Ending a tween means setting m_Complete, and the entry is
 * erased later if an Update walk is in progress. Lookups, counts and target operations skip
 * entries with that flag.
 */
#include "platform/host/tween/TweenManager.h"

#include <algorithm>

#include "platform/host/scene/GameObject.h"
#include "platform/host/tween/ShakeTween.h"
#include "platform/host/scene/Transform.h"

namespace Host {

TweenManager::TweenManager() { m_Tweens.reserve(64); }
TweenManager::~TweenManager() = default;

// The lambdas hold the transform by reference. Setting its game object as the target lets the
// tween stop once that object is destroyed.
std::unique_ptr<Tween> TweenManager::MakeMove(Transform& t, Vector3 end, float duration) {
  return MakeTo<Vector3>([&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration,
                         &t.GetGameObject());
}

std::unique_ptr<Tween> TweenManager::MakeLocalMove(Transform& t, Vector3 end, float duration) {
  return MakeTo<Vector3>([&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end,
                         duration, &t.GetGameObject());
}

std::unique_ptr<Tween> TweenManager::MakeScale(Transform& t, Vector3 end, float duration) {
  return MakeTo<Vector3>([&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end, duration,
                         &t.GetGameObject());
}

std::unique_ptr<Tween> TweenManager::MakeShake(Transform& t, float duration, Vector3 strength, int vibrato,
                                               float randomness, bool fadeOut, uint32_t seed) {
  auto tween = std::make_unique<ShakeTween>(t, duration, strength, vibrato, randomness, fadeOut, seed);
  tween->SetTarget(&t.GetGameObject());
  return tween;
}

std::unique_ptr<Tween> TweenManager::MakeFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                                              float duration, const Object* target) {
  // The end colour keeps the channels the thing has when the fade starts.
  struct Fade final : Tween {
    Fade(std::function<Color()> g, std::function<void(Color)> s, float a, float d)
        : Tween(d), get(std::move(g)), set(std::move(s)), end(a) {}
    void OnStart() override { start = get(); }
    void Apply(float e, float) override {
      // The colour is read afresh at each step and only alpha is replaced, so changes made to the
      // other channels during the fade survive. From alpha 1 to 0, e = 0.25 writes 0.75.
      Color c = get();
      c.a = start.a + (end - start.a) * e;
      set(c);
    }
    std::function<Color()> get;
    std::function<void(Color)> set;
    float end;
    Color start;
  };
  auto tween = std::make_unique<Fade>(std::move(get), std::move(set), alpha, duration);
  tween->SetTarget(target);
  return tween;
}

Sequence& TweenManager::CreateSequence() { return static_cast<Sequence&>(Add(std::make_unique<Sequence>())); }

// Needs a non-null tween. The returned reference survives growth of the list, since the list holds
// pointers, but ends when the tween is erased.
Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
  tween->m_Id = m_NextId++;
  m_Tweens.push_back(std::move(tween));
  return *m_Tweens.back();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  m_Updating = true;
  // Tweens added by callbacks during the walk start with the next frame.
  const size_t count = m_Tweens.size();
  // Walks by index up to the count taken beforehand, because a callback may add a tween and make
  // the vector reallocate, which would invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *m_Tweens[i];
    // An earlier tween's callback may have killed this one in the same walk, so the flag is
    // checked before ticking. A false Tick also covers a lost target, where Tick itself does not
    // set the flag.
    if (!t.m_Complete && !t.Tick(scaledDt, unscaledDt)) t.m_Complete = true;
  }
  m_Updating = false;
  // Erasing waits until the walk is over, so the indices stay valid during it.
  std::erase_if(m_Tweens, [](const auto& t) { return t->m_Complete; });
}

Tween* TweenManager::Find(uint64_t id) const {
  for (const auto& t : m_Tweens)
    if (t->m_Id == id && !t->m_Complete) return t.get();
  return nullptr;
}

template <class F>
int TweenManager::ForTarget(const Object& target, F&& f) {
  int n = 0;
  const size_t count = m_Tweens.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *m_Tweens[i];
    // Compares ids and not pointers. Tweens without a target never match.
    if (t.m_Complete || !t.m_HasTarget || t.m_Target.Id() != target.Id()) continue;
    f(t);
    ++n;
  }
  return n;
}

int TweenManager::Kill(const Object& target, bool complete) {
  const int n = ForTarget(target, [&](Tween& t) {
    if (complete) t.Complete();
    // Set even after Complete. Without `complete` the tween just stops at its current value and
    // OnComplete does not fire.
    t.m_Complete = true;
  });
  if (!m_Updating) std::erase_if(m_Tweens, [](const auto& t) { return t->m_Complete; });
  return n;
}

int TweenManager::Pause(const Object& target) { return ForTarget(target, [](Tween& t) { t.Pause(); }); }
int TweenManager::Play(const Object& target) { return ForTarget(target, [](Tween& t) { t.Play(); }); }
int TweenManager::Restart(const Object& target) { return ForTarget(target, [](Tween& t) { t.Restart(); }); }

// A second call with the same id returns false, because Find passes over completed tweens.
bool TweenManager::Kill(uint64_t id, bool complete) {
  Tween* t = Find(id);
  if (t == nullptr) return false;
  if (complete) t->Complete();
  t->m_Complete = true;
  if (!m_Updating) std::erase_if(m_Tweens, [](const auto& x) { return x->m_Complete; });
  return true;
}

// Runs no Complete, so values stay where they are and no callbacks fire. During an Update the
// flags alone stop the tweens, and Update erases them afterwards.
void TweenManager::KillAll() {
  for (auto& t : m_Tweens) t->m_Complete = true;
  if (!m_Updating) m_Tweens.clear();
}

// Killed tweens can still be in the list during an Update, so its size would count too many.
size_t TweenManager::Count() const {
  return static_cast<size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return !t->m_Complete; }));
}

}  // namespace Host
