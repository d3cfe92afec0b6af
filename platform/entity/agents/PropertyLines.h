#pragma once
// A subclient setting kept as one property of lines, each line a row of
// fields split at its tabs.

#include "platform/entity/classes/EntityClasses.h"

#include <functional>
#include <string>
#include <vector>

// Calls `each` with the fields of every non-empty line of `property`; 0 when
// the property is not stored, else the entity library's status.
int eachPropertyLine(Subclient& subclient, const char* property, void* tran,
                     const std::function<void(const std::vector<std::string>& fields)>& each);

// The field's number, 0 when it is not one.
long fieldNumber(const std::vector<std::string>& fields, size_t index);
// The field's text, empty when the line is shorter.
std::string fieldText(const std::vector<std::string>& fields, size_t index);
