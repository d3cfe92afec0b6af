#pragma once
// A company's own properties (App_CompanyProp, the current rows).

#include <optional>
#include <string>

namespace CompanyRows {

// The company's current value of `name`; nullopt when none is stored. 0 or
// the database's code, with its text in `error`.
long property(long long companyId, const std::string& name, std::optional<std::string>& value, std::string& error);

}  // namespace CompanyRows
