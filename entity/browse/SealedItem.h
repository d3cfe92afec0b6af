#pragma once
// The sealed credential item of the property pages (agent, backup-set and
// client pages alike).

#include "catalogue/ItemId.h"
#include "framework/LegacyItems.h"

#include <string>

struct MessageInfo;

// The sealed credential item of the pages: false, with nothing sent, when
// the request's browser session is closed (checked just before); a plaintext
// that cannot be sealed within `limit` bytes is logged under `tag` with
// `failureLine` (null: not logged) and skipped. The sealed bytes go out from
// a buffer of their own size.
constexpr const char* kSealFailureLine = "Failed to EncryptData for username";
bool sendSealedItem(LegacyItems& items, const MessageInfo* request, const char* tag, ItemId id,
                    const std::string& plaintext, size_t limit = LegacyItems::kScratchSize,
                    const char* failureLine = kSealFailureLine);
