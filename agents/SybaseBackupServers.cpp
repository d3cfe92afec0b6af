#include "agents/SybaseBackupServers.h"

#include <sstream>

int ParseSybBackupServerInfo(std::string text, std::vector<SybBkupServer_t>& out) {
    std::istringstream in(std::move(text));
    int count = 0;
    for (;;) {
        SybBkupServer_t server;
        if (!(in >> server.backupServerId >> server.serverValue2 >> server.serverText3 >> server.serverValue4 >>
              server.backupServerName))
            break;
        out.push_back(std::move(server));
        ++count;
    }
    return count;
}
