// The agents that send their subclient settings as one XML document: the
// document is routed by application type to the agent's writer. A writer
// answers kXmlDone (also when nothing changed), kXmlFailed when the document
// does not decode or a stored value cannot be read or written, kXmlStopped
// when the agent's configuration cannot be looked up. Documents are never
// logged whole: they may carry credentials.

#include "catalogue/AppType.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr unsigned kDagAgent = 53, kVirtualServerAgent = 106, kEndpointAgent = 127, kDocumentumAgent = 128;
constexpr unsigned kSqlServer = 81;
constexpr uint32_t kClientGroupChanged = 0x53000366, kDiscoveryChanged = 0x53000363;

template <class T>
std::vector<T> listOf(FkMessageBase& message, int pos, int num) {
    std::vector<T>* list = message.getlistobject<T>(pos, num, 0, 0, false);
    return list ? *list : std::vector<T>();
}

std::vector<std::string> textsOf(FkMessageBase& message, int pos, int num) {
    std::vector<std::string>* list = message.getliststring(pos, num, 0, 0, false);
    return list ? *list : std::vector<std::string>();
}

void undecoded(const char* tag, int rc, const std::string& xml) {
    EvDebug::Error(tag, "Unserialization failed with error code [%d] XmlStr[%zu bytes]", rc, xml.size());
}

}  // namespace

long EvSubClient::processXmlItem(std::string& xml, unsigned appType, int userId) {
    if (AppTypeSet::unixFileSystemAgents(appType)) return setUnixSubclientProperties(xml);
    if (AppTypeSet::databaseArchiveXmlAgents(appType)) return setDBArchiveContentXml(xml);
    if (AppTypeSet::exchangeMigrationXmlAgents(appType)) return setExchangeMigSubclientProperties(xml);
    switch (appType) {
    case kDagAgent: return setDAGSubclientProperties(xml);
    case kVirtualServerAgent: return setVSSubclientProperties(xml, userId);
    case kEndpointAgent: return setEDCSubclientProperties(xml);
    // Any failed decode, read or write of the stored settings fails the item.
    case kDocumentumAgent: return setDocumentumSubclientProperties(xml) == 0 ? kXmlDone : kXmlFailed;
    default: return kXmlDone;
    }
}

long EvSubClient::setUnixSubclientProperties(std::string& xml) {
    constexpr const char* tag = "EvSubClient::setUnixSubclientProperties";
    EVGui::RegisterSubsystem();
    EVGui::DiscoverSymbolicLinkResp document;
    if (int rc = document.unserialize(xml)) {
        undecoded(tag, rc, xml);
        return kXmlFailed;
    }
    std::map<std::string, std::list<std::string>> associations;
    for (FkMessageBase& link : listOf<FkMessageBase>(document, 1, 1)) {
        const std::vector<std::string> targets = textsOf(link, 2, 5);
        associations[link.getstring(1, 1)] = std::list<std::string>(targets.begin(), targets.end());
    }
    SubclientConf* conf = m_subclientConf ? m_subclientConf : returnSubclientConfByApptype(m_appType, m_backupSetId);
    if (!conf) {
        EvDebug::Error(tag, "No configuration of application type [%u] for the symbolic links", m_appType);
        return kXmlFailed;
    }
    if (int rc = conf->updateSymbolicLinkAssociations(associations, tran())) {
        EvDebug::Error(tag, "Error [%d] returned from updateSymbolicLinkAssociations", rc);
        return kXmlFailed;
    }
    return kXmlDone;
}

namespace {

template <class Backpack>
long storeArchiveOptions(Backpack& backpack, const std::string& xml, void* tran) {
    constexpr const char* tag = "EvSubClient::setDBArchiveContentXml";
    std::string stored;
    if (int rc = backpack.getDBArchiveConfigXML(stored, tran); rc != 0 && rc != kEntityNotFound && rc != 100) {
        EvDebug::Error(tag, "Error [%d] returned from getDBArchiveConfigOptionsXML", rc);
        return EvSubClient::kXmlFailed;
    }
    if (stored == xml) return EvSubClient::kXmlDone;
    if (int rc = backpack.setDBArchiveConfigXML(xml, tran)) {
        EvDebug::Error(tag, "Error [%d] returned from setDBArchiveConfigOptionsXML", rc);
        return EvSubClient::kXmlFailed;
    }
    return EvSubClient::kXmlDone;
}

}  // namespace

long EvSubClient::setDBArchiveContentXml(std::string& xml) {
    constexpr const char* tag = "EvSubClient::setDBArchiveContentXml";
    App::RegisterSubsystem();
    App::DatabaseArchiveOptions document;
    if (document.unserialize(xml)) {
        EvDebug::Error(tag, "Unserialization failed for XmlStr[%zu bytes]", xml.size());
        return kXmlFailed;
    }
    SubclientConf* conf = returnSubclientConfByApptype(m_appType, m_backupSetId);
    if (m_appType == kSqlServer) {
        if (auto* backpack = dynamic_cast<MsSqlBackpack*>(conf)) return storeArchiveOptions(*backpack, xml, tran());
    } else if (auto* backpack = dynamic_cast<OracleBackpack*>(conf)) {
        return storeArchiveOptions(*backpack, xml, tran());
    }
    EvDebug::Error(tag, "No database configuration of application type [%u]", m_appType);
    return kXmlFailed;
}

long EvSubClient::setEDCSubclientProperties(std::string& xml) {
    constexpr const char* tag = "EvSubClient::setEDCSubclientProperties";
    Jov::RegisterSubsystem();
    Jov::EDCSubClient document;
    if (int rc = document.unserialize(xml)) {
        undecoded(tag, rc, xml);
        return kXmlFailed;
    }
    auto* conf = dynamic_cast<EDCSubclient*>(returnSubclientConfByApptype(m_appType, m_backupSetId));
    if (!conf) {
        EvDebug::Error(tag, "Failed lookup for edcConf");
        return kXmlStopped;
    }
    std::string name;
    conf->getSubclientName(name);
    auto record = [&](uint32_t id, const std::string& first, const std::string* second) {
        m_alert.SetComments(id);
        m_alert << first.c_str();
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(id), true);
        container << first.c_str();
        if (second) {
            m_alert << second->c_str();
            container << second->c_str();
        }
        m_audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    };
    namespace GroupFields = KzEntities::ClientGroupEntityFields;
    if (FkMessageBase* group = document.getObjectAccessor(false, 3, 3)) {
        const auto wanted = static_cast<unsigned long>(group->getint64(GroupFields::clientGroupId));
        unsigned long stored = 0;
        conf->getAssociatedClientGroupId(stored, tran());
        if (wanted != stored) {
            std::string oldName, newName;
            KZClientGroup(stored).getName(oldName, tran());
            if (int rc = conf->setAssociatedClientGroupId(wanted, tran())) {
                EvDebug::Error(tag, "Error [%d] returned from setAssociatedClientGroupId", rc);
                return kXmlFailed;
            }
            if (group->isSet(GroupFields::clientGroupName)) newName = group->getstring(GroupFields::clientGroupName);
            record(kClientGroupChanged, oldName, &newName);
        }
    }
    if (FkMessageBase* discovery = document.getObjectAccessor(false, 2, 2)) {
        bool changed = false;
        int criteria = 0;
        conf->getDiscoverCriteria(criteria, tran());
        if (discovery->isSet(4)) {
            const int wanted = static_cast<int>(discovery->getint64(4, 7));
            if (wanted != criteria) {
                conf->setDiscoverCriteria(wanted, tran());
                changed = true;
            }
            criteria = wanted;
        }
        if (criteria == 1) {
            std::string pattern;
            conf->getDiscoverNamePattern(pattern, tran());
            const std::string wanted = discovery->getstring(1, 1);
            if (wanted != pattern) conf->setDiscoverNamePattern(wanted, tran());
        } else if (criteria == 2) {
            std::list<unsigned long> types;
            if (std::vector<int64_t>* listed = discovery->getlistint64(2, 5, 0, 0, false))
                for (int64_t type : *listed) types.push_back(static_cast<unsigned long>(type));
            conf->setAppTypesForDiscover(types, tran());
        }
        if (changed) record(kDiscoveryChanged, name, nullptr);
    }
    return kXmlDone;
}

long EvSubClient::setAWSSharedProperties(SubclientConf* conf, std::string xml) {
    constexpr const char* tag = "setAWSSharedProperties";
    // The document carries the destination's access key: logged by its length.
    EvDebug::DebugLvl(tag, 7, "Trying to unserialize xml [%zu bytes]", xml.size());
    App::RegisterSubsystem();
    App::RDSSubclient document;
    if (int rc = document.unserialize(xml)) {
        EvDebug::Error(tag, "Failed to unserialize xml [%zu bytes]", xml.size());
        return rc;
    }
    EntityProperties service(0, 0, false, tran());
    const int rc = service.setAwsSharedProperties(document, conf);
    std::string response;
    service.dumpResponse(response, nullptr, false, nullptr);
    if (rc) EvDebug::Error(tag, "%s", service.getErrorMessage().c_str());
    return rc;
}
