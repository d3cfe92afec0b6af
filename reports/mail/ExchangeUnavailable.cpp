// The Exchange and Notes requests that this platform does not offer.

#include "platform/log/EvDebug.h"
#include "reports/mail/ReportsMailHandlers.h"

namespace {

long notPorted(const char* tag, const char* line = "code not ported to linux") {
    EvDebug::Error(tag, "%s", line);
    return 0;
}

}  // namespace

long ReportsMailHandlers::onMsgGetNewFound(MessageInfo*) { return notPorted("EvAppMgr::onMsgGetNewFound"); }

long ReportsMailHandlers::onMsgListNotesPartitions(MessageInfo*) {
    return notPorted("EvAppMgr::onMsgListNotesPartitions");
}

long ReportsMailHandlers::onMsgListDatabaseViews(MessageInfo*) { return notPorted("EvAppMgr::onMsgListDatabaseViews"); }

long ReportsMailHandlers::onMsgCancelExchangeDiscovery(MessageInfo*) {
    return notPorted("EvAppMgr::onMsgCancelExchangeDiscovery");
}

long ReportsMailHandlers::getExchangeServiceAccountCheckReadinessReport(MessageInfo*, std::string&) {
    return notPorted("EvAppMgr::getExchangeServiceAccountCheckReadinessReport", "Code not ported to linux");
}

long ReportsMailHandlers::discoverExchangeBrowse(MessageInfo*, std::string&) {
    return notPorted("EvAppMgr::discoverExchangeBrowse");
}

long ReportsMailHandlers::callClientDiscoverForExchangeMB(long long, CYulSocket*, unsigned long, unsigned long,
                                                          unsigned long, unsigned long, bool, bool) {
    return notPorted("EvAppMgr::callClientDiscoverForExchangeMB");
}
