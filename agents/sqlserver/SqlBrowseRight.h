#pragma once
// The browse right of the SQL Server restore lookups on the entity a
// request names.

#include "platform/base/AppIdItem.h"

#include <string>

class LegacyCall;

namespace sql_browse_right {

// True when the caller may browse `entity`; otherwise the refusal's alert
// (condition 12, the security text as its message and comment) is sent and
// the text is in `refusal`.
bool allowed(LegacyCall& call, const AppIdItem& entity, std::string& refusal);

}  // namespace sql_browse_right
