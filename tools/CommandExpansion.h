#pragma once
// The expansion of a quick-run tool's command, arguments and start-up
// directory. "$NAME$" takes the value of the next argument of the run
// request when that argument is named NAME (arguments are taken in order;
// a reference that does not match the next one expands to nothing);
// "$%VARIABLE%$" takes a fact of the entity the tool runs for. A backslash
// before a backslash or a "$" escapes it; a reference left open at the end
// stays as written. A value followed by a double quote that ends in an odd
// number of backslashes gets one more, so that it does not escape the
// quote. Values are inserted as they are: the author of the tool writes the
// quotes.

#include "msg/App.h"
#include "msg/KzEntities.h"

#include <string>
#include <vector>

using ToolArgument = std::vector<App::ArgNameValue>::const_iterator;

// Appends the expansion of `text` to `output`, moving `argument` past each
// argument it takes. Returns 1.
int expandCommandParam(ToolArgument& argument, ToolArgument end, const std::string& text, std::string& output,
                       KzEntities::GenericEntity* entity);
// The value of the special variable `name` ("%CLIENT_NAME%" and the like)
// for the entity: false when the variable, the entity's type or the look-up
// fails.
bool convertSpeacialVar(const std::string& name, std::string& value, KzEntities::GenericEntity* entity);
// True when `value` ends in an odd number of backslashes.
bool isformatDoubleQuote(const std::string& value);
