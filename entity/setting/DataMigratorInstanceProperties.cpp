// The file-system data-migrator instances of the console's instance property
// request: each item that changes a stored value is written, commented and
// audited; a request that adds an instance creates it first and is then
// applied to the new instance; directory credentials are bound against their
// server before they are stored.

#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/DirectoryBind.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceSetter.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"
#include "platform/password/KZPassword.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetFSDMInstanceProperties";
constexpr int kInstanceChangeOperation = 0x54000113;
constexpr unsigned long kMinimumRelease = 13;
constexpr unsigned long kAdServerChanged = 0x53000102, kAdUserChanged = 0x53000103, kAdPasswordChanged = 0x53000104;
constexpr size_t kStoredFormSize = 4104;

using Fsdm = InstanceTypeWinFSDataMigrator;
using FsdmAgent = ApplicationTypeWinFSDataMigrator;

// How a text item carries its value.
enum class TextForm { Plain, AfterNumber, EncryptedName };

struct TextRow {
    ItemId item;
    TextForm form;
    int (Fsdm::*get)(std::string&, void*);
    int (Fsdm::*set)(const std::string&, void*);
    unsigned long comment;
    const char* getter;
    // The line of a failed write; null: the write is not checked.
    const char* failedWrite;
};

struct NumberRow {
    ItemId item;
    int (Fsdm::*get)(unsigned long&, void*);
    int (Fsdm::*set)(unsigned long, void*);
    unsigned long comment;
};

struct AgentNumberRow {
    ItemId item;
    int (FsdmAgent::*get)(int&, void*);
    int (FsdmAgent::*set)(int, void*);
    unsigned long comment;
};

struct FlagRow {
    ItemId item;
    int (Fsdm::*is)(bool&, void*);
    int (Fsdm::*set)(bool, void*);
    unsigned long on, off;
};

// A filer password item: its names in the log and its answers.
struct PasswordRow {
    ItemId item;
    int (Fsdm::*get)(std::string&, void*);
    int (Fsdm::*set)(const std::string&, void*);
    unsigned long comment;
    const char* lengthName;  // named in the line of an empty or truncated item
    const char* name;        // named in the other lines
    const char* getter;
    const char* truncatedAnswer;
    const char* emptyAnswer;
    const char* writeTarget;  // what a failed write names
};

const TextRow kTextRows[] = {
    {Item::StubsLocation, TextForm::Plain, &Fsdm::getStubsLocation, &Fsdm::setStubsLocation, 0x530000EC,
     "getStubsLocation", nullptr},
    {Item::FilerName, TextForm::AfterNumber, &Fsdm::getFilerName, &Fsdm::setFilerName, 0x530000EA, "getFilerName",
     nullptr},
    {Item::DataMigratorUserName, TextForm::EncryptedName, &Fsdm::getFSDMUserName, &Fsdm::setFSDMUserName, 0x530000E2,
     "getFSDMUserName", "Unable to set [%d] [%s] = [%s] [%ld] for instance"},
    {Item::SiteAccountServerName, TextForm::Plain, &Fsdm::getFilerName, &Fsdm::setFilerName, 0x53000200, "getFilerName",
     "Error [%ld] returned from setFilerName for instance[%ld]."},
    {Item::FilerUserName, TextForm::EncryptedName, &Fsdm::getFilerUserName, &Fsdm::setFilerUserName, 0x53000201,
     "getFilerUserName", "Unable to set for NTAP FSDM Filer: [%d] [%s] = [%s] for instance[%ld]"},
    {Item::FilerNetBiosName, TextForm::Plain, &Fsdm::getNetBIOSname, &Fsdm::setNetBIOSname, 0x5300036D,
     "getNetBIOSname", "Error [%ld] returned from setNetBIOSname for instance[%ld]."},
    {Item::FilerSnmpCommunityName, TextForm::Plain, &Fsdm::getSNMPcommonName, &Fsdm::setSNMPcommonName, 0x5300036E,
     "getSNMPcommonName", "Error [%ld] returned from setSNMPcommonName for instance[%ld]."},
    {Item::FilerNetUserName, TextForm::EncryptedName, &Fsdm::getFilerNETUserName, &Fsdm::setFilerNETUserName,
     0x53000372, "getFilerNETUserName", "Unable to set for NTAP FSDM Filer: [%d] [%s] = [%s] for instance[%ld]"},
    {Item::CelerraControlStation, TextForm::Plain, &Fsdm::getCelerraCtrlStation, &Fsdm::setCelerraCtrlStation,
     0x530003EC, "getCelerraCtrlStation", "Error [%ld] returned from setCelerraCtrlStation for instance[%ld]."},
    {Item::CelerraUserName, TextForm::EncryptedName, &Fsdm::getCelerraUserName, &Fsdm::setCelerraUserName, 0x530003ED,
     "getCelerraUserName", "Unable to set for Celerra Filer: [%d] [%s] = [%s] for instance[%ld]"},
};

const NumberRow kNumberRows[] = {
    {Item::TimeBetweenRecalls, &Fsdm::getTimeBtwRecalls, &Fsdm::setTimeBtwRecalls, 0x5300012E},
    {Item::TimeToWaitAfterMax, &Fsdm::getTimeToWaitAfterMax, &Fsdm::setTimeToWaitAfterMax, 0x5300012F},
    {Item::MaxSimultaneousStubRecoveries, &Fsdm::getMaxSimultStubRecoveries, &Fsdm::setMaxSimultStubRecoveries,
     0x53000130},
    {Item::FilerUid, &Fsdm::getUID, &Fsdm::setUID, 0x5300036F},
    {Item::FilerGid, &Fsdm::getGID, &Fsdm::setGID, 0x53000370},
};

const AgentNumberRow kAgentNumberRows[] = {
    {Item::ProxyFileExpiration, &FsdmAgent::getProxyFileExpiration, &FsdmAgent::setProxyFileExpiration, 0x530000FF},
    {Item::ProxyFilePruneInterval, &FsdmAgent::getProxyFilePruneInterval, &FsdmAgent::setProxyFilePruneInterval,
     0x53000100},
};

const FlagRow kFlagRows[] = {
    {Item::FsdmUseFPolicy, &Fsdm::isUseFPolicy, &Fsdm::setUseFPolicy, 0x5300012C, 0x5300012D},
    {Item::SecondaryFPolicyServer, &Fsdm::isSecondaryFpolicyServer, &Fsdm::setSecondaryFpolicyServer, 0x530003BD,
     0x530003BE},
    {Item::NfsShareForEmc, &Fsdm::isEnableNFSShareForEMC, &Fsdm::setEnableNFSShareForEMC, 0x530001FE, 0x530001FF},
};

const PasswordRow kPasswordRows[] = {
    {Item::FilerPassword, &Fsdm::getFilerPassword, &Fsdm::setFilerPassword, 0x53000202, "FILER_PASSWORD_ITEM",
     "FILER_PASSWORD_ITEM", "getFilerPassword", "Empty or truncated Password Item Received",
     "Decrypted Password String is NULL", "NTAP FSDM Filer"},
    {Item::FilerNetPassword, &Fsdm::getFilerNETPassword, &Fsdm::setFilerNETPassword, 0x53000371,
     "FILER_NET PASSWORD_ITEM", "FILER_NET_PASSWORD_ITEM", "getFilerNETPassword",
     "Empty or truncated NET Password Item Received", "Decrypted NET Password String is NULL", "NTAP FSDM Filer"},
    {Item::CelerraPassword, &Fsdm::getCelerraPassword, &Fsdm::setCelerraPassword, 0x530003EE, "CELERRA_PASSWORD_ITEM",
     "CELERRA_PASSWORD_ITEM", "getCelerraPassword", "Empty or truncated CELERRA_PASSWORD_ITEM Password Item Received",
     "Decrypted CELERRA_PASSWORD_ITEM Password String is NULL", "Celerra Control station"},
};

template <class Row, size_t N>
const Row* rowOf(const Row (&rows)[N], uint32_t id) {
    for (const Row& row : rows)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

// A clear password that wipes itself.
struct ClearText {
    std::string text;
    ~ClearText() { OPENSSL_cleanse(text.data(), text.size()); }
};

// The directory credentials the request carries.
struct DirectoryValues {
    std::string server, user;
    ClearText password;
    std::string storedForm;
    bool serverReceived = false, userReceived = false, passwordReceived = false;
    bool any() const { return serverReceived || userReceived || passwordReceived; }
};

// Where a run goes after an item.
enum class Step { Go, End };

class DataMigratorRun {
public:
    DataMigratorRun(EntitySettingHandlers& manager, MessageInfo* info, SetInstancePropertiesHeaderItem& header,
                    const char* instanceName)
        : m_manager(manager),
          m_header(header),
          m_instanceName(instanceName),
          m_request(info, header, kTag),
          m_instance(header.instanceId),
          m_agent(header.clientId, header.appTypeId),
          m_instanceId(header.instanceId) {
        m_request.audit().setGUIAuditOperation(kInstanceChangeOperation, static_cast<int>(m_request.userId()));
        m_request.auditEntity(instanceName);
        m_instance.lookup();
    }

    long run() {
        RequestItemWalk walk(m_request.info());
        unsigned id = 0, length = 0;
        for (char* value = walk.first(&id, &length); value; value = walk.next(&id, &length)) {
            m_lastItem = id;
            if (apply(id, value, length) == Step::End) return m_result;
        }
        if (m_directory.any() && directoryStep() == Step::End) return m_result;
        // The instance's changes are staged until here: one that cannot be
        // stored fails the request, unrecorded, and the dispatcher answers.
        // A run without an instance has nothing to store.
        if (int rc = m_header.instanceId ? m_instance.update() : 0) {
            event().Error(kTag, "Error [%d] returned from update for instance[%ld].", rc, this->id());
            return 0;
        }
        m_request.event().DebugLvl(kTag, 7, "Completed. Flushing instance properties to DB");
        m_request.answerSuccess();
        m_request.sendRecords();
        return 100;
    }

private:
    EvEvent& event() { return m_request.event(); }
    long id() const { return static_cast<long>(m_instanceId); }

    Step end(long result) {
        m_result = result;
        return Step::End;
    }
    Step endAnswered(const std::string& text) { return end(m_request.answerFailure(text)); }
    Step endDirectoryRefused() {
        EvEvent texts;
        texts.setLocaleId(static_cast<long long>(m_request.info()->requestValue()));
        texts << m_directory.server.c_str();
        return endAnswered(texts.evPrintf(Msg::DirectoryServerRefused));
    }

    Step apply(uint32_t id, const char* value, unsigned length) {
        if (id == itemId(Item::InstanceEntry)) return instanceItem(value, length);
        if (id == itemId(Item::Operation)) return operationItem(itemNumber(value, length));
        if (id == itemId(Item::FsdmInstanceType)) return instanceType(itemNumber(value, length));
        if (id == itemId(Item::FsdmUserPassword)) return fsdmPassword(value, length);
        if (id == itemId(Item::AdServerName)) {
            m_directory.server = itemText(value, length);
            m_directory.serverReceived = true;
            return Step::Go;
        }
        if (id == itemId(Item::AdUserName)) {
            if (decryptName(value, length, m_directory.user)) m_directory.userReceived = true;
            return Step::Go;
        }
        if (id == itemId(Item::AdUserPassword)) {
            if (decryptPassword(value, length, m_directory.password.text, m_directory.storedForm))
                m_directory.passwordReceived = true;
            else
                event().Error(kTag, "failed to decrypt password for instance [%ld]", this->id());
            return Step::Go;
        }
        if (const TextRow* row = rowOf(kTextRows, id)) return text(*row, value, length);
        if (const NumberRow* row = rowOf(kNumberRows, id)) return number(*row, itemNumber(value, length));
        if (const AgentNumberRow* row = rowOf(kAgentNumberRows, id))
            return agentNumber(*row, itemNumber(value, length));
        if (const FlagRow* row = rowOf(kFlagRows, id)) return flag(*row, itemNumber(value, length) != 0);
        if (const PasswordRow* row = rowOf(kPasswordRows, id)) return filerPassword(*row, value, length);
        if (id != itemId(Item::End) && id != PropertyChange::InstanceProperties)
            event().DebugLvl(kTag, 3, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                             getMessageName(static_cast<int>(id)));
        return Step::Go;
    }

    Step instanceItem(const char* value, unsigned length) {
        if (m_instanceId == 0) m_instanceId = itemNumber(value, length);
        if (m_operation != kOperationAdd || m_instanceId != 0) return Step::Go;
        const std::string name = itemTextAfterNumber(value, length);
        unsigned long created = 0;
        std::string error;
        if (!m_manager.createFSDMInstance(m_header.halvornId, m_header.clientId, m_creationType, created, name.c_str(),
                                          error))
            return endAnswered(error);
        if (created == 0) {
            event().Error(kTag, "Something wrong. CreateInstance Succeeded, but instanceId == 0");
            return endAnswered(event().evPrintf(Msg::GUIMSG_SC_OPERATIONFAIL));
        }
        m_header.instanceId = static_cast<uint32_t>(created);
        return end(
            m_manager.onMsgSetFSDMInstanceProperties(m_request.info(), &m_header, const_cast<char*>(m_instanceName)));
    }

    Step operationItem(uint32_t operation) {
        m_operation = operation;
        if (!m_request.operationAllowed(operation)) return end(100);
        m_request.logOperation(operation);
        return Step::Go;
    }

    Step instanceType(uint32_t type) {
        m_creationType = type;
        if (m_header.instanceId == 0) return Step::Go;
        unsigned long stored = 0;
        m_instance.getInstanceType(stored);
        if (stored == type) return Step::Go;
        if (stored != 0) {
            event().DebugLvl(
                kTag, 3, "Unexpected change in instance type for instance[%ld] from [%ld] to [%ld]. Ignoring Change.",
                id(), static_cast<long>(stored), static_cast<long>(type));
            return Step::Go;
        }
        m_instance.setInstanceType(type);
        return Step::Go;
    }

    bool decryptName(const char* value, unsigned length, std::string& name) {
        EvExternal external(0);
        return external.decryptAndPrepForStorage(m_request.info(), value, length, EvExternal::kText, name) == 1;
    }

    bool decryptPassword(const char* value, unsigned length, std::string& clear, std::string& storedForm) {
        EvExternal external(0);
        std::vector<char> stored(kStoredFormSize, '\0');
        unsigned long capacity = stored.size();
        if (external.decryptAndPrepForStorage(m_request.info(), value, length, EvExternal::kPassword, clear, nullptr,
                                              &capacity, stored.data()) != 1)
            return false;
        storedForm.assign(stored.data(), strnlen(stored.data(), std::min<size_t>(capacity, stored.size())));
        return true;
    }

    Step text(const TextRow& row, const char* value, unsigned length) {
        std::string wanted;
        if (row.form == TextForm::EncryptedName) {
            if (!decryptName(value, length, wanted)) {
                if (row.item == Item::DataMigratorUserName)
                    event().Error(kTag, "failed to decrypt user name");
                else
                    event().Error(kTag, "failed to decrypt user name for instance[%ld]", id());
                return Step::Go;
            }
        } else {
            wanted = row.form == TextForm::AfterNumber ? itemTextAfterNumber(value, length) : itemText(value, length);
        }
        std::string stored;
        if (int rc = (m_instance.*row.get)(stored, nullptr)) {
            if (row.item == Item::DataMigratorUserName) {
                event().Error(kTag, "Error returned from getFSDMUserName.");
            } else {
                event().Error(kTag, "Error [%d] returned from %s for instance[%ld].", rc, row.getter, id());
                return Step::Go;
            }
        }
        if (stored == wanted) return Step::Go;
        if (int rc = (m_instance.*row.set)(wanted, nullptr); rc && row.failedWrite) {
            const uint32_t item = itemId(row.item);
            if (row.form == TextForm::EncryptedName)
                event().Error(kTag, row.failedWrite, static_cast<int>(item), getMessageName(static_cast<int>(item)),
                              wanted.c_str(), id());
            else
                event().Error(kTag, row.failedWrite, static_cast<long>(rc), id());
            return Step::Go;
        }
        m_request.recordTexts(row.comment, {stored, wanted});
        return Step::Go;
    }

    Step number(const NumberRow& row, unsigned long wanted) {
        unsigned long stored = 0;
        (m_instance.*row.get)(stored, nullptr);
        if (stored == wanted) return Step::Go;
        (m_instance.*row.set)(wanted, nullptr);
        m_request.recordNumbers(row.comment, stored, wanted);
        return Step::Go;
    }

    Step agentNumber(const AgentNumberRow& row, unsigned long wanted) {
        int stored = 0;
        (m_agent.*row.get)(stored, nullptr);
        if (static_cast<unsigned long>(stored) == wanted) return Step::Go;
        if (int rc = (m_agent.*row.set)(static_cast<int>(wanted), nullptr)) {
            const uint32_t item = itemId(row.item);
            event().Error(kTag, "Unable to set [%d] [%s], error [%d] for instance[%ld]", static_cast<int>(item),
                          getMessageName(static_cast<int>(item)), rc, id());
            return end(0);
        }
        m_request.recordNumbers(row.comment, static_cast<unsigned long>(stored), wanted);
        return Step::Go;
    }

    Step flag(const FlagRow& row, bool wanted) {
        bool stored = false;
        (m_instance.*row.is)(stored, nullptr);
        if (stored == wanted) return Step::Go;
        (m_instance.*row.set)(wanted, nullptr);
        m_request.recordBare(wanted ? row.on : row.off);
        return Step::Go;
    }

    // The data migrator's own account password; its clear text also stands
    // for the directory password of the request.
    Step fsdmPassword(const char* value, unsigned length) {
        ClearText clear;
        std::string storedForm;
        if (!decryptPassword(value, length, clear.text, storedForm)) {
            event().Error(kTag, "failed to decrypt password for instance [%ld]", id());
            return Step::Go;
        }
        m_directory.password.text = clear.text;
        std::string stored;
        if (int rc = m_instance.getADUserPassword(stored)) {
            event().Error(kTag, "Error [%ld] returned from getUserPassword for instance[%ld].", static_cast<long>(rc),
                          id());
            return Step::Go;
        }
        if (clear.text.empty()) return Step::Go;  // an empty password keeps the stored one
        bool same = false;
        EvExternal external(0);
        if (!external.compareToOldPassword(stored, clear.text, same)) {
            event().Error(kTag, "Unable to compare passwords.");
            return Step::Go;
        }
        if (same) return Step::Go;
        m_instance.setFSDMUserPassword(storedForm);
        m_request.recordBare(0x530000E3);
        return Step::Go;
    }

    Step filerPassword(const PasswordRow& row, const char* value, unsigned length) {
        if (length <= 1) {
            event().Error(kTag, "%s of length [%d] Rec'd. Aborting Method.", row.lengthName, static_cast<int>(length));
            return endAnswered(row.truncatedAnswer);
        }
        ClearText clear;
        std::string storedForm;
        if (!decryptPassword(value, length, clear.text, storedForm)) {
            event().Error(kTag, "%s: failed to decrypt password for instance[%ld]", row.name, id());
            return Step::Go;
        }
        if (clear.text.empty()) {
            event().Error(kTag, "%s: Decrypted String is empty", row.name);
            return endAnswered(row.emptyAnswer);
        }
        std::string stored;
        if ((m_instance.*row.get)(stored, nullptr) != 0) {
            event().Error(kTag, "%s: Unable to %s for instance[%ld]", row.name, row.getter, id());
            return Step::Go;
        }
        bool same = false;
        EvExternal external(0);
        if (!external.compareToOldPassword(stored, clear.text, same)) {
            event().Error(kTag, "%s: Unable to compare passwords for instance[%ld].", row.name, id());
            return Step::Go;
        }
        if (same) return Step::Go;
        const uint32_t item = itemId(row.item);
        if ((m_instance.*row.set)(storedForm, nullptr) != 0) {
            event().Error(kTag, "%s: Unable to set for %s: [%d] [%s] instance[%ld]", row.name, row.writeTarget,
                          static_cast<int>(item), getMessageName(static_cast<int>(item)), id());
            return Step::Go;
        }
        m_request.recordBare(row.comment);
        return Step::Go;
    }

    // The directory credentials: bound against their server, then stored
    // where they differ. Only the values the request carries change.
    Step directoryStep() {
        DirectoryValues& d = m_directory;
        const bool bind = !(d.user.empty() && d.server.empty() && !d.password.text.empty());
        if (bind) {
            if (d.user.empty() || d.server.empty()) {
                event().Error(kTag,
                              "%s(): AD Authentication. Not all reqd parameters present DomainController[%ld], "
                              "UserName[%ld], Password[%ld] for instance[%ld]",
                              kTag, static_cast<long>(d.server.size()), static_cast<long>(d.user.size()),
                              static_cast<long>(d.password.text.size()), id());
                return endDirectoryRefused();
            }
            if (!d.passwordReceived && !storedDirectoryPassword(d.password.text)) return end(0);
            if (d.password.text.empty()) {
                event().Error(kTag,
                              "%s(): AD Authentication: Password After decryption has zero length. Password came "
                              "from %s for instance[%ld]",
                              kTag, d.passwordReceived ? "GUI" : "Database", id());
                return endDirectoryRefused();
            }
            if (bindUsertoAD(d.server.c_str(), d.user.c_str(), d.password.text.c_str()) != 1) {
                event().Error(kTag, "Error binding to AD Server [%s] with supplied Username and PW.", d.server.c_str());
                return endDirectoryRefused();
            }
        }
        if (d.serverReceived) {
            std::string stored;
            if (int rc = m_instance.getADServerName(stored)) {
                event().Error(kTag, "Error [%ld] returned from getADServerName for instance[%ld].",
                              static_cast<long>(rc), id());
                return end(0);
            }
            if (stored != d.server) {
                m_instance.setADServerName(d.server);
                m_request.recordTexts(kAdServerChanged, {stored, d.server});
            }
        }
        if (d.userReceived) {
            std::string stored;
            if (int rc = m_instance.getADUserName(stored))
                event().Error(kTag, "Error [%ld] returned from getADUserName for instance[%ld].", static_cast<long>(rc),
                              id());
            if (stored != d.user) {
                if (m_instance.setADUserName(d.user) != 0)
                    event().Error(kTag, "Unable to set [%d] [%s] = [%s] for instance[%ld]",
                                  static_cast<int>(m_lastItem), getMessageName(static_cast<int>(m_lastItem)),
                                  d.user.c_str(), id());
                else
                    m_request.recordTexts(kAdUserChanged, {stored, d.user});
            }
        }
        if (d.passwordReceived) {
            std::string stored;
            if (int rc = m_instance.getADUserPassword(stored)) {
                event().Error(kTag, "Error [%ld] returned from getUserPassword for instance[%ld].",
                              static_cast<long>(rc), id());
                return end(0);
            }
            bool same = false;
            EvExternal external(0);
            if (!external.compareToOldPassword(stored, d.password.text, same)) {
                event().Error(kTag, "Unable to compare passwords.");
                return end(0);
            }
            if (!same) {
                m_instance.setADUserPassword(d.storedForm);
                m_request.recordBare(kAdPasswordChanged);
            }
        }
        return Step::Go;
    }

    // The stored directory password in clear; false after the log line.
    bool storedDirectoryPassword(std::string& clear) {
        std::string stored;
        if (int rc = m_instance.getADUserPassword(stored)) {
            event().Error(kTag, "Error [%ld] returned from getUserPassword for instance[%ld].", static_cast<long>(rc),
                          id());
            return false;
        }
        clear.clear();
        if (stored.empty()) return true;
        KZPassword passwords;
        unsigned long size = 0;
        passwords.decrypt(stored.c_str(), nullptr, &size);
        std::vector<char> buffer(size + 1, '\0');
        size = buffer.size();
        if (passwords.decrypt(stored.c_str(), buffer.data(), &size) == 0) {
            event().Error(kTag, "Error [%ld] returned from getUserPassword for instance[%ld].", -1L, id());
            return false;
        }
        clear.assign(buffer.data());
        OPENSSL_cleanse(buffer.data(), buffer.size());
        return true;
    }

    EntitySettingHandlers& m_manager;
    SetInstancePropertiesHeaderItem& m_header;
    const char* m_instanceName;
    InstanceSetterRequest m_request;
    Fsdm m_instance;
    FsdmAgent m_agent;
    unsigned long m_instanceId;
    uint32_t m_operation = 0;
    unsigned long m_creationType = 0;
    uint32_t m_lastItem = 0;
    DirectoryValues m_directory;
    long m_result = 100;
};

}  // namespace

long EntitySettingHandlers::onMsgSetFSDMInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                           char* instanceName) {
    if (!browserSessionOpen(info, kTag)) return 0;
    if (!isClientAtOrAboveRelease(header->clientId, kMinimumRelease, nullptr)) {
        InstanceSetterRequest request(info, *header, kTag);
        return request.answerFailure("The client [" + std::to_string(header->clientId) +
                                     "] is below the release that data-migrator instances need.");
    }
    return DataMigratorRun(*this, info, *header, instanceName).run();
}
