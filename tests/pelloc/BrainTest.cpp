#include "tests/pelloc/support/PellocFixture.h"
