#include "agents/OracleInstanceItems.h"

#include "agents/InstanceSetterFrame.h"
#include "agents/SnapshotInstanceItems.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace dbinstance {

namespace {

// A stored value that is not there yet reads as its default.
bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

// The texts of the instance: plain, sealed names (decrypted as texts) and
// passwords kept in their stored form.
enum class TextForm { Plain, Sealed, Password };

struct TextSetting {
    ItemId item;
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

// SAP's own texts, settings of the `SAPInstance` the SAP walk holds.
using TextRead = int (OracleInstance::*)(std::string&, void*);
using TextWrite = int (OracleInstance::*)(const std::string&, void*);
const TextSetting kSapTextSettings[] = {
    {Item::SapExeFolder, TextForm::Plain, static_cast<TextRead>(&SAPInstance::getSAPExeFolder),
     static_cast<TextWrite>(&SAPInstance::setSAPExeFolder), 0x53000216, false, nullptr},
    {Item::SapDataHome, TextForm::Plain, static_cast<TextRead>(&SAPInstance::getSAPDataHome),
     static_cast<TextWrite>(&SAPInstance::setSAPDataHome), 0x5300020A, false, nullptr},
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
enum class NumberRecord { OldNew, OnOff, None };

struct NumberSetting {
    ItemId item;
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

const NumberSetting kSapNumberSettings[] = {
    {Item::UseRmanForTapeMovement, NumberForm::Flag, readNumber<&Instance::getUseRMANForTapeMovement>,
     writeNumber<bool, Instance, &Instance::setUseRMANForTapeMovement, true>, NumberRecord::None, 0, 0,
     "setUseRMANForTapeMovement"},
};

// The row of `id` among the common rows, then the family's own.
template <class Row, size_t N, size_t M>
const Row* rowOf(unsigned id, const Row (&common)[N], const Row (&own)[M], bool withOwn) {
    for (const Row& row : common)
        if (itemId(row.item) == id) return &row;
    if (withOwn)
        for (const Row& row : own)
            if (itemId(row.item) == id) return &row;
    return nullptr;
}

// SAP sets both command-line subclients, records 2231 with the new name
// alone and 4012 after every commit.
constexpr SharedItemDepartures kSapDepartures{true, true, true, true, true};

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

}  // namespace

const SnapshotTexts kOracleSnapshotTexts{
    "Unable to set snap backup Commandline subclient, failed with errorcode [%d]",
    "Unable to set snap backup for LogCommandline subclient, failed with errorcode [%d]",
    "Failed to remove full backup reference time for ApplicationId, errorcode [%d]",
    "Failed to remove incr backup reference time for ApplicationId, errorcode [%d]",
    "Errorcode [%d] returned from setNetAppSnapToTapeProxyToUse"};

OracleInstanceItems::OracleInstanceItems(InstanceSetterCall& call, OracleInstance& instance, OracleItemFlags& flags,
                                         OracleItemFamily family)
    : m_call(call),
      m_instance(instance),
      m_flags(flags),
      m_family(family),
      m_shared(call, family == OracleItemFamily::SapForOracle ? kSapDepartures : kOracleDepartures),
      // SAP records item 15907 although nothing changed.
      m_snapshot(call, instance, kOracleSnapshotTexts, family == OracleItemFamily::SapForOracle) {}

bool OracleInstanceItems::handles(unsigned id, OracleItemFamily family) {
    const bool sap = family == OracleItemFamily::SapForOracle;
    if (SharedWalkItems::handles(id)) return true;
    if (rowOf(id, kTextSettings, kSapTextSettings, sap) || rowOf(id, kNumberSettings, kSapNumberSettings, sap))
        return true;
    if (sap && id == itemId(Item::MaxSnapStreams)) return true;
    if (SnapshotInstanceItems::handles(id)) return true;
    for (ItemId item : {Item::OracleUserCredential, Item::OracleStatusPreview, Item::OnDemandInstance,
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
    if (const TextSetting* found = rowOf(id, kTextSettings, kSapTextSettings, sap())) {
        const TextSetting& row = *found;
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
    if (const NumberSetting* found = rowOf(id, kNumberSettings, kSapNumberSettings, sap())) {
        const NumberSetting& row = *found;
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
        case NumberRecord::None: m_flags.changed = true; break;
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
    } else if (sap() && id == itemId(Item::MaxSnapStreams)) {
        return maxSnapStreams(static_cast<int>(number));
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

// Item 22010 in a transaction of its own (nested in the walk's).
bool OracleInstanceItems::maxSnapStreams(int streams) {
    EvEvent& event = m_call.event();
    ItemTransaction tran(m_call);
    if (!tran.started()) return false;
    int stored = 0;
    if (int rc = m_instance.getMaxNumberOfStreamsForSnapBkup(stored, tran); readFailed(rc)) {
        event.Error(m_call.tag(), "Errorcode [%d] returned from getMaxNumberOfStreamsForSnapBkup", rc);
        return false;
    }
    if (stored == streams) return tran.commit() == 0;
    int rc = m_instance.setMaxNumberOfStreamsForSnapBkup(streams, tran);
    if (rc == 0) rc = m_instance.update(tran);
    if (rc) {
        event.Error(m_call.tag(), "Errorcode [%d] returned from setMaxNumberOfStreamsForSnapBkup", rc);
        return false;
    }
    if (long committed = tran.commit()) {
        event.Error(m_call.tag(), "Error [%ld] committing the snapshot streams: %s", committed,
                    tran.errorText().c_str());
        return false;
    }
    m_call.record(0x53000344, {static_cast<unsigned long>(stored), static_cast<unsigned long>(streams)});
    return true;
}

// Item 10046: flags of the instance (Oracle bits 0, 3, 5; SAP bits 0, 4),
// bit 2 of its subclients, bit 1 of its command-line subclients; the other
// bits are not read.
bool OracleInstanceItems::optionBits(uint32_t bits) {
    enum Families { kOracleBit = 1, kSapBit = 2 };
    struct Flag {
        uint32_t mask;
        int families;
        int (*read)(OracleInstance&, uint64_t&, void*);
        int (*write)(OracleInstance&, uint64_t, void*);
        const char* failure;
        unsigned long on, off;
    };
    static const Flag flags[] = {
        {0x1, kOracleBit | kSapBit, readNumber<&OracleInstance::isUseCatalogConnect>,
         writeNumber<bool, OracleInstance, &OracleInstance::setUseCatalogConnect, false>,
         "Errorcode [%d] returned from setUseCatalogConnect", 0x53000217, 0x53000218},
        {0x8, kOracleBit, readNumber<&OracleInstance::getDisableRMANCrossCheck>,
         writeNumber<bool, OracleInstance, &OracleInstance::setDisableRMANCrossCheck, false>,
         "Errorcode [%d] returned from setUseCatalogConnect", 0x53000237, 0x53000238},
        {0x20, kOracleBit, readNumber<&OracleInstance::getWalletAuthentication>,
         writeNumber<bool, OracleInstance, &OracleInstance::setWalletAuthentication, false>,
         "Errorcode [%d] returned from setWalletAuthentication", 0x530005BA, 0x530005BB},
        {0x10, kSapBit, readNumber<&Instance::isUseMultipleStreamsWithinDriveForSnapBkup>,
         writeNumber<bool, Instance, &Instance::setUseMultipleStreamsWithinDriveForSnapBkup, true>,
         "Errorcode [%d] returned from setUseMultipleStreamsWithinDriveForSnapBkup", 0x53000342, 0x53000343},
    };
    DBtran* tran = m_call.tran();
    const int family = sap() ? kSapBit : kOracleBit;
    for (const Flag& flag : flags) {
        if (!(flag.families & family)) continue;
        const uint64_t next = (bits & flag.mask) != 0 ? 1 : 0;
        uint64_t stored = 0;
        if (readFailed(flag.read(m_instance, stored, tran)) || stored == next) continue;
        if (int rc = flag.write(m_instance, next, tran)) {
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
        bool commandLine = false, logCommandLine = false;
        sc->isCommandLineSubclient(commandLine, tran);
        if (sap()) sc->isLogCommandLineSubclient(logCommandLine, tran);
        if (commandLine || logCommandLine) continue;
        if (moveFailOver(m_call, *sc, next)) anyChanged = true;
    }
    if (anyChanged) m_call.record(next ? 0x5300020E : 0x5300020F, {0UL});
    return true;
}

// Bit 1 on the command-line subclient (SAP: and the log one), each
// recorded; a missing one is passed over.
void OracleInstanceItems::commandLineFailOver(bool next) {
    for (bool log : {false, true}) {
        if (log && !sap()) break;
        std::unique_ptr<ApplicationId> app = markedSubclient(m_call, log, m_call.tran());
        if (!app) {
            m_call.event().Error(m_call.tag(), "Unable to get appid for command line subclient.");
            continue;
        }
        if (!moveFailOver(m_call, *app->getSubclient(), next)) continue;
        m_call.record(next ? 0x5300020C : 0x5300020D, {0UL});
    }
}

}  // namespace dbinstance
