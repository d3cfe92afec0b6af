// The central server's own software cache as the download-settings gets read it.

#include "tools/ServerSoftwareCache.h"

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "platform/log/EvDebug.h"
#include "tools/SoftwareCacheLookups.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Agent = EVGui::UpdateAgentInfoFields;

// The central server's own client, whose cache this is.
constexpr int kServerClient = 2;
constexpr int kNoRow = 100;

thread_local FailedDownloadReads* innermost = nullptr;

}  // namespace

FailedDownloadReads::FailedDownloadReads() : m_outer(innermost) { innermost = this; }

FailedDownloadReads::~FailedDownloadReads() { innermost = m_outer; }

void FailedDownloadReads::note() {
    if (innermost) ++innermost->m_count;
}

ServerCacheState readServerCacheState(const char* tag) {
    GetPatchUpdateAgentInfo rows(nullptr);
    rows.setValues(kServerClient, 1);
    ServerCacheState state;
    const int status = getOneRow(&rows, false, -1, 0);
    if (status == 0) {
        state.inSync = rows.getDataPtr()->inSyncWithOQ;
        state.packageStatus = rows.getDataPtr()->packageStatus & rows.getDataPtr()->inSyncWithOQ;
        return state;
    }
    if (status != kNoRow) FailedDownloadReads::note();
    const std::string error = rows.getErrorStr(status);
    EvDebug::Error(tag, "Unable to read cache status from PatchUpdateAgentInfo table with error %s", error.c_str());
    EvDebug::Error(tag, "Unable to read package cache status from PatchUpdateAgentInfo table with error %s",
                   error.c_str());
    return state;
}

EVGui::UpdateAgentInfo serverCacheContents() {
    EVGui::UpdateAgentInfo cache;
    std::vector<EVGui::CacheContents> contents;
    getSoftwareCacheContents(kServerClient, contents);
    cache.setlistobject(Agent::cacheContents, contents);
    EVGui::PatchUAContentConfigs configs;
    getPatchUaConfigs(kServerClient, configs);
    cache.setObjectAccessor(Agent::contentConfigs, configs);
    return cache;
}

std::optional<long long> serverCacheSpace(const char* property, const char* tag) {
    APP_ClientProp rows(nullptr);
    rows.setWhere(
        "attrName = N'%s' AND componentNameId in (select clientId from APP_platform where platformType = 1) AND "
        "modified = 0",
        property);
    if (const int status = getOneRow(&rows, false, -1, 0)) {
        if (status != kNoRow) {
            EvDebug::Error(tag, "The property [%s] could not be read: %s", property, rows.getErrorStr(status).c_str());
            FailedDownloadReads::note();
        }
        return std::nullopt;
    }
    const char* text = rows.getDataPtr()->attrVal;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0') {
        EvDebug::Error(tag, "The value [%s] of property [%s] is not a number.", text, property);
        return std::nullopt;
    }
    return value;
}
