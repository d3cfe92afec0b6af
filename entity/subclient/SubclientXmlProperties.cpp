// The agents that send their subclient settings as one XML document: the
// document is routed by application type to the agent's writer.

#include "catalogue/AppType.h"
#include "entity/subclient/EvSubClient.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr const char* kTag = "EvSubClient::processXmlItem";
constexpr unsigned kDagAgent = 53, kVirtualServerAgent = 106, kEndpointAgent = 127, kDocumentumAgent = 128;

// The writer that serves an application type; null when none does.
const char* writerOf(unsigned appType) {
    if (AppTypeSet::unixFileSystemAgents(appType)) return "setUnixSubclientProperties";
    if (AppTypeSet::databaseArchiveXmlAgents(appType)) return "setDBArchiveContentXml";
    if (AppTypeSet::exchangeMigrationXmlAgents(appType)) return "setExchangeMigSubclientProperties";
    switch (appType) {
    case kDagAgent: return "setDAGSubclientProperties";
    case kVirtualServerAgent: return "setVSSubclientProperties";
    case kEndpointAgent: return "setEDCSubclientProperties";
    case kDocumentumAgent: return "setDocumentumSubclientProperties";
    default: return nullptr;
    }
}

}  // namespace

long EvSubClient::processXmlItem(std::string& xml, unsigned appType, int) {
    const char* writer = writerOf(appType);
    if (!writer) return kXmlDone;
    // Any failed read or write of the stored settings fails the item.
    if (appType == kDocumentumAgent) return setDocumentumSubclientProperties(xml) == 0 ? kXmlDone : kXmlFailed;
    // A document that no writer of this server takes fails its item rather
    // than being dropped with the settings it carries.
    EvDebug::Error(kTag,
                   "The XML document of [%zu] bytes for application type [%u] needs %s, which this server "
                   "does not have yet",
                   xml.size(), appType, writer);
    return kXmlFailed;
}
