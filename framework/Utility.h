#pragma once
// Small static tools: the exchange of two values, and screen-density conversions
// between pixels, centimetres and inches.
#include <atomic>
#include <utility>

namespace Corvane {

class Utility {
 public:
  Utility() = delete;

  template <class T>
  static void Swap(T& a, T& b) noexcept {
    using std::swap;
    swap(a, b);
  }

  class Converter {
   public:
    static constexpr float InchesToCentimeters = 2.54f;
    static constexpr float CentimetersToInches = 0.3937008f;  // 1 / 2.54

    Converter() = delete;

    // Dots per inch; 0 until the entry sets it. Every conversion requires it above 0
    // and otherwise throws CorvaneException "You must set screen DPI first.".
    static float ScreenDpi() { return s_ScreenDpi.load(std::memory_order_relaxed); }
    static void ScreenDpi(float value) { s_ScreenDpi.store(value, std::memory_order_relaxed); }

    static float GetCentimetersFromPixels(float pixels);
    static float GetPixelsFromCentimeters(float centimeters);
    static float GetInchesFromPixels(float pixels);
    static float GetPixelsFromInches(float inches);

   private:
    static float RequireDpi();
    static inline std::atomic<float> s_ScreenDpi{0.0f};
  };
};

}  // namespace Corvane
