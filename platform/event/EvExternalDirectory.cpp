// The directory-provider facts of the request values: the database's locale
// id of a request's locale and whether a provider is a company.

#include "platform/db/DbSql.h"
#include "platform/event/EvExternal.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr long kEnglishLcid = 1033;
constexpr long long kCompanyServiceType = 5;

// Locale number, LCID.
constexpr std::array<std::pair<long long, long>, 11> kLocales{{
    {0, kEnglishLcid},
    {1, 1031},   // German
    {2, 1036},   // French
    {3, 3082},   // Spanish
    {4, 1041},   // Japanese
    {5, 2052},   // Chinese (Simplified)
    {6, 1040},   // Italian
    {7, 1046},   // Portuguese (Brazil)
    {8, 1049},   // Russian
    {9, 1042},   // Korean
    {10, 1028},  // Chinese (Traditional)
}};

}  // namespace

long EvExternal::getLCID(long long localeValue) const {
    const auto value = static_cast<unsigned long long>(localeValue);
    const long long locale = static_cast<long long>(value > 0xFFFF ? returnLocaleId(localeValue) : value);
    for (const auto& [number, lcid] : kLocales)
        if (number == locale) return lcid;
    return kEnglishLcid;
}

bool EvExternal::isProviderOrganization(long long providerId, DBtran* tran) {
    std::vector<DbRow> rows;
    if (dbQuery(tran, "SELECT serviceType FROM UMDSProviders WHERE id = ?1", {providerId}, &rows, nullptr) != 0)
        return false;
    return !rows.empty() && rows[0][0].asInt64() == kCompanyServiceType;
}
