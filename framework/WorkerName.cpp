/*
 * Cuts the name first, since pthread_setname_np rejects names over 15 bytes.
 */
#include "framework/WorkerName.h"

#include <pthread.h>

namespace Corvane {

void NameCurrentThread(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace Corvane
