#include "tools/EntityIdNames.h"

#include "Db/Proc/EntityIdToNameConverter.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/log/EvDebug.h"

bool nameEntityIds(const char* tag, std::string& xml, std::string& error) {
    SprocWrapper<EntityIdToNameConverter, EntityIdToNameConverter_t> converter(tag, nullptr);
    converter.getCursor()->setValues(xml.c_str());
    xml.clear();
    if (converter.getXMLFromCursor(xml, &error, false, true) != 0) {
        EvDebug::Error(tag, "EntityIdToNameConverter procedure failed. Error: [%d] [%s].", -1, error.c_str());
        return false;
    }
    return true;
}
