// External data connector instances of the console's instance property
// request: their creation with a client group named after the connector,
// renames, and the connector settings of an XML document, each change
// commented and audited.

#include "entity/setting/ExternalDataConnector.h"

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceCreation.h"
#include "entity/setting/InstanceSetter.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/db/DBtran.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/password/KZPassword.h"
#include "subclient/EditorItems.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetEDCInstanceProperties";
constexpr const char* kCreateTag = "createExternalDCInstance";
constexpr int kAddOperation = 0x5400011A, kUpdateOperation = 0x54000113;
constexpr int kStoredPasswordForm = 5;
constexpr int kGroupAudit = 0x53000360;
constexpr unsigned long kServerLabel = 0x5300035B, kPathLabel = 0x530003B7;
// Connector types that keep the four path settings (bits of the type numbers 0 to 16).
constexpr unsigned long kPathSettingTypes = 0x1bf46;
// A client group name is tried with at most this many counters.
constexpr int kGroupNameTries = 1000;

const char* const kTypeNames[] = {nullptr,
                                  "NBU",
                                  "NetappSnapEX",
                                  "MSDPM",
                                  "CDRRP",
                                  "VS",
                                  "NetappVS",
                                  "Legato",
                                  "TSM",
                                  "Oracle",
                                  "SAPOracle",
                                  "MSSql",
                                  "Networker",
                                  nullptr,
                                  nullptr,
                                  "Veeam",
                                  "DataProtectionAdvisor"};

bool hasPathSettings(unsigned long type) { return type <= 16 && (kPathSettingTypes >> type & 1) != 0; }
bool singlePerClient(unsigned long type) { return type == 9 || type == 10; }

std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// The connector's default client group; false with the failure's text.
bool createGroup(const std::string& instanceName, unsigned long type, int userId, DBtran* tran, std::string& name,
                 unsigned long& groupId, std::string& errorText) {
    EntitySettingHandlers names;
    std::string typeName;
    if (names.getInstanceTypeStr(type, typeName) != 0) typeName = "EDC";
    const std::string base = instanceName + "_" + typeName;
    KZClientGroup group(2, "");
    group.setDescription("Client group created by default during instance creation.");
    group.setUserId(static_cast<unsigned long>(userId));
    group.setorigHJId(2);
    group.setEDCInstanceType(type, tran);
    group.setEDCInstanceAssociation(tran);
    name = base;
    for (int counter = 1;; ++counter) {
        group.setName(name);
        const int rc = group.create(tran);
        if (rc == 0) break;
        if (rc != KZClientGroup::kDuplicateName || counter > kGroupNameTries) {
            EvDebug::Error(kCreateTag, "Failed to create a new server group. Error [%s]",
                           group.getErrorString().c_str());
            errorText = rc == KZClientGroup::kDuplicateName
                            ? "No free client group name was found for \"" + base + "\"."
                            : "The client group \"" + name + "\" could not be created: " + group.getErrorString();
            return false;
        }
        name = base + "[" + std::to_string(counter) + "]";
    }
    group.getClientGroupId(groupId, tran);
    return true;
}

}  // namespace

long EntitySettingHandlers::getInstanceTypeStr(unsigned long connectorType, std::string& name) {
    const char* known = connectorType < std::size(kTypeNames) ? kTypeNames[connectorType] : nullptr;
    if (!known) {
        EvDebug::Error("EvAppMgr::getInstanceTypeStr", "Unknown instance type[%ld], cannot determine its name",
                       static_cast<long>(connectorType));
        return -1;
    }
    name = known;
    return 0;
}

unsigned long EntitySettingHandlers::checkforSingleEDCInstance(unsigned long clientId, unsigned long agentType,
                                                               unsigned long halvornId, unsigned long connectorType,
                                                               bool& found) {
    found = false;
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(ids, names, halvornId, clientId, agentType, nullptr, 1)) {
        EvDebug::Error("EvAppMgr::checkforSingleEDCInstance", "Error getting instance [%d]", rc);
        return static_cast<unsigned long>(rc);
    }
    int last = 0;
    for (unsigned long id : ids) {
        unsigned long type = 0;
        last = EDCInstance(id).getInstanceType(type);
        if (last == 0 && type == connectorType) {
            found = true;
            break;
        }
    }
    return static_cast<unsigned long>(last);
}

bool createExternalDCInstance(unsigned long halvornId, unsigned long clientId, unsigned long connectorType,
                              unsigned long& instanceId, const char* instanceName, int userId, std::string& errorText,
                              DBtran* tran) {
    EntitySettingHandlers manager;
    bool found = false;
    manager.checkforSingleEDCInstance(clientId, AppType::Endpoint, halvornId, connectorType, found);
    if (singlePerClient(connectorType) && found) {
        EvDebug::Error(kCreateTag, "Duplicate Instance can not exist of type[%ld]; instance already exists;",
                       static_cast<long>(connectorType));
        errorText = localized(Msg::OneConnectorInstancePerClient);
        return false;
    }
    std::string groupName;
    unsigned long groupId = 0;
    if (!createGroup(instanceName, connectorType, userId, tran, groupName, groupId, errorText)) return false;

    ApplicationId identity(halvornId, clientId, AppType::Endpoint, std::string(instanceName), "defaultBackupSet",
                           "default");
    Creation creation(kCreateTag);
    if (!createWithDefaults(creation, identity, halvornId, clientId, instanceName, "defaultBackupSet", instanceId,
                            tran)) {
        errorText = creation.failureText();
        return false;
    }
    EDCInstance connector(instanceId);
    connector.lookup(tran);
    connector.setAssociatedClientGroupId(groupId, tran);
    connector.setInstanceType(connectorType, tran);
    bool done = creation.written(connector.update(tran), "connector instance");
    if (SubclientConf* subclient = done ? identity.getSubclient() : nullptr) {
        subclient->setDefaultSubclient(tran);
        BackupContent content;
        content.addToContent("\\");
        done = creation.written(subclient->simpleAddToFiles(content), "default subclient's content") &&
               creation.written(subclient->update(tran), "default subclient");
    }
    if (!done) {
        errorText = creation.failureText();
        return false;
    }
    // The creation's own record, written with the rows it names.
    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(kAddOperation, userId);
    EvMessageContainer entry;
    entry.SetMessageID(kGroupAudit, true);
    entry << groupName.c_str();
    audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
    return true;
}

bool EntitySettingHandlers::createEDCInstance(unsigned long halvornId, unsigned long clientId,
                                              unsigned long connectorType, unsigned long& instanceId,
                                              const char* instanceName, std::string& errorText, MessageInfo* info) {
    FrameTransaction tran(kCreateTag);
    if (tran.start()) {
        errorText = "The connector instance could not be created: " + tran.errorText();
        return false;
    }
    tran.setHint(5);
    if (createExternalDCInstance(halvornId, clientId, connectorType, instanceId, instanceName,
                                 static_cast<int>(info->userId), errorText, tran) &&
        tran.commit() == 0)
        return true;
    tran.rollback();
    if (errorText.empty()) errorText = localized(Msg::InstanceNotCreated);
    return false;
}

namespace {

class ConnectorRequest {
public:
    ConnectorRequest(EntitySettingHandlers& manager, MessageInfo* info, SetInstancePropertiesHeaderItem& header,
                     const char* instanceName)
        : m_manager(manager), m_header(header), m_request(info, header, kTag), m_dispatcherName(instanceName) {}

    long run() {
        uint32_t operation = 0;
        std::string document, newName;
        RequestItemWalk walk(m_request.info());
        unsigned id = 0, length = 0;
        unsigned long instanceId = m_header.instanceId;
        for (char* value = walk.first(&id, &length); value; value = walk.next(&id, &length)) {
            if (id == itemId(Item::InstanceEntry)) {
                if (instanceId == 0) instanceId = itemNumber(value, length);
                m_name = itemTextAfterNumber(value, length);
                if (m_name.size() > kInstanceNameMax) return m_request.answerFailure("The instance name is too long.");
            } else if (id == itemId(Item::Operation)) {
                operation = itemNumber(value, length);
                if (!startAudit(operation)) return 100;
            } else if (id == itemId(Item::SubclientInstanceName)) {
                newName = itemText(value, length);
                if (newName.size() > kInstanceNameMax) return m_request.answerFailure("The instance name is too long.");
            } else if (id == itemId(Item::XmlText)) {
                document += itemText(value, length);
            } else if (id != itemId(Item::End)) {
                m_request.event().DebugLvl(kTag, 3, "Has received an unprocessed element type [%d-%s]",
                                           static_cast<int>(id), getMessageName(static_cast<int>(id)));
            }
        }
        if (m_name.empty()) m_name = m_dispatcherName;

        Jov::EDCInstanceProperty settings;
        KzXMLContextInfo context;
        context.addParam("MessageInfo", m_request.info());
        context.setPasswordEncType(kStoredPasswordForm);
        if (XMLDecoder().unSerialize(settings, document, &context) != 0) {
            m_request.event().Error(kTag, "Unserialization of Instance properties failed to DB");
            return m_request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
        }
        m_request.event().DebugLvl(kTag, 7, "Instance Properties XML from GUI:[%s]", settings.logXML().c_str());
        if (!settings.isSet(Jov::EDCInstancePropertyFields::edcType)) {
            m_request.event().Error(kTag, "Instance type is not set in XML.");
            return m_request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
        }
        const unsigned long type =
            static_cast<unsigned long>(settings.getint64(Jov::EDCInstancePropertyFields::edcType));

        if (operation == kOperationAdd && instanceId == 0) {
            m_request.event().DebugLvl(kTag, 7, "INSTANCE_ITEM id[%ld], name[%s]", 0L, m_name.c_str());
            std::string error;
            if (!m_manager.createEDCInstance(m_header.halvornId, m_header.clientId, type, instanceId, m_name.c_str(),
                                             error, m_request.info())) {
                m_request.event().Error(kTag, "Create EDC Instance failed");
                return m_request.answerFailure(error);
            }
            if (instanceId == 0) {
                m_request.event().Error(kTag, "CreateInstance Succeeded, but instanceId == 0");
                return m_request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
            }
            m_header.instanceId = static_cast<uint32_t>(instanceId);
        } else if (operation == kOperationUpdate && instanceId != 0 && !newName.empty() &&
                   !rename(instanceId, newName)) {
            return 100;
        }
        apply(instanceId, type, settings);
        return 100;
    }

private:
    bool startAudit(uint32_t operation) {
        if (operation == kOperationAdd) m_request.audit().setGUIAuditOperation(kAddOperation, m_request.userId());
        if (operation == kOperationUpdate) m_request.audit().setGUIAuditOperation(kUpdateOperation, m_request.userId());
        m_request.logOperation(operation);
        m_request.auditEntity(m_dispatcherName.c_str());
        return m_request.operationAllowed(operation);
    }

    bool rename(unsigned long instanceId, const std::string& newName) {
        InstInterfaceDB store;
        std::string stored, description, error;
        long status = 0;
        unsigned long clientId = 0, appTypeId = 0, flags = 0;
        if (store.lookup(instanceId, stored, status, clientId, appTypeId, flags, description, error) != 0) {
            m_request.event().Error(kTag, "Instance Lookup failed: %s, ", error.c_str());
            m_request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
            return false;
        }
        if (stored == newName) return true;
        if (store.update(instanceId, newName, status, true, clientId, appTypeId, error) != 0) {
            m_request.event().Error(kTag, "Instance Update failed: %s", error.c_str());
            m_request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
            return false;
        }
        return true;
    }

    using Getter = int (EDCInstance::*)(std::string&, void*);
    using Setter = int (EDCInstance::*)(const std::string&, void*);

    void path(EDCInstance& connector, const Jov::GenericInstanceProperties& settings, const FkField& field, Getter get,
              Setter set, unsigned long comment, unsigned long label) {
        if (!settings.isSet(field)) return;
        const std::string wanted = settings.getstring(field);
        std::string stored;
        (connector.*get)(stored, nullptr);
        if (stored == wanted) return;
        (connector.*set)(wanted, nullptr);
        m_request.alert().SetComments(comment);
        m_request.alert() << static_cast<unsigned long>(label);
        EvMessageContainer entry;
        entry.SetMessageID(static_cast<int>(comment), true);
        entry << static_cast<unsigned long>(label);
        for (const std::string& text : {m_name, stored, wanted}) {
            m_request.alert() << text;
            entry << text.c_str();
        }
        m_request.audit().addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    }

    void apply(unsigned long instanceId, unsigned long type, Jov::EDCInstanceProperty& document) {
        namespace G = Jov::GenericInstancePropertiesFields;
        EDCInstance connector(instanceId);
        connector.lookup();
        auto* settings = document.getObjectAccessor<Jov::GenericInstanceProperties>(
            false, Jov::EDCInstancePropertyFields::genericProperties);
        if (settings) {
            if (hasPathSettings(type)) {
                path(connector, *settings, G::masterServerName, &EDCInstance::getNBUMasterServerName,
                     &EDCInstance::setNBUMasterServerName, 0x5300035C, kServerLabel);
                path(connector, *settings, G::stagingPath, &EDCInstance::getNBUStagingPath,
                     &EDCInstance::setNBUStagingPath, 0x5300035D, kServerLabel);
                path(connector, *settings, G::dataHomePath, &EDCInstance::getDataHomePath,
                     &EDCInstance::setDataHomePath, 0x530003B8, kPathLabel);
                path(connector, *settings, G::exeLocationPath, &EDCInstance::getEXELocationPath,
                     &EDCInstance::setEXELocationPath, 0x530003B9, kPathLabel);
            }
            if (auto* account = settings->getObjectAccessor<Common::UserPassword>(false, G::userAccount)) {
                const std::string user = account->isSet(Common::UserPasswordFields::userName)
                                             ? account->getstring(Common::UserPasswordFields::userName)
                                             : std::string();
                std::string stored;
                connector.getUserName(stored);
                if (stored != user) {
                    connector.setUserName(user);
                    m_request.recordTexts(0x5300035E, {m_name, stored, user});
                }
                const std::string password = account->isSet(Common::UserPasswordFields::password)
                                                 ? account->getstring(Common::UserPasswordFields::password)
                                                 : std::string();
                if (!password.empty()) {
                    if (KZPassword::isStoredForm(password.c_str())) {
                        connector.setPassword(password);
                        m_request.recordTexts(0x5300035F, {m_name});
                    } else {
                        m_request.event().Error(kTag,
                                                "The account password of instance [%ld] is not in its stored form",
                                                static_cast<long>(instanceId));
                    }
                }
            }
        }
        connector.update();
        m_request.event().DebugLvl(kTag, 7, "Completed. Flushing instance properties to DB");
        m_request.answerSuccess();
        m_request.sendRecords();
    }

    EntitySettingHandlers& m_manager;
    SetInstancePropertiesHeaderItem& m_header;
    InstanceSetterRequest m_request;
    std::string m_dispatcherName;
    std::string m_name;
};

}  // namespace

long EntitySettingHandlers::onMsgSetEDCInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                          char* instanceName) {
    if (!browserSessionOpen(info, kTag)) return 0;
    return ConnectorRequest(*this, info, *header, instanceName).run();
}
