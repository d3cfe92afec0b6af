#include "agents/OracleInstanceItems.h"

#include "agents/InstanceSetterFrame.h"
#include "agents/SnapshotInstanceItems.h"
#include "catalogue/Item.h"
#include "platform/db/DBtran.h"
#include "platform/entity/ApplicationId.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace dbinstance {

namespace {

constexpr int kFailOverKind = 1;

// A stored value that is not there yet reads as its default.
bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

// The texts of the instance: plain, sealed names (decrypted as texts) and
// passwords kept in their stored form.
enum class TextForm { Plain, Sealed, Password };

struct TextSetting {
    Item item;
    TextForm form;
    int (OracleInstance::*read)(std::string&, void*);
    int (OracleInstance::*write)(const std::string&, void*);
    unsigned long record;
    bool wantsVersion;
    const char* readFailure;  // null: logged as a failed read of the item
};

const TextSetting kTextSettings[] = {
    {Item::OracleHome, TextForm::Plain, &OracleInstance::getOracleHome, &OracleInstance::setOracleHome, 0x53000215,
     true, "Errorcode [%d] returned from getOracleHome."},
    {Item::TnsAdmin, TextForm::Plain, &OracleInstance::getTNSAdmin, &OracleInstance::setTNSAdmin, 0x5300021F, false,
     nullptr},
    {Item::StartupPfile, TextForm::Plain, &OracleInstance::getStartupPfile, &OracleInstance::setStartupPfile,
     0x53000220, false, nullptr},
    {Item::ArchiveDest1, TextForm::Plain, &OracleInstance::getArchiveDest1, &OracleInstance::setArchiveDest1,
     0x53000230, false, nullptr},
    {Item::ArchiveDest2, TextForm::Plain, &OracleInstance::getArchiveDest2, &OracleInstance::setArchiveDest2,
     0x53000231, false, nullptr},
    {Item::ArchiveDest3, TextForm::Plain, &OracleInstance::getArchiveDest3, &OracleInstance::setArchiveDest3,
     0x53000232, false, nullptr},
    {Item::ArchiveDest4, TextForm::Plain, &OracleInstance::getArchiveDest4, &OracleInstance::setArchiveDest4,
     0x53000233, false, nullptr},
    {Item::ArchiveDest5, TextForm::Plain, &OracleInstance::getArchiveDest5, &OracleInstance::setArchiveDest5,
     0x53000234, false, nullptr},
    {Item::SqlConnectCredential, TextForm::Sealed, &OracleInstance::getSqlConnect, &OracleInstance::setSqlConnect,
     0x5300021C, false, nullptr},
    {Item::OracleSqlConnectPassword, TextForm::Password, &OracleInstance::getSqlConnectPassword,
     &OracleInstance::setSqlConnectPassword, 0x5300021D, false, nullptr},
    {Item::SqlConnectMachine, TextForm::Plain, &OracleInstance::getSqlConnectMachine,
     &OracleInstance::setSqlConnectMachine, 0x5300021E, false, nullptr},
    {Item::CatalogConnectCredential, TextForm::Sealed, &OracleInstance::getCatalogConnect,
     &OracleInstance::setCatalogConnect, 0x53000219, false, nullptr},
    {Item::CatalogConnectPassword, TextForm::Password, &OracleInstance::getCatalogConnectPassword,
     &OracleInstance::setCatalogConnectPassword, 0x53000202, false, nullptr},
    {Item::CatalogConnectMachine, TextForm::Plain, &OracleInstance::getCatalogConnectMachine,
     &OracleInstance::setCatalogConnectMachine, 0x5300021B, false, nullptr},
    {Item::OracleDbRole, TextForm::Plain, &OracleInstance::getOracleDBRole, &OracleInstance::setOracleDBRole,
     0x53000226, false, nullptr},
    {Item::SbtLibraryName, TextForm::Plain, &OracleInstance::getOmbrelSbtLibName, &OracleInstance::setOmbrelSbtLibName,
     0x53000214, false, nullptr},
    {Item::AgentUserPassword, TextForm::Password, &OracleInstance::getDomainUserPassword,
     &OracleInstance::setDomainUserPassword, 0x53000202, false, nullptr},
};

// The numbers and flags of the instance and of its virtual base, read and
// written as 64-bit values through the accessors of the row's class.
template <class>
struct Accessor;
template <class C, class T>
struct Accessor<int (C::*)(T&, void*)> {
    using Owner = C;
    using Value = T;
};

template <auto Read>
int readNumber(OracleInstance& instance, uint64_t& out, void* tran) {
    using A = Accessor<decltype(Read)>;
    typename A::Value value{};
    const int rc = (static_cast<typename A::Owner&>(instance).*Read)(value, tran);
    out = static_cast<uint64_t>(value);
    return rc;
}

// A setter that writes at once, or (`staged`) one that the update writes.
template <class T, class C, int (C::*Write)(T, void*), bool staged>
int writeNumber(OracleInstance& instance, uint64_t value, void* tran) {
    C& owner = instance;
    const int rc = (owner.*Write)(static_cast<T>(value), tran);
    return rc != 0 || !staged ? rc : instance.update(tran);
}

// How a number item is read from its value and recorded.
enum class NumberForm { Signed, Unsigned, Flag };
enum class NumberRecord { OldNew, OnOff };

struct NumberSetting {
    Item item;
    NumberForm form;
    int (*read)(OracleInstance&, uint64_t&, void*);
    int (*write)(OracleInstance&, uint64_t, void*);
    NumberRecord kind;
    unsigned long record;     // OldNew; OnOff: when set
    unsigned long offRecord;  // OnOff: when cleared
    const char* setterName;
};

const NumberSetting kNumberSettings[] = {
    {Item::ProxyCopy, NumberForm::Signed, readNumber<&OracleInstance::getProxyCopy>,
     writeNumber<int, OracleInstance, &OracleInstance::setProxyCopy, false>, NumberRecord::OldNew, 0x53000221, 0,
     "setProxyCopy"},
    {Item::DeleteExpired, NumberForm::Flag, readNumber<&OracleInstance::getDeleteExpired>,
     writeNumber<bool, OracleInstance, &OracleInstance::setDeleteExpired, false>, NumberRecord::OnOff, 0x53000222,
     0x53000223, "setDeleteExpired"},
    {Item::BlockSize, NumberForm::Unsigned, readNumber<&OracleInstance::getBlockSize>,
     writeNumber<unsigned long, OracleInstance, &OracleInstance::setBlockSize, false>, NumberRecord::OldNew, 0x53000227,
     0, "setBlockSize"},
    {Item::AutobackupControlFile, NumberForm::Unsigned, readNumber<&OracleInstance::getAutobackupCtrlFile>,
     writeNumber<unsigned long, OracleInstance, &OracleInstance::setAutobackupCtrlFile, false>, NumberRecord::OnOff,
     0x53000224, 0x53000225, "setAutobackupCtrlFile"},
};

uint32_t numberOf(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

uint64_t widened(NumberForm form, uint32_t number) {
    switch (form) {
    case NumberForm::Signed: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(number)));
    case NumberForm::Flag: return number != 0 ? 1 : 0;
    case NumberForm::Unsigned: break;
    }
    return number;
}

// Moves the fail-over setting of `sc` to `next`: true when it changed.
bool moveFailOver(InstanceSetterCall& call, SubclientConf& sc, bool next) {
    unsigned long subclientId = 0;
    sc.getSubclientId(subclientId);
    bool stored = false;
    if (readFailed(sc.isFailOverToSPdataPaths(kFailOverKind, stored, call.tran())))
        call.event().Error(call.tag(), "Unable to setFailOverToSPdataPaths for subclient [%lu]", subclientId);
    if (stored == next) return false;
    int rc = sc.setFailOverToSPdataPaths(kFailOverKind, next, call.tran());
    if (rc == 0) rc = sc.update(call.tran());
    if (rc) {
        call.event().Error(call.tag(), "Unable to setFailOverToSPdataPaths for subclient [%lu]", subclientId);
        return false;
    }
    return true;
}

}  // namespace

const SnapBackupTexts kOracleSnapBackupTexts{
    "Unable to set snap backup Commandline subclient, failed with errorcode [%d]",
    "Unable to set snap backup for LogCommandline subclient, failed with errorcode [%d]",
    "Failed to remove full backup reference time for ApplicationId, errorcode [%d]",
    "Failed to remove incr backup reference time for ApplicationId, errorcode [%d]"};

OracleInstanceItems::OracleInstanceItems(InstanceSetterCall& call, OracleInstance& instance, OracleItemFlags& flags)
    : m_call(call),
      m_instance(instance),
      m_flags(flags),
      m_shared(call, kOracleDepartures),
      m_snapshot(call, instance, kOracleSnapBackupTexts) {}

bool OracleInstanceItems::handles(unsigned id) {
    if (SharedWalkItems::handles(id)) return true;
    for (const TextSetting& row : kTextSettings)
        if (itemId(row.item) == id) return true;
    for (const NumberSetting& row : kNumberSettings)
        if (itemId(row.item) == id) return true;
    if (SnapshotInstanceItems::handles(id)) return true;
    for (Item item : {Item::OracleUserCredential, Item::OracleStatusPreview, Item::OnDemandInstance,
                      Item::OracleOptionFlags, Item::LogBackupStreams})
        if (itemId(item) == id) return true;
    return false;
}

// Every change is recorded, so an item that added a record changed the instance.
bool OracleInstanceItems::apply(unsigned id, const char* value, unsigned length) {
    const long recordsBefore = m_call.alert().getEventMsgCount();
    const bool goOn = SharedWalkItems::handles(id)         ? m_shared.apply(id, value, length)
                      : SnapshotInstanceItems::handles(id) ? m_snapshot.apply(id, value, length)
                                                           : applyOwn(id, value, length);
    if (m_call.alert().getEventMsgCount() != recordsBefore || m_snapshot.changedWithoutRecord()) m_flags.changed = true;
    return goOn;
}

bool OracleInstanceItems::applyOwn(unsigned id, const char* value, unsigned length) {
    EvEvent& event = m_call.event();
    DBtran* tran = m_call.tran();
    const uint32_t number = numberOf(value, length);
    for (const TextSetting& row : kTextSettings) {
        if (itemId(row.item) != id) continue;
        std::string stored;
        if (int rc = (m_instance.*row.read)(stored, tran); readFailed(rc)) {
            if (row.readFailure) event.Error(m_call.tag(), row.readFailure, rc);
            return true;
        }
        if (row.form == TextForm::Password) {
            std::string next, clear;
            if (!m_call.decryptPassword(value, length, next, clear)) {
                event.Error(m_call.tag(), "failed to decrypt er password");
                return true;
            }
            bool same = true;
            const bool compared = EvExternal(0).compareToOldPassword(stored, clear, same);
            OPENSSL_cleanse(clear.data(), clear.size());
            if (!compared || same) return true;
            if (int rc = (m_instance.*row.write)(next, tran)) {
                event.Error(m_call.tag(), "Errorcode [%d] storing item [%u].", rc, id);
                return true;
            }
            m_call.recordPassword(row.record);
            return true;
        }
        std::string next;
        if (row.form == TextForm::Plain) {
            next.assign(value, strnlen(value, length));
        } else if (!m_call.decryptUserName(value, length, next)) {
            event.Error(m_call.tag(), "failed to decrypt user name");
            return true;
        }
        if (next == stored) return true;
        if (row.wantsVersion) m_flags.versionWanted = true;
        if (int rc = (m_instance.*row.write)(next, tran)) {
            event.Error(m_call.tag(), "Errorcode [%d] storing item [%u].", rc, id);
            return true;
        }
        m_call.record(row.record, {stored, next});
        return true;
    }
    for (const NumberSetting& row : kNumberSettings) {
        if (itemId(row.item) != id) continue;
        const uint64_t next = widened(row.form, number);
        uint64_t stored = 0;
        if (int rc = row.read(m_instance, stored, tran); readFailed(rc)) {
            event.Error(m_call.tag(), "Errorcode [%d] reading item [%u].", rc, id);
            return true;
        }
        if (stored == next) return true;
        // Recorded only once stored: a failed set leaves no record behind.
        if (int rc = row.write(m_instance, next, tran)) {
            event.Error(m_call.tag(), "Errorcode [%d] returned from %s", rc, row.setterName);
            return true;
        }
        switch (row.kind) {
        case NumberRecord::OldNew:
            if (row.form == NumberForm::Signed)
                m_call.record(row.record, {std::to_string(static_cast<int64_t>(stored)),
                                           std::to_string(static_cast<int64_t>(next))});
            else
                m_call.record(row.record, {static_cast<unsigned long>(stored), static_cast<unsigned long>(next)});
            break;
        case NumberRecord::OnOff: m_call.record(next ? row.record : row.offRecord, {0UL}); break;
        }
        return true;
    }
    if (id == itemId(Item::OracleUserCredential)) {
        oracleUser(value, length);
    } else if (id == itemId(Item::OracleStatusPreview)) {
        m_flags.previewWanted = number != 0;
    } else if (id == itemId(Item::OnDemandInstance)) {
        m_flags.onDemand = number != 0;
        m_flags.onDemand ? m_instance.setOnDemand(tran) : m_instance.clearOnDemand(tran);
    } else if (id == itemId(Item::OracleOptionFlags)) {
        return optionBits(number);
    } else if (id == itemId(Item::LogBackupStreams)) {
        return applyLogBackupStreams(m_call, number);
    }
    return true;
}

// Item 10012: "domain\user", "domain/user" or a user alone; always stored,
// a change noted without a record.
void OracleInstanceItems::oracleUser(const char* value, unsigned length) {
    std::string name;
    if (!m_call.decryptUserName(value, length, name)) {
        m_call.event().Error(m_call.tag(), "failed to decrypt user name");
        return;
    }
    size_t split = name.find('\\');
    if (split == std::string::npos) split = name.find('/');
    const std::string domain = split == std::string::npos ? "" : name.substr(0, split);
    const std::string user = split == std::string::npos ? name : name.substr(split + 1);
    std::string storedDomain, storedUser;
    m_instance.getDomainName(storedDomain, m_call.tran());
    m_instance.getOracleUser(storedUser, m_call.tran());
    m_instance.setDomainName(domain, m_call.tran());
    m_instance.setOracleUser(user, m_call.tran());
    if (domain != storedDomain || user != storedUser) m_flags.changed = true;
}

// Item 10046: bits 0, 3, 5 of the instance, bit 2 of its subclients, bit 1
// of its command-line subclient; the other bits are not read.
bool OracleInstanceItems::optionBits(uint32_t bits) {
    struct Flag {
        uint32_t mask;
        int (OracleInstance::*read)(bool&, void*);
        int (OracleInstance::*write)(bool, void*);
        const char* failure;
        unsigned long on, off;
    };
    static const Flag flags[] = {
        {0x1, &OracleInstance::isUseCatalogConnect, &OracleInstance::setUseCatalogConnect,
         "Errorcode [%d] returned from setUseCatalogConnect", 0x53000217, 0x53000218},
        {0x8, &OracleInstance::getDisableRMANCrossCheck, &OracleInstance::setDisableRMANCrossCheck,
         "Errorcode [%d] returned from setUseCatalogConnect", 0x53000237, 0x53000238},
        {0x20, &OracleInstance::getWalletAuthentication, &OracleInstance::setWalletAuthentication,
         "Errorcode [%d] returned from setWalletAuthentication", 0x530005BA, 0x530005BB},
    };
    DBtran* tran = m_call.tran();
    for (const Flag& flag : flags) {
        const bool next = (bits & flag.mask) != 0;
        bool stored = false;
        if (readFailed((m_instance.*flag.read)(stored, tran)) || stored == next) continue;
        if (int rc = (m_instance.*flag.write)(next, tran)) {
            m_call.event().Error(m_call.tag(), flag.failure, rc);
            continue;
        }
        m_call.record(next ? flag.on : flag.off, {0UL});
    }
    if (!subclientsFailOver((bits & 0x4) != 0)) return false;
    commandLineFailOver((bits & 0x2) != 0);
    return true;
}

// Bit 2 on every subclient of the instance but the command-line ones.
bool OracleInstanceItems::subclientsFailOver(bool next) {
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    DBtran* tran = m_call.tran();
    std::list<std::string> applications;
    if (int rc = ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId,
                                                        h.instanceId, 0, tran, false)) {
        m_call.event().Error(m_call.tag(), "Error getting applications: [%d].", rc);
        return false;
    }
    bool anyChanged = false;
    for (const std::string& text : applications) {
        ApplicationId app(text, tran);
        SubclientConf* sc = app.getApplicationId(tran) == 0 ? app.getSubclient() : nullptr;
        if (!sc || sc->lookup(tran) != 0) {
            m_call.event().Error(m_call.tag(), "Failed to get ApplicationId.");
            return false;
        }
        bool commandLine = false;
        sc->isCommandLineSubclient(commandLine, tran);
        if (commandLine) continue;
        if (moveFailOver(m_call, *sc, next)) anyChanged = true;
    }
    if (anyChanged) m_call.record(next ? 0x5300020E : 0x5300020F, {0UL});
    return true;
}

// Bit 1 on the command-line subclient; an instance without one passes it over.
void OracleInstanceItems::commandLineFailOver(bool next) {
    std::unique_ptr<ApplicationId> app = markedSubclient(m_call, false, m_call.tran());
    if (!app) return;
    if (!moveFailOver(m_call, *app->getSubclient(), next)) return;
    m_call.record(next ? 0x5300020C : 0x5300020D, {0UL});
}

}  // namespace dbinstance
