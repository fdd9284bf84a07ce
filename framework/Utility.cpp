/*
 * Converts lengths through the shared density, which each conversion reads once through
 * RequireDpi, so an unset density throws instead of dividing by zero.
 */
#include "framework/Utility.h"

#include "framework/CorvaneException.h"

namespace Corvane {

float Utility::Converter::RequireDpi() {
  const float dpi = ScreenDpi();
  // The negated test also rejects NaN, which a dpi <= 0 test would let through.
  if (!(dpi > 0.0f)) throw CorvaneException("You must set screen DPI first.");
  return dpi;
}

float Utility::Converter::GetCentimetersFromPixels(float pixels) {
  const float dpi = RequireDpi();
  return pixels * InchesToCentimeters / dpi;
}

float Utility::Converter::GetPixelsFromCentimeters(float centimeters) {
  const float dpi = RequireDpi();
  return centimeters * CentimetersToInches * dpi;
}

float Utility::Converter::GetInchesFromPixels(float pixels) { return pixels / RequireDpi(); }

float Utility::Converter::GetPixelsFromInches(float inches) { return inches * RequireDpi(); }

}  // namespace Corvane
