// The virtual-server agent's document of subclient settings: the proxy list
// (audited as the difference of the two documents) and the virtual-machine
// options that the document carries.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvSubClient::setVSSubclientProperties";
constexpr int kProxiesAdded = 0x540001DB, kProxiesChanged = 0x540001DC, kProxiesRemoved = 0x540001DD;
constexpr uint32_t kFileDetailsChanged = 0x5400029C, kFileDetailsForSnapChanged = 0x5400029D;
namespace Fields = App::VirtualServerSubclientPropFields;
using Conf = VirtualServerSubclientConfiguration;

const char* trueOrFalse(bool on) { return on ? "true" : "false"; }

// A flag of the document written when its field is set, with its log line.
struct OptionalFlag {
    const FkField& field;
    int (Conf::*set)(bool, void*);
    const char* logText;
    int level;
};

const OptionalFlag kOptionalFlags[] = {
    {Fields::vmBlockLevelReplication, &Conf::setVMBlockLevelReplication, "VM Block Level Replication flag: [%s]", 7},
    {Fields::vmDelayedCatalog, &Conf::setVMDelayedCatalog, "VM Delayed Catalog flag: [%s]", 7},
    {Fields::retainSnap, &Conf::setRetainSnap, "Retain Snap flag: [%s]", 1},
    {Fields::useVMCheckpointSetting, &Conf::setUseVMCheckpointSetting, "VM Checkpoint Setting flag: [%s]", 7},
};

// A flag whose change is recorded as enabling or disabling.
struct RecordedFlag {
    const FkField& field;
    int (Conf::*get)(bool&, void*);
    int (Conf::*set)(bool, void*);
    const char* logText;
    uint32_t messageId;
};

const RecordedFlag kRecordedFlags[] = {
    {Fields::vmCatalogFileDetails, &Conf::isVMCatalogFileDetailsSet, &Conf::setVMCatalogFileDetails,
     "VM Collect File Details flag: [%s]", kFileDetailsChanged},
    {Fields::vmCatalogFileDetailsForSnap, &Conf::isVMCatalogFileDetailsForSnapSet,
     &Conf::setVMCatalogFileDetailsForSnap, "VM Collect File Details For Snap flag: [%s]", kFileDetailsForSnapChanged},
};

// The proxy list of the document as a member-server list text.
std::string proxyListOf(App::VirtualServerSubclientProp& document) {
    App::MemberServers servers;
    std::vector<App::MemberServer> members;
    if (auto* proxies = document.getlistobject<KzEntities::GenericEntity>(Fields::proxies, false))
        for (const KzEntities::GenericEntity& proxy : *proxies) {
            App::MemberServer member;
            member.setObjectAccessor(App::MemberServerFields::entity, proxy);
            members.push_back(member);
        }
    servers.setlistobject(App::MemberServersFields::servers, members);
    return servers.getSerializedXMLString(true);
}

// A stored member-server list text as UTF-8 XML, empty when there is none.
std::string memberServersUtf8(const std::string& text) {
    App::MemberServers servers;
    if (!text.empty()) servers.unserialize(text);
    std::string out;
    servers.serializeUTF8(out, true);
    return out;
}

}  // namespace

long EvSubClient::setVSSubclientProperties(std::string& xml, int userId) {
    App::RegisterSubsystem();
    App::VirtualServerSubclientProp document;
    if (document.unserialize(xml)) {
        EvDebug::Error(kTag, "Unserialization failed for XmlStr[%zu bytes]", xml.size());
        return kXmlFailed;
    }
    const std::string proxyList = proxyListOf(document);
    auto* conf = dynamic_cast<Conf*>(returnSubclientConfByApptype(m_appType, m_backupSetId));
    if (!conf) return kXmlDone;

    std::wstring stored;
    conf->getProxyList(stored, tran());
    const std::string storedList = FXString::ToString(stored);
    App::MemberServers newServers;
    newServers.unserialize(proxyList);
    const bool newEmpty =
        !newServers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false) ||
        newServers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false)->empty();
    const int message = storedList.empty() ? kProxiesAdded : newEmpty ? kProxiesRemoved : kProxiesChanged;
    EvDebug::DebugLvl(kTag, 7, "Setting VS Proxy List :[%s]", proxyList.c_str());
    if (int rc = conf->setProxyList(FXString::ToWString(proxyList), tran())) {
        EvDebug::Error(kTag, "Error [%d] returned from setProxyList", rc);
        return kXmlFailed;
    }
    // A record of its own: the request's audit keeps its operation.
    const std::string oldXml = memberServersUtf8(storedList), newXml = memberServersUtf8(proxyList);
    EvGuiAudit proxyAudit(nullptr);
    const int audited = KzXmlDiffManagedAudit(message, static_cast<unsigned long>(userId), oldXml.c_str(),
                                              newXml.c_str(), &proxyAudit, 1, 0);
    EvDebug::DebugLvl(kTag, 7, "The Audit Operation Id for adding Quick run tool is [%d]", audited);

    const bool ownerDetection = document.getint64(Fields::autoDetectVMOwner) != 0;
    conf->setAutoDetectVMOwner(ownerDetection, tran());
    EvDebug::DebugLvl(kTag, 7, "VM Owner Identification flag: [%s]", trueOrFalse(ownerDetection));
    for (const OptionalFlag& flag : kOptionalFlags) {
        if (!document.isSet(flag.field)) continue;
        const bool on = document.getint64(flag.field) != 0;
        (conf->*flag.set)(on, tran());
        EvDebug::DebugLvl(kTag, flag.level, flag.logText, trueOrFalse(on));
    }
    for (const RecordedFlag& flag : kRecordedFlags) {
        if (!document.isSet(flag.field)) continue;
        const bool on = document.getint64(flag.field) != 0;
        bool was = false;
        (conf->*flag.get)(was, tran());
        if (was == on) continue;
        (conf->*flag.set)(on, tran());
        EvDebug::DebugLvl(kTag, 7, flag.logText, trueOrFalse(on));
        const char* change = on ? "Enabling" : "Disabling";
        m_alert.SetComments(flag.messageId);
        m_alert << change;
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(flag.messageId), true);
        container << change;
        m_audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
    KzEntities::ClientGroupEntity group;
    if (auto* sent = document.getObjectAccessor<KzEntities::ClientGroupEntity>(false, Fields::vmClientGroup))
        group = *sent;
    conf->setVMClientGroup(FXString::ToWString(group.getSerializedXMLString(true)), tran());
    if (FkMessageBase* replication = document.getObjectAccessor(false, Fields::replicationOptions))
        conf->setReplicationOptionsXML(replication->getSerializedXMLString(true), tran());
    if (FkMessageBase* retention = document.getObjectAccessor(false, Fields::retention)) {
        EvDebug::DebugLvl(kTag, 7, "Setting Virtual Server Subclient level retention options");
        conf->SetRetentionOverride(retention->getint64(App::Record2135Fields::retentionOverride) != 0, tran());
        conf->setNumberOfSnapsToRetain(static_cast<int>(retention->getint64(App::Record2135Fields::snapsToRetain)),
                                       tran());
    }
    if (document.isSet(16)) {
        const bool on = document.getint64(16, 34) != 0;
        conf->setUseBackupSetDiskFilters(on, tran());
        EvDebug::DebugLvl(kTag, 7, "VM Use Backupset Disk filters flag: [%s]", trueOrFalse(on));
    }
    return kXmlDone;
}
