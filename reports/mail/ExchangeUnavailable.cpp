// The Exchange and Notes requests that this platform does not offer.

#include "framework/EvAppMgr.h"
#include "platform/log/EvDebug.h"

namespace {

long notPorted(const char* tag, const char* line = "code not ported to linux") {
    EvDebug::Error(tag, "%s", line);
    return 0;
}

}  // namespace

long EvAppMgr::onMsgGetNewFound(MessageInfo*) { return notPorted("EvAppMgr::onMsgGetNewFound"); }

long EvAppMgr::onMsgListNotesPartitions(MessageInfo*) { return notPorted("EvAppMgr::onMsgListNotesPartitions"); }

long EvAppMgr::onMsgListDatabaseViews(MessageInfo*) { return notPorted("EvAppMgr::onMsgListDatabaseViews"); }

long EvAppMgr::onMsgCancelExchangeDiscovery(MessageInfo*) {
    return notPorted("EvAppMgr::onMsgCancelExchangeDiscovery");
}

long EvAppMgr::getExchangeServiceAccountCheckReadinessReport(MessageInfo*, std::string&) {
    return notPorted("EvAppMgr::getExchangeServiceAccountCheckReadinessReport", "Code not ported to linux");
}

long EvAppMgr::discoverExchangeBrowse(MessageInfo*, std::string&) {
    return notPorted("EvAppMgr::discoverExchangeBrowse");
}

long EvAppMgr::callClientDiscoverForExchangeMB(long long, CYulSocket*, unsigned long, unsigned long, unsigned long,
                                               unsigned long, bool, bool) {
    return notPorted("EvAppMgr::callClientDiscoverForExchangeMB");
}
