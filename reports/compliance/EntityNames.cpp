/*
 * Runs the entity-name procedure on an XML text and puts the result in the same string, with true
 * as the failure result.
 */
#include "reports/compliance/EntityNames.h"

#include "Db/Proc/EntityIdToNameConverter.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/log/EvDebug.h"

bool EntityIdToNameConverter(std::string& xml, DBtran* tran) {
    constexpr const char* kTag = "EntityIdToNameConverter";
    SprocWrapper<class EntityIdToNameConverter, EntityIdToNameConverter_t> procedure(kTag, tran);
    // xml is both input and output, so the cursor is given a copy that stays unchanged while the
    // result is written.
    const std::string input = xml;
    procedure.getCursor()->setValues(input.c_str());
    const int status = procedure.getXMLFromCursor(xml, nullptr, false, false);
    if (status != 0) {
        EvDebug::Error(kTag, "EntityIdToNameConverter procedure failed. Error: [%d] [%s].", status,
                       procedure.getErrorString().c_str());
        return true;
    }
    EvDebug::DebugLvl(kTag, 7, "Stored proc output : [%s]", xml.c_str());
    return false;
}
