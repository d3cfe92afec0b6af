#include "agents/SnapshotInstanceItems.h"

#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"

#include <list>
#include <memory>
#include <string>

namespace dbinstance {

namespace {

constexpr int kFullReferenceTime = 1, kIncrementalReferenceTime = 2, kSnapBackupsReset = 13;
constexpr unsigned long kSnapEngineRecord = 0x5300022D, kSnapBackupsOn = 0x5300022E, kSnapBackupsOff = 0x5300022F;

// A stored value that is not there yet reads as its default.
bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

std::string clientName(uint64_t clientId) {
    char name[1024] = {};
    EvExternal(0).getClientName(static_cast<int>(clientId), name);
    return name;
}

// The instance's snapshot numbers and flags as 64-bit values. A staged
// setter is followed by the update that writes it.
template <class T, int (Instance::*Read)(T&, void*)>
int readSetting(Instance& instance, uint64_t& out, void* tran) {
    T value{};
    const int rc = (instance.*Read)(value, tran);
    out = static_cast<uint64_t>(value);
    return rc;
}

template <class T, int (Instance::*Write)(T, void*), bool staged>
int writeSetting(Instance& instance, uint64_t value, void* tran) {
    const int rc = (instance.*Write)(static_cast<T>(value), tran);
    return rc != 0 || !staged ? rc : instance.update(tran);
}

enum class Record { OnOff, ClientNames, None };

struct Setting {
    ItemId item;
    bool flag;
    int (*read)(Instance&, uint64_t&, void*);
    int (*write)(Instance&, uint64_t, void*);
    Record kind;
    unsigned long record, offRecord;
    const char* setterName;
    // The setter's own line for a failed set (null: the shared one naming the setter).
    const char* SnapshotTexts::*failure;
};

const Setting kSettings[] = {
    {Item::SnapCopyUseSource, true, readSetting<bool, &Instance::getSnapCopyToTapeUseSource>,
     writeSetting<bool, &Instance::setSnapCopyToTapeUseSource, true>, Record::OnOff, 0x5300022A, 0x5300022B,
     "setSnapCopyToTapeUseSource", nullptr},
    {Item::SnapCopyProxy, false, readSetting<unsigned long, &Instance::getSnapCopyToTapeProxyToUse>,
     writeSetting<unsigned long, &Instance::setSnapCopyToTapeProxyToUse, true>, Record::ClientNames, 0x5300022C, 0,
     "setSnapCopyToTapeProxyToUse", nullptr},
    {Item::NetAppSnapToTapeProxy, false, readSetting<unsigned long, &Instance::getNetAppSnapToTapeProxyToUse>,
     writeSetting<unsigned long, &Instance::setNetAppSnapToTapeProxyToUse, false>, Record::None, 0, 0,
     "setNetAppSnapToTapeProxyToUse", &SnapshotTexts::netAppProxyFailure},
    {Item::NetAppSnapToTapeProxyEnabled, true, readSetting<bool, &Instance::getIsNetAppSnapToTapeProxyEnabled>,
     writeSetting<bool, &Instance::setIsNetAppSnapToTapeProxyEnabled, false>, Record::None, 0, 0,
     "setIsNetAppSnapToTapeProxyEnabled", nullptr},
};

// The log lines of a setting of both command-line subclients.
struct CommandLineTexts {
    const char* missing;
    const char* failure;
};

// Sets the command-line, then the log command-line subclient with `write`:
// false after the log line of the first one missing or failing.
template <class Write>
bool onBothCommandLines(InstanceSetterCall& call, const CommandLineTexts (&texts)[2], DBtran* tran, Write write) {
    for (bool log : {false, true}) {
        const CommandLineTexts& text = texts[log ? 1 : 0];
        std::unique_ptr<ApplicationId> app = markedSubclient(call, log, tran);
        if (!app) {
            call.event().Error(call.tag(), "%s", text.missing);
            return false;
        }
        SubclientConf* sc = app->getSubclient();
        int rc = write(*sc);
        if (rc == 0) rc = sc->update(tran);
        if (rc) {
            call.event().Error(call.tag(), text.failure, rc);
            return false;
        }
    }
    return true;
}

}  // namespace

bool SnapshotInstanceItems::handles(unsigned id) {
    if (id == itemId(Item::SnapEngine) || id == itemId(Item::SnapBackupsEnabled)) return true;
    for (const Setting& row : kSettings)
        if (itemId(row.item) == id) return true;
    return false;
}

bool SnapshotInstanceItems::apply(unsigned id, const char* value, unsigned length) {
    const uint32_t number = itemNumber(value, length);
    if (id == itemId(Item::SnapEngine)) {
        snapEngine(static_cast<int>(number));
        return true;
    }
    if (id == itemId(Item::SnapBackupsEnabled)) return snapBackups(number != 0);
    for (const Setting& row : kSettings) {
        if (itemId(row.item) != id) continue;
        const uint64_t next = row.flag ? (number != 0 ? 1 : 0) : number;
        uint64_t stored = 0;
        if (int rc = row.read(m_instance, stored, m_call.tran()); readFailed(rc)) {
            m_call.event().Error(m_call.tag(), "Errorcode [%d] reading item [%u].", rc, id);
            return true;
        }
        if (stored == next) return true;
        // Recorded only once stored: a failed set leaves no record behind.
        if (int rc = row.write(m_instance, next, m_call.tran())) {
            if (row.failure)
                m_call.event().Error(m_call.tag(), m_texts.*row.failure, rc);
            else
                m_call.event().Error(m_call.tag(), "Errorcode [%d] returned from %s", rc, row.setterName);
            return true;
        }
        switch (row.kind) {
        case Record::OnOff: m_call.record(next ? row.record : row.offRecord, {0UL}); break;
        case Record::ClientNames: m_call.record(row.record, {clientName(stored), clientName(next)}); break;
        case Record::None: m_changedWithoutRecord = true; break;
        }
    }
    return true;
}

// Item 9299: the instance, then its command-line and log command-line subclients.
void SnapshotInstanceItems::snapEngine(int engine) {
    EvEvent& event = m_call.event();
    DBtran* tran = m_call.tran();
    int stored = 0;
    if (readFailed(m_instance.getSnapEngine(stored, tran)) || stored == engine) return;
    m_changedWithoutRecord = true;
    int rc = m_instance.setSnapEngine(engine, tran);
    if (rc == 0) rc = m_instance.update(tran);
    if (rc) {
        event.Error(m_call.tag(), "Errorcode [%d] returned from setSnapEngine", rc);
        return;
    }
    static const CommandLineTexts texts[] = {
        {"commandline subclient doesn't exists",
         "Unable to set snap engine type for Commandline subclient, failed with error[%d]"},
        {"logcommandline subclient doesn't exists",
         "Unable to set snap engine type for LogCommandline subclient, failed with error[%d]"},
    };
    if (!onBothCommandLines(m_call, texts, tran, [&](SubclientConf& sc) { return sc.setSnapEngine(engine, tran); }))
        return;
    m_call.record(kSnapEngineRecord, {0UL});
}

// Item 15907 in a transaction of its own (nested in the walk's): the
// instance, both command-line subclients, and the reference times of every
// subclient cleared. A road that ends without a commit rolls the
// transaction back, the instance's change with it.
bool SnapshotInstanceItems::snapBackups(bool enabled) {
    EvEvent& event = m_call.event();
    ItemTransaction tran(m_call);
    if (!tran.started()) return false;
    bool stored = false;
    if (int rc = m_instance.getEnableSnapBackups(stored, tran); readFailed(rc)) {
        event.Error(m_call.tag(), "Errorcode [%d] returned from getSnapEngine", rc);
        return false;
    }
    if (stored == enabled) {
        if (tran.commit() != 0) return false;
        if (m_unchangedSnapBackupsRecorded) m_call.record(enabled ? kSnapBackupsOn : kSnapBackupsOff, {0UL});
        return true;
    }
    int rc = m_instance.setEnableSnapBackups(enabled, tran);
    if (rc == 0) rc = m_instance.update(tran);
    if (rc) {
        event.Error(m_call.tag(), "Errorcode [%d] returned from setSnapEngine", rc);
        return false;
    }
    const CommandLineTexts texts[] = {
        {"commandline subclient doesn't exists", m_texts.commandLineFailure},
        {"logcommandline subclient doesn't exists", m_texts.logCommandLineFailure},
    };
    if (!onBothCommandLines(m_call, texts, tran,
                            [&](SubclientConf& sc) { return sc.setEnableSnapBackups(enabled, tran); }))
        return true;
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    std::list<std::string> applications;
    if (int listed = ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId,
                                                            h.instanceId, 0, tran, false)) {
        event.Error(m_call.tag(), "Error getting applications: [%d].", listed);
        return false;
    }
    for (const std::string& text : applications) {
        ApplicationId app(text, tran);
        if (app.getApplicationId(tran) != 0) {
            event.Error(m_call.tag(), "Failed to get ApplicationId.");
            return false;
        }
        if (int cleared = app.removeBackupTime(kFullReferenceTime, kSnapBackupsReset, false, tran)) {
            event.Error(m_call.tag(), m_texts.fullTimeFailure, cleared);
            return false;
        }
        if (int cleared = app.removeBackupTime(kIncrementalReferenceTime, kSnapBackupsReset, false, tran)) {
            event.Error(m_call.tag(), m_texts.incrementalTimeFailure, cleared);
            return false;
        }
    }
    if (long committed = tran.commit()) {
        event.Error(m_call.tag(), "Error [%ld] committing the snapshot backups: %s", committed,
                    tran.errorText().c_str());
        return false;
    }
    m_call.record(enabled ? kSnapBackupsOn : kSnapBackupsOff, {0UL});
    return true;
}

}  // namespace dbinstance
