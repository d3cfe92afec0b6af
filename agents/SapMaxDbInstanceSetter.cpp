// The SAP for MaxDB instance setter (79): the instance created with its one
// subclient "(command line)", or found, or removed; twelve items applied
// while they are walked; no agent is asked.

#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SapInstanceLookup.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kMaxDb{"EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties",
                                              dbinstance::Style::Older, "SAP for MaxDB", false, true};
constexpr unsigned long kDataHomeRecord = 0x5300020A;

// MaxDB's 2231 records like 4012, 4102 compares only the values that came,
// and the data paths record that they were set.
constexpr dbinstance::SharedItemDepartures kMaxDbDepartures{true, true, true, false, true, 0x530001FB, true, true};

class SapMaxDbSetter {
public:
    explicit SapMaxDbSetter(InstanceSetterCall& call) : m_call(call), m_shared(call, kMaxDbDepartures) {}

    long run() {
        const auto find = [this] {
            m_instance = dbinstance::findSapInstance(m_call);
            return m_instance != nullptr;
        };
        return m_call.runOperation([this] { return m_call.deleteInstance(); }, [this] { return create(); }, find,
                                   [this] { return walk(); });
    }

private:
    const char* tag() const { return m_call.tag(); }

    // The instance with "(command line)" as its only subclient, in one transaction.
    bool create() {
        if (!m_call.beginSegment()) {
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        DBtran* tran = m_call.tran();
        ApplicationId app;
        if (m_call.createEntity(dbinstance::defaultBackupsetName, dbinstance::commandLineSubclient, app) != 0)
            return false;
        Instance* created = app.getInstance();
        SubclientConf* sc = app.getSubclient();
        unsigned long instanceId = 0;
        if (!created || !sc || created->getInstanceId(instanceId) != 0 || sc->lookup(tran) != 0 ||
            sc->setCommandLineSubclient(tran) != 0 || sc->update(tran) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for commandLineSubclient, error [%d]", -1);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<SAPInstance>(instanceId);
        if (m_instance->lookup(tran) != 0 || !m_call.commitSegment()) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        return true;
    }

    long walk() {
        if (!m_call.beginSegment()) return 0;
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (!apply(id, value, length)) return m_call.answered() ? dbinstance::kAnswered : 0;
        }
        if (!m_call.commitSegment()) return 0;
        m_call.sendRecords();
        return 1;
    }

    bool apply(unsigned id, const char* value, unsigned length) {
        if (dbinstance::SharedWalkItems::handles(id)) return m_shared.apply(id, value, length);
        if (id == itemId(Item::End)) return m_shared.applyDataPaths();
        if (id == itemId(Item::LogBackupStreams))
            return dbinstance::applyLogBackupStreams(m_call, dbinstance::itemNumber(value, length));
        if (id == itemId(Item::OracleOptionFlags)) return failOverBits(dbinstance::itemNumber(value, length));
        if (id == itemId(Item::SapDataHome)) dataHome(value, length);
        return true;
    }

    void dataHome(const char* value, unsigned length) {
        std::string stored;
        if (int rc = m_instance->getSAPDataHome(stored, m_call.tran()); rc != 0 && rc != kEntityNotFound) {
            m_call.event().Error(tag(), "Errorcode [%d] reading item [%u].", rc, itemId(Item::SapDataHome));
            return;
        }
        const std::string next(value, strnlen(value, length));
        if (next == stored) return;
        if (int rc = m_instance->setSAPDataHome(next, m_call.tran())) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from setSAPDataHome", rc);
            return;
        }
        m_call.record(kDataHomeRecord, {stored, next});
    }

    // Item 10046: bit 2 the log-path fail-over of every subclient, bit 1 the
    // data-path fail-over of "(command line)"; the other bits are not read.
    bool failOverBits(uint32_t bits) {
        if (!logPathFailOver((bits & 0x4) != 0)) return false;
        const bool next = (bits & 0x2) != 0;
        std::unique_ptr<ApplicationId> app = dbinstance::markedSubclient(m_call, false, m_call.tran());
        if (!app) {
            m_call.event().Error(tag(), "Unable to get appid for command line subclient.");
            return true;
        }
        if (dbinstance::moveFailOver(m_call, *app->getSubclient(), next,
                                     "Unable to getFailOverToSPdataPaths for subclient [%lu]"))
            m_call.record(next ? 0x5300020C : 0x5300020D, {0UL});
        return true;
    }

    bool logPathFailOver(bool next) {
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        DBtran* tran = m_call.tran();
        std::list<std::string> applications;
        if (int rc = ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId,
                                                            h.instanceId, 0, tran, false)) {
            m_call.event().Error(tag(), "Error getting applications: [%d].", rc);
            return false;
        }
        bool anyWritten = false;
        for (const std::string& text : applications) {
            ApplicationId app(text, tran);
            SubclientConf* sc = app.getApplicationId(tran) == 0 ? app.getSubclient() : nullptr;
            if (!sc || sc->lookup(tran) != 0) {
                m_call.event().Error(tag(), "Failed to get ApplicationId.");
                return false;
            }
            unsigned long subclientId = 0;
            sc->getSubclientId(subclientId);
            bool stored = false;
            if (int rc = sc->isFailOverToSPLogPaths(stored, tran); rc != 0 && rc != kEntityNotFound)
                m_call.event().Error(tag(), "Unable to isFailOverToSPlogPaths for subclient %ld with error code %d",
                                     static_cast<long>(subclientId), rc);
            if (stored == next) continue;
            int rc = sc->setFailOverToSPLogPaths(next, tran);
            if (rc == 0) rc = sc->update(tran);
            if (rc) {
                m_call.event().Error(tag(), "Unable to setFailOverToSPlogPaths for subclient %ld with error code %d",
                                     static_cast<long>(subclientId), rc);
                continue;
            }
            anyWritten = true;
        }
        if (anyWritten) m_call.record(next ? 0x5300020E : 0x5300020F, {0UL});
        return true;
    }

    InstanceSetterCall& m_call;
    dbinstance::SharedWalkItems m_shared;
    std::unique_ptr<SAPInstance> m_instance;
};

}  // namespace

long AgentsHandlers::onMsgSetSAPforMAXDBInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                           char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kMaxDb, *this, info, *header, instanceName, subclient, event);
    return SapMaxDbSetter(call).run();
}
