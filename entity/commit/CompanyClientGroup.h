#pragma once
// The client group a company stands for in the operation-window requests.

#include "platform/event/EvEvent.h"

#include <optional>

// The company's current "Associated Smart Client Group", logged under `tag`;
// nothing (the failure logged) when it has none or it cannot be read.
std::optional<long long> companyClientGroup(EvEvent& event, const char* tag, long long companyId);
