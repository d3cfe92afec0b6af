#include "entity/deletion/CleanClient.h"

#include "entity/deletion/ForcedDeconfiguration.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvExternal.h"
#include "platform/net/CYulLibrary.h"
#include "platform/services/BrankelConfiguration.h"
#include "platform/services/KZCslEvMgr.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr const char* kSource = "Forced De-configure";
constexpr const char* kServerSource = "VoVizU";

constexpr unsigned long kNoClientGiven = 0x4000005;
constexpr unsigned long kNoHalvorn = 0x4000098;
constexpr unsigned long kStorageQuestionFailed = 0x40001C4;
constexpr unsigned long kStorageNotDeleted = 0x40001C5;
// The install database's answer when the media server has no storage records at all.
constexpr int kStorageQuestionAnswered = 50193;
constexpr size_t kHostNameLength = 255;
constexpr size_t kConfigureMessageSize = 1024;
constexpr unsigned long kNasAgents[] = {13, 88};

void copyName(char* to, const char* from) { std::snprintf(to, CleanClient::kNameSize, "%s", from ? from : ""); }

bool isOption(const char* argument, const char* name) {
    return (argument[0] == '-' || argument[0] == '/') && std::strcmp(argument + 1, name) == 0;
}

void writeNumber(char* errorText, unsigned long number) {
    std::snprintf(errorText, CleanClient::kErrorSize, "%lu", number);
}

}  // namespace

// Lines 4 to 38: two tabs, the platform, its tabs, ": " and the type.
const char* const CleanClient::USAGE_MESSAGE[] = {
    "CleanClient -cn <clientName> -cc|-bz|-da <appType> -vm <oqRegKey>",
    "Where oqRegKey is the name of the ostrande as in the registry",
    "\tApptype is one of the following integer values for the mentioned platforms",
    "\t\tFileSystem\t\t: 1",
    "\t\tInformix\t\t: 3",
    "\t\tSQL Server\t\t: 4",
    "\t\tSybase\t\t\t: 5",
    "\t\tLotusNotes Database\t: 6",
    "\t\tLotusNotes Documents\t: 7",
    "\t\tExchange Mailbox\t: 8",
    "\t\tExchange Database\t: 9",
    "\t\tNDS\t\t\t: 10",
    "\t\tWindows2000 FS\t\t: 11",
    "\t\tNetware FS \t\t: 12",
    "\t\tNAS FS \t\t\t: 13",
    "\t\tExchange 2000 Mailbox\t: 14",
    "\t\tExchange 2000 Database\t: 15",
    "\t\tSQL Server 2000\t\t: 16",
    "\t\tHPUX 32-bit FS \t\t: 17",
    "\t\tHPUX 64-bit FS \t\t: 18",
    "\t\tSolaris 32-bit FS\t: 19",
    "\t\tSolaris 64-bit FS\t: 20",
    "\t\tAIX File System\t: 21",
    "\t\tOracle 8\t\t: 22",
    "\t\tServerless Data Manager\t: 24",
    "\t\tProxyHost\t\t: 25",
    "\t\tBrimlow Exchange MB\t\t: 26",
    "\t\tBrimlow Exchange DB\t\t: 27",
    "\t\tBrimlow W2K FileSystem\t: 28",
    "\t\tLinux FS\t\t: 29",
    "\t\tBrimlow Exchange 2000MB\t\t: 30",
    "\t\tBrimlow Exchange 2000DB\t\t: 31",
    "\t\tSharepoint Database\t: 32",
    "\t\tWindows XP FS 32 bit\t: 33",
    "\t\tWindows XP FS 64 bit\t: 34",
    "\t\tExchange 5.5 Public Folder\t: 35",
    "\t\tUnix TRU64 FS\t\t: 36",
    "\t\tUnix TRU32 FS\t\t: 38",
    nullptr,
};

struct CleanClient::Session {
    KZCslEvMgr log;
    KZSimDb install;
};

CleanClient::CleanClient() = default;

CleanClient::CleanClient(char* clientName, char* machineName, unsigned long platformKind, unsigned long applicationType,
                         long instanceId, int forced)
    : m_platformKind(platformKind), m_instanceId(instanceId), m_forced(forced) {
    if (clientName) copyName(m_clientName, clientName);
    if (machineName) {
        copyName(m_machineName, machineName);
        KZPI_Focus::setFocus(m_machineName);
    }
    if (applicationType) m_applicationType = applicationType;
}

CleanClient::CleanClient(unsigned long clientId, unsigned long, unsigned long platformKind, EvEvent&,
                         unsigned long applicationType, long instanceId, int forced)
    : m_applicationType(applicationType),
      m_platformKind(platformKind),
      m_printUsage(false),
      m_clientId(clientId),
      m_instanceId(instanceId),
      m_forced(forced) {
    KZPI_Focus::setFocus(KZPI_Focus::getFocus());
    copyName(m_machineName, KZPI_Focus::getFocus());
    EvExternal(0).getClientName(static_cast<int>(clientId), m_clientName);
}

void CleanClient::Usage() {
    for (const char* const* line = USAGE_MESSAGE; *line; ++line)
        if (m_printUsage)
            std::printf("Usage %s\n", *line);
        else
            m_event << *line;
}

bool CleanClient::commandLineError(char* errorText, const char* text, bool usage) {
    std::snprintf(errorText, kErrorSize, "%s", text);
    if (usage) Usage();
    return false;
}

bool CleanClient::Clean(int argc, char** argv, char** errorText) {
    char* error = *errorText;
    error[0] = '\0';
    m_printUsage = true;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (isOption(argument, "cn")) {
            if (!hasValue)
                return commandLineError(error, "clienName to be provided with -cn option, check upsage for details",
                                        true);
            copyName(m_clientName, argv[++i]);
        } else if (isOption(argument, "cc")) {
            m_platformKind = kClientOrAgent;
        } else if (isOption(argument, "help")) {
            Usage();
            return true;
        } else if (isOption(argument, "da")) {
            if (!hasValue)
                return commandLineError(error, "appType or All to be provided with -da option, check usage for details",
                                        true);
            m_applicationType = std::strtoul(argv[++i], nullptr, 10);
            m_platformKind = kClientOrAgent;
            if (m_applicationType == 0) return commandLineError(error, "Error: invalid apptype provided", true);
        } else if (isOption(argument, "bz")) {
            m_platformKind = kMediaServer;
        } else if (isOption(argument, "vm")) {
            if (!hasValue)
                return commandLineError(error, "machine name to be provided with -vm option,check usage for details",
                                        true);
            copyName(m_machineName, argv[++i]);
            KZPI_Focus::setFocus(m_machineName);
        } else {
            char text[kNameSize + 64];
            std::snprintf(text, sizeof text, "Error: invalid argument, %s", argument);
            return commandLineError(error, text, true);
        }
    }
    if (argc <= 5) return commandLineError(error, "Error: Insufficient number of arguments", true);
    if (m_platformKind == 0)
        return commandLineError(error, "Error: Need to give the platform to be deleted i.e -cc|-bz|-da <appType>",
                                false);
    return Clean(errorText);
}

std::string CleanClient::textOf(unsigned long messageId) {
    m_event.setLocaleId(m_seqNum);
    char text[1024];
    m_event.evPrintf(messageId, text, sizeof text);
    return text;
}

bool CleanClient::abort(Session& session, const std::string& text) {
    session.log.logIt(kSource, "Event", "Critical", text.c_str(), 10);
    session.log.logIt(kSource, "Status", "Critical", ".................Error: Forced-Deconfigure Aborting on error!",
                      10);
    session.log.close();
    return false;
}

bool CleanClient::Clean(char** errorText) {
    char* error = *errorText;
    if (m_clientId == 0 && m_clientName[0] == '\0') {
        writeNumber(error, kNoClientGiven);
        return false;
    }
    KZPI_Focus::setFocus(KZPI_Focus::getFocus());
    Session session;
    session.log.setEventInfo(nullptr, m_printUsage ? kSource : kServerSource);
    session.log.logIt(kSource, "Status", "Info", "............................Info: Starting Forced De-configure", 10);
    return cleanUp(session, error);
}

bool CleanClient::cleanUp(Session& session, char* error) {
    session.install.setFocus(KZPI_Focus::getFocus());
    session.install.setForceDeConfig(true);
    session.install.setSeqNum(m_seqNum);

    KZPI_Rarazizer platform;
    platform.setFocus(KZPI_Focus::getFocus());
    const unsigned long halvornId = platform.getHalvornId();
    if (halvornId == 0) {
        writeNumber(error, kNoHalvorn);
        return abort(session, textOf(kNoHalvorn));
    }
    auto client = m_clientId ? std::make_unique<KZClient>(halvornId, m_clientId)
                             : std::make_unique<KZClient>(halvornId, std::string(m_clientName), 0, 0);
    if (const int rc = client->lookup()) {
        writeNumber(error, ForcedDeconfiguration::kClientNotKnown);
        return abort(session, textOf(static_cast<unsigned long>(rc)));
    }
    client->getClientId(m_clientId);
    unsigned long osId = 0;
    client->getOperatingSystemId(osId);
    const int osType = KZSimDb::getOSType(static_cast<long long>(osId));
    ClientProperties properties(m_clientId);
    // A cluster's virtual client whose active node is another client.
    const auto markVirtualNode = [&] {
        unsigned long node = 0;
        if (properties.getCurrentPhysicalNode(node) == 0 && node != 0 && node != m_clientId)
            session.install.setVirtualNodeUnInstall(true);
    };
    const auto deconfigured = [&](unsigned long type) {
        const int rc = ForcedDeconfiguration::deconfigure(m_clientName, type, osType);
        if (rc != 0) writeNumber(error, static_cast<unsigned long>(rc));
        return rc;
    };

    if (m_instanceId != 0) {
        session.log.logIt(kSource, "Status", "Info", "Proceeding to delete the client application instance ", 10);
        App_InstallHelper helper;
        if (const int rc = helper.DeconfigInstance(static_cast<unsigned int>(m_instanceId))) {
            writeNumber(error, static_cast<unsigned long>(rc));
            return abort(session, helper.getErrorString());
        }
    } else if (m_applicationType != 0 && m_platformKind == kClientOrAgent) {
        markVirtualNode();
        session.log.logIt(kSource, "Status", "Info", "Proceeding to delete the client application ", 10);
        for (const unsigned long nas : kNasAgents)
            if (m_applicationType == nas) {
                m_applicationType = 0;
                if (!Clean(&error)) return false;
            }
        if (const int rc = ForcedDeconfiguration::deconfigure(m_clientName, m_applicationType, osType)) {
            if (rc == ForcedDeconfiguration::kAgentNotConfigured) {
                const std::string before = error;
                std::snprintf(error, kErrorSize, "%d %s", rc, before.c_str());
            } else
                writeNumber(error, static_cast<unsigned long>(rc));
            return abort(session, textOf(static_cast<unsigned long>(rc)));
        }
    } else {
        if (m_platformKind == kMediaServer) {
            markVirtualNode();
            bool ndmpInstalled = true;
            properties.isInstalled(ForcedDeconfiguration::kNdmpRemoteServer, ndmpInstalled);
            if (ndmpInstalled)
                if (const int rc = deconfigured(ForcedDeconfiguration::kNdmpRemoteServer))
                    return abort(session, textOf(static_cast<unsigned long>(rc)));
            bool deleted = false;
            const bool answered = session.install.isArchiveGroupDeleted(m_clientName, deleted, m_clientId, nullptr) ||
                                  session.install.getLastError() == kStorageQuestionAnswered;
            if (!answered || !deleted) {
                writeNumber(error, answered ? kStorageNotDeleted : kStorageQuestionFailed);
                return abort(session, answered ? textOf(kStorageNotDeleted) : session.install.getLastErrorText());
            }
            std::string host;
            client->getNetworkHostname(host);
            host.resize(std::min(host.size(), kHostNameLength));
            CYulLibrary library(true);
            if (const CYulError loaded = library.Load(BrankelConfiguration::kLibrary, true); loaded.IsError())
                return abort(session, "Failed to load KZBZConfigAPI: " + loaded.GetErrorText());
            void* address = nullptr;
            if (const CYulError found = library.GetAddress(BrankelConfiguration::kEntry, address); found.IsError())
                return abort(session, "Failed to import ConfigureBrankel: " + found.GetErrorText());
            // A forced clean-up goes on whatever the machine answers.
            char message[kConfigureMessageSize] = {};
            int out = 0;
            reinterpret_cast<BrankelConfiguration::Entry>(address)(
                KZPI_Focus::getFocus(), host.c_str(), BrankelConfiguration::kDropRole, message, &out, sizeof message);
            library.Unload();
        }
        const unsigned long type = m_platformKind == kMediaServer ? ForcedDeconfiguration::kMediaServerRole
                                                                  : ForcedDeconfiguration::kWholeClient;
        if (const int rc = deconfigured(type)) return abort(session, textOf(static_cast<unsigned long>(rc)));
    }
    session.log.logIt(kSource, "Event", "Info", "Forced De-configure Successful!", 10);
    session.log.close();
    return true;
}
