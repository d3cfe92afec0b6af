#pragma once
// The names of the SQL Server instances the server database holds for a
// client (the cursor SqlGetInstances).

#include <list>
#include <string>

namespace sql_instances {

// False when the cursor could not be opened (`names` untouched).
bool configuredNames(unsigned long clientId, std::list<std::string>& names);

}  // namespace sql_instances
