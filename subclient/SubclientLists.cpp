#include "subclient/SubclientLists.h"

#include "catalogue/AppType.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kFieldSeparator = 0x12;
// Property types of the agent entries a content entry becomes.
constexpr int kSharePointDatabaseProperty = 113;
const char* const kNoValue = "no_value_prop";

std::vector<std::string> sortedEntries(std::string list) {
    std::transform(list.begin(), list.end(), list.begin(), [](unsigned char c) { return std::tolower(c); });
    std::vector<std::string> entries;
    size_t from = 0;
    while (from <= list.size()) {
        size_t to = list.find(';', from);
        if (to == std::string::npos) to = list.size();
        std::string entry = list.substr(from, to - from);
        const size_t first = entry.find_first_not_of(" \t");
        if (first != std::string::npos)
            entries.push_back(entry.substr(first, entry.find_last_not_of(" \t") - first + 1));
        from = to + 1;
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

bool compare(std::string oldList, std::string newList, std::vector<std::string>& added,
             std::vector<std::string>& removed) {
    const std::vector<std::string> before = sortedEntries(std::move(oldList));
    const std::vector<std::string> after = sortedEntries(std::move(newList));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(removed));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added.empty() && removed.empty();
}

std::string ReplaceString(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // Each search is the first occurrence from the beginning: one can begin
    // only where a replacement made it. A `to` holding `from` is stepped over,
    // so that the loop ends.
    const bool toHoldsFrom = to.find(from) != std::string::npos;
    for (size_t at = text.find(from); at != std::string::npos;) {
        text.replace(at, from.size(), to);
        at = text.find(from, toHoldsFrom ? at + to.size() : at < from.size() ? 0 : at + 1 - from.size());
    }
    return text;
}

void EvSubClient::contentForSubclientProp(bool add, unsigned long appType, char* entryText) {
    constexpr const char* kTag = "EvSubClient::contentForSubclientProp";
    const std::string entry = entryText ? entryText : "";
    PropertiesList& queue = add ? m_propertiesToAdd : m_propertiesToRemove;
    if (AppTypeSet::mailboxEntryAgents(appType)) {
        std::vector<std::string> fields;
        // The GUID, the fifth field, is the rest of the entry.
        for (size_t from = 0;;) {
            const size_t to = fields.size() == 4 ? std::string::npos : entry.find(kFieldSeparator, from);
            fields.push_back(entry.substr(from, to == std::string::npos ? std::string::npos : to - from));
            if (to == std::string::npos) break;
            from = to + 1;
        }
        if (fields.size() < 2) {
            EvDebug::Error(kTag, "Cannot find AliasName: Mailbox [%s]", entry.c_str());
            return;
        }
        if (fields.size() < 3) {
            EvDebug::Error(kTag, "Cannot find smtpAddr: Mailbox [%s]", entry.c_str());
            return;
        }
        const std::string key = fields[0] + kFieldSeparator + fields[1] + kFieldSeparator + fields[2];
        std::string fourth = kNoValue, guid = kNoValue;
        if (fields.size() >= 4) {
            fourth = fields[3];
            guid = fields.size() == 5 ? fields[4] : std::string();
            if (fields.size() == 4) EvDebug::Debug(kTag, "MB[%s]: Null GUID received", key.c_str());
        }
        // The mailbox by its key: its display name, the fourth field as its
        // store, its alias and SMTP address, configured, and its GUID.
        queue.add(ExchangeMBoxProperty(key, "", fields[0], fourth, "", fields[1], fields[2], true, false, guid));
        return;
    }
    // A database entry is its server (a SharePoint v2 database: its data
    // type), a separator and the database; its property is the record that
    // the subclient lookup reads back.
    const bool exchange = AppTypeSet::exchangeDatabaseListAgents(m_appType);
    const bool sharePoint = AppTypeSet::sharePointSlashDatabaseAgents(m_appType);
    const bool sharePointV2 =
        AppTypeSet::sharePointV2DatabaseAgents(m_appType) || (m_appType == AppType::SharePoint && m_isSPDB);
    if (!exchange && !sharePoint && !sharePointV2) return;
    const size_t at = entry.find(sharePoint ? '/' : '\\');
    if (at == std::string::npos) return;
    const std::string first = entry.substr(0, at), database = entry.substr(at + 1);
    if (sharePointV2) {
        queue.add(SharePointV2DBProperty(database, database, first, kNoValue, true));
        return;
    }
    ExchangeDBProperty record(database, first, kNoValue, kNoValue, true, 0);
    if (sharePoint) record.setType(kSharePointDatabaseProperty);
    queue.add(record);
}
