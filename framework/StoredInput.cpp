#include "framework/StoredInput.h"

#include <cstdint>

bool isEntityId(long long id) { return id >= 0 && id <= INT32_MAX; }
