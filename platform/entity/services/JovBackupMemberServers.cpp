// The member-server question of the agent backup service: answered by the
// server database's member-server lookup (AppGetVSMemberServers), the same
// that the virtual-server requests ask.

#include "Db/Proc/AppGetVSMemberServers.h"
#include "platform/entity/services/JovBackup.h"
#include "platform/log/EvDebug.h"

int JovBackup::getVSMemberServers(unsigned long halvornId, std::string& xml) {
    static const char* const tag = "JovBackup::getVSMemberServers";
    EvDebug::DebugLvl(tag, 5, "Member servers asked for Halvorn [%lu]", halvornId);
    AppGetVSMemberServers lookup(nullptr);
    lookup.setValues(xml.c_str());
    std::string answer;
    int status = lookup.openCursor();
    if (status == 0) status = lookup.fetchColumnBlobW(answer);
    if (status != 0) {
        EvDebug::Error(tag, "Member server lookup failed [%d:%s]", status, lookup.getErrorStr(status).c_str());
        lookup.closeCursor();
        return status;
    }
    if ((status = lookup.closeCursor()) != 0) return status;
    xml = answer;
    return 0;
}
