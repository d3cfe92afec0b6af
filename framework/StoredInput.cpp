#include "framework/StoredInput.h"

#include "platform/msg/Utf8Check.h"

#include <cstdint>

bool isEntityId(long long id) { return id >= 0 && id <= INT32_MAX; }

bool isStorableText(std::string_view text, size_t width) { return text.size() < width && isWellFormedUtf8(text); }
