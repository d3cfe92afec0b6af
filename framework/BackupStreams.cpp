#include "framework/BackupStreams.h"

#include "catalogue/AppType.h"
#include "framework/utilities.h"
#include "platform/entity/classes/KZClient.h"

#include <cctype>
#include <cstdlib>

namespace {

// Reads the decimal digits at `pos` into `value`, moving past them.
void readDigits(const std::string& text, size_t& pos, int& value) {
    size_t start = pos;
    while (pos < text.size() && isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos > start) value = atoi(text.substr(start, pos - start).c_str());
}

int releaseGroupStreams(int appType, int clientId, void* tran) {
    if (clientId <= 0 || appType == AppType::Tru32FileSystem) return 4;
    int major = 0, servicePack = 0, subLevel = 0;
    std::string version;
    ClientProperties properties(static_cast<unsigned long>(clientId));
    if (properties.getVersionInfo(version, tran) == 0) {
        major = atoi(version.substr(0, 2).c_str());
        ParseSPVersionInfo(version, servicePack, subLevel);
    }
    if (major != 0 && major <= 10) return 4;
    if (major == 11 && servicePack > 21) return 0;
    KZClient client(static_cast<unsigned long>(clientId));
    bool nas = false;
    if (client.isNASClient(nas, nullptr) == 0 && nas) return 0;
    bool nonNdmp = false;
    if ((client.isNonNDMPClient(nonNdmp, nullptr) == 0 && nonNdmp) || major > 11) return 0;
    return 4;
}

}  // namespace

int getDefaultNumberofBackupStreams(int appType, int clientId, int instanceId, void* tran) {
    if (AppTypeSet::releaseGroupStreams(appType)) return releaseGroupStreams(appType, clientId, tran);
    if (appType == AppType::DistributedCluster) {
        if (instanceId <= 0) return 4;
        App::DistributedClusterType type = App::DistributedClusterType(0);
        DistributedClusterInstance(static_cast<unsigned long>(instanceId)).getClusterType(type, tran);
        return type == 1 || type == 15 ? 4 : 0;
    }
    if (appType == AppType::VirtualServer) return 5;
    if (appType == AppType::NetwareFileSystem) return 2;
    if (appType == AppType::CloudApps && instanceId > 0) {
        App::CloudAppsInstanceType type = App::CloudAppsInstanceType(0);
        CloudAppsInstance(static_cast<unsigned long>(instanceId)).getInstanceType(type, tran);
        return type == 33 || type == 34 ? 0 : -1;
    }
    return -1;
}

void ParseSPVersionInfo(std::string version, int& servicePack, int& subLevel) {
    servicePack = 0;
    subLevel = 0;
    trimWhiteSpace(version);
    if (version.empty()) return;
    size_t pos = 0;
    size_t found = version.find("SP");
    if (found != std::string::npos)
        pos = found + 2;
    else if ((found = version.find('.')) != std::string::npos)
        pos = found + 1;
    if (pos == 0 || pos >= version.size()) return;
    readDigits(version, pos, servicePack);
    if (pos >= version.size()) return;
    if ((found = version.find("HPK")) != std::string::npos)
        pos = found + 3;
    else if ((found = version.find('.', pos)) != std::string::npos)
        pos = found + 1;
    readDigits(version, pos, subLevel);
    if (pos < version.size() && version[pos] != '+' && version[pos] != '-')
        subLevel = static_cast<unsigned char>(version[pos]) - 96;
}
