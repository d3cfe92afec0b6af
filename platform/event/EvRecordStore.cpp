#include "platform/event/EvRecordStore.h"

#include "platform/event/EvDebug.h"

namespace {
int unavailable(const char* what) {
    EvDebug::Error("EvRecordStore", "Cannot store the %s: no server database", what);
    return -1;
}
}  // namespace

int EvRecordStore::writeEvent(const EvEventRecord&) { return unavailable("event"); }
int EvRecordStore::writeAlert(const EvAlertEx&) { return unavailable("alert"); }
int EvRecordStore::writeAudit(const EvGuiAudit&) { return unavailable("audit entry"); }
