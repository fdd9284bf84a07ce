/*
 * Forwards each static call to the current engine's vibrator, looked up anew, so counts stay per
 * engine.
 */
#include "platform/host/present/Vibration.h"

#include "platform/host/engine/Engine.h"

namespace Host {

void Vibration::Vibrate() { Engine::Current().GetVibrator().Vibrate(); }

int Vibration::Count() { return Engine::Current().GetVibrator().Count(); }

void Vibration::Reset() { Engine::Current().GetVibrator().Reset(); }

}  // namespace Host
