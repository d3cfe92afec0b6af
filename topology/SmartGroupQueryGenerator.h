#pragma once
// The query of a smart-group rule tree, built in this library: each leaf's
// property is described by AppSCGGetPropertyDetails. Exported for callers
// outside the library; raises QueryGenException.

#include "platform/msg/SmartGroupRuleQuery.h"

#include <string>

std::string CreateSCGRulesQuery(int userId, int localeId, App::SCGRuleGroup* node, int depth);

// The description of property `propertyId` (App::SCGProperty) through
// AppSCGGetPropertyDetails on a transaction object of its own; false when
// it does not decode. `tag` tags the procedure call.
bool readScgProperty(const char* tag, int userId, int localeId, int64_t propertyId, App::SCGProperty& property,
                     std::string* xml = nullptr);
