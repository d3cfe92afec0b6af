#pragma once
// What the global filter requests record: the text of a list in alert and
// audit records, and the alert of a refused request.

#include "platform/entity/BackupContent.h"
#include "platform/event/EvAlertEx.h"

#include <string>

// The entries joined with ";" (an empty list gives the empty text).
inline std::string joinedFilters(const BackupContent& list) {
    std::string text;
    bool first = true;
    for (const std::string* entry : list) {
        if (!first) text += ';';
        first = false;
        text += *entry;
    }
    return text;
}

// The alert of a caller refused the right to manage the Rarazize, with the
// security check's text.
inline void sendRefusalAlert(EvAlertEx& alert, const std::string& refusal) {
    alert.setCondition(12);
    alert.SetComments(0x53000085);
    alert.SetComments(0x530000B3);
    alert << refusal;
    alert.setComment(alert.getMsgString());
    alert.sendAlert(0, 0, 0);
}
