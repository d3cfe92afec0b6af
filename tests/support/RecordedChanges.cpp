#include "tests/support/RecordedChanges.h"

#include "tests/support/ServerDb.h"

std::vector<std::string> recordedAlertComments() {
    return column(
        "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || "
        "text END, ''), '') FROM EvAlertComments GROUP BY alertKey, sequence ORDER BY MIN(rowid)");
}
