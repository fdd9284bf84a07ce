/*
 * Hands out one shared do-nothing host, created on the first call.
 */
#include "lockstep/IWorldHost.h"

namespace Corvane {

IWorldHost& IWorldHost::Silent() {
  static IWorldHost host;
  return host;
}

}  // namespace Corvane
