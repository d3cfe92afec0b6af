#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/items/SubclientEdit.h"
#include "entity/commit/CompanyGlobalFilters.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/GlobalFilterRecords.h"
#include "entity/commit/GlobalFilterSections.h"
#include "framework/LegacyFrame.h"
#include "msg/Api.h"
#include "platform/db/DBtran.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using namespace GlobalFilters;

// The Halvorn (0 and 9999 mean the local one) and the client of the company lookup.
struct MsgGetGlobalFilters {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId;
};

constexpr unsigned long kLocalHalvorn = 2, kAnyHalvorn = 9999;

constexpr auto kGetGlobalFilters =
    LegacyFrame<MsgGetGlobalFilters>::tagged("EvAppMgr::onMsgGetGlobalFilters").replies(ReplyCode::GlobalFilters);
constexpr auto kSetGlobalFilters =
    LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgSetGlobalFilters").checksSession().owned();

constexpr int kSetFiltersOperation = 0x54000154;
constexpr long kChangeAlert = 1020, kChangeCondition = 7;
constexpr unsigned long kFiltersChanged = 0x53000086;

uint32_t numberOf(const char* item, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, item, std::min<size_t>(length, sizeof number));
    return number;
}

void sendList(LegacyItems& items, KZHalvorn& halvorn, ListGetter getter, uint32_t entryType) {
    BackupContent list;
    (halvorn.*getter)(list, nullptr);
    for (const std::string* entry : list) items.addRecord(Item::Filter, entryType, *entry);
}

// One write request: the switches and the sections, in one transaction; the
// alert and the audit record go out only once it is committed.
class GlobalFiltersWrite {
public:
    GlobalFiltersWrite(LegacyCall& call, unsigned long halvornId)
        : m_call(call), m_halvorn(halvornId), m_tran(call.tran()), m_audit(nullptr) {
        m_audit.setGUIAuditOperation(kSetFiltersOperation, static_cast<int>(call.userId()));
        m_alert.setAlert(kChangeAlert, nullptr);
        m_alert.setHalvornId(static_cast<long>(halvornId), nullptr);
    }

    EvAlertEx& alert() { return m_alert; }

    // Walks the items; false with the failure's text.
    bool apply(std::string& failure) {
        m_alert.setCondition(kChangeCondition);
        m_alert.SetComments(kFiltersChanged);
        m_alert << "";
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            bool applied = true;
            if (id == itemId(Item::UseGlobalFiltersForAll))
                applied = switchForAllSubclients(numberOf(item, length), failure);
            else if (id == itemId(Item::UseSarrowenGlobalFilters))
                applied = switchSarrowen(numberOf(item, length), failure);
            else if (id == itemId(Item::OperatingSystem))
                open(numberOf(item, length));
            else if (id == itemId(Item::SubclientContent))
                addEntry(item, length);
            else if (id == itemId(Item::End))
                applied = close(failure);
            if (!applied) return false;
        }
        return true;
    }

    void record() {
        if (!m_alert.getMsgString().empty()) m_alert.setComment(m_alert.getMsgString());
        if (m_alert.getMsgString().empty() && m_alert.getEventMsgCount() == 0) return;
        m_alert.sendAlert(0, 0, 0);
        m_audit.guiAudit(0);
    }

private:
    bool failed(int status, const char* what, const std::string& text, std::string& failure) {
        failure = std::string(what) + " failed [" + std::to_string(status) + "]: " + text;
        m_call.event().Error(m_call.tag(), "%s", failure.c_str());
        return false;
    }

    // A switch changes only when the request gives another value.
    void switched(unsigned long oldValue, unsigned long onComment, unsigned long offComment) {
        m_alert.setCondition(kChangeCondition);
        m_alert.SetComments(oldValue != 0 ? onComment : offComment);
        m_alert << "";
    }

    bool switchForAllSubclients(uint32_t wanted, std::string& failure) {
        KZGlobalParam settings;
        int stored = 0;
        if (int status = settings.getUseGlobalFiltersForAllSC(stored, tran()); status && status != KZGP_NOT_FOUND)
            return failed(status, "Reading the all-subclients switch", "", failure);
        if (static_cast<uint32_t>(stored) == wanted) return true;
        if (int status = settings.setUseGlobalFiltersForAllSC(static_cast<int>(wanted), tran()))
            return failed(status, "Writing the all-subclients switch", "", failure);
        switched(static_cast<unsigned long>(stored), 0x530001B1, 0x530001B2);
        return true;
    }

    bool switchSarrowen(uint32_t wanted, std::string& failure) {
        unsigned long stored = 0;
        if (int status = m_halvorn.getUseSarrowenGlobalFilters(stored, tran()))
            return failed(status, "Reading the Sarrowen switch", m_halvorn.getErrorString(), failure);
        if (stored == wanted) return true;
        if (int status = m_halvorn.setUseSarrowenGlobalFilters(wanted, tran()))
            return failed(status, "Writing the Sarrowen switch", m_halvorn.getErrorString(), failure);
        switched(stored, 0x530001B3, 0x530001B4);
        return true;
    }

    void open(uint32_t code) {
        m_open = true;
        m_code = code;
        m_entries.cleanUpContent();
    }

    void addEntry(const char* item, unsigned length) {
        if (!m_open || length < sizeof(uint32_t)) return;
        m_pendingType = numberOf(item, length);
        m_entries.addToContent(std::string(item + 4, strnlen(item + 4, length - 4)));
    }

    // Applies the open section to the lists the pending filter type names.
    bool close(std::string& failure) {
        if (!m_open) return true;
        m_open = false;
        const WrittenSection* section = writtenSection(m_code);
        if (!section) return true;
        if (m_code == 118) m_call.event().Error(m_call.tag(), "adding IBM I client");
        ListSetter first = section->exclude, second = nullptr;
        ListGetter replaced = section->readExclude;
        if (!section->noFiles) {
            m_pendingType = 0;
        } else if (m_pendingType == kExcludeEntry) {
            m_pendingType = kNoFilesEntry;
        } else if (m_pendingType == kNoFilesEntry) {
            first = section->noFiles;
            replaced = section->readNoFiles;
            m_pendingType = kExcludeEntry;
        } else if (m_pendingType == 0) {
            second = section->noFiles;
        } else {
            char line[256];
            snprintf(line, sizeof line, section->invalidType, static_cast<int>(m_pendingType));
            failure = line;
            m_call.event().Error(m_call.tag(), "%s", line);
            return false;
        }
        BackupContent old;
        if (section->auditMessage && replaced)
            if (int status = (m_halvorn.*replaced)(old, tran()))
                return failed(status, "Reading the global filters", m_halvorn.getErrorString(), failure);
        for (ListSetter setter : {first, second})
            if (setter)
                if (int status = (m_halvorn.*setter)(m_entries, tran()))
                    return failed(status, "Writing the global filters", m_halvorn.getErrorString(), failure);
        const std::string newText = joinedFilters(m_entries), oldText = joinedFilters(old);
        if (newText.empty()) return true;
        m_alert.SetComments(section->alertComment);
        m_alert << newText;
        if (section->auditMessage && newText != oldText) {
            EvMessageContainer change;
            change.SetMessageID(section->auditMessage, true);
            change << oldText.c_str() << newText.c_str();
            m_audit.addGUIAuditParam(change, 0, 0, nullptr, nullptr);
        }
        return true;
    }

    LegacyCall& m_call;
    KZHalvorn m_halvorn;
    // The request's transaction, once it is open.
    DBtran* tran() const { return m_tran; }

    DBtran* m_tran;
    EvAlertEx m_alert;
    EvGuiAudit m_audit;
    bool m_open = false;
    uint32_t m_code = 0;
    uint32_t m_pendingType = 0;
    BackupContent m_entries;
};

unsigned long requestedHalvorn(LegacyCall& call) {
    unsigned id = 0, length = 0;
    for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length))
        if (id == itemId(Item::SubclientHalvorn)) return numberOf(item, length);
    return kLocalHalvorn;
}

}  // namespace

long EntityCommitHandlers::onMsgGetGlobalFilters(MessageInfo* info) {
    return runLegacyFrame(*this, kGetGlobalFilters, info, [&](LegacyCall& call, const MsgGetGlobalFilters& r) {
        const unsigned long halvornId = r.halvornId == 0 || r.halvornId == kAnyHalvorn ? kLocalHalvorn : r.halvornId;
        KZHalvorn halvorn(halvornId);
        LegacyItems& items = call.items();
        int forAll = 0;
        KZGlobalParam().getUseGlobalFiltersForAllSC(forAll);
        items.addInt(Item::UseGlobalFiltersForAll, static_cast<uint32_t>(forAll));
        Api::GetGlobalFiltersResp company;
        readCompanyGlobalFilters(call.event(), call.tag(), r.clientId, company, CompanyFilterText::Encoded);
        std::string companyText;
        company.serialize(companyText);
        items.addText(Item::CompanyGlobalFilters, companyText);
        unsigned long sarrowen = 0;
        halvorn.getUseSarrowenGlobalFilters(sarrowen);
        items.addInt(Item::UseSarrowenGlobalFilters, static_cast<uint32_t>(sarrowen));
        for (const ReadSection& section : kReadSections) {
            items.addInt(Item::OperatingSystem, section.code);
            items.addInt(Item::FilterListKind, 0);
            sendList(items, halvorn, section.current, section.entryType);
            items.addInt(Item::FilterListKind, 1);
            sendList(items, halvorn, section.sarrowen, section.entryType);
            items.addEnd(0);
        }
        return 0L;
    });
}

long EntityCommitHandlers::onMsgSetGlobalFilters(MessageInfo* info) {
    return runLegacyFrame(*this, kSetGlobalFilters, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.event().DebugLvl(call.tag(), 1, "Received request to Set Global filters.");
        const unsigned long halvornId = requestedHalvorn(call);
        GlobalFiltersWrite write(call, halvornId);
        EvSecurityCheck security(call.requestValue());
        if (security.canManageRarazize(call.userId(), static_cast<long>(halvornId)) != 1) {
            const std::string refusal = security.getResponseString();
            call.answerStatus(0, refusal);
            call.event().Error(call.tag(), "%s", refusal.c_str());
            sendRefusalAlert(write.alert(), refusal);
            return 0;
        }
        std::string failure;
        if (!write.apply(failure)) {
            call.answerStatus(0, failure);
            return 0;
        }
        if (!call.commit()) return 0;
        write.record();
        call.answerStatus(1, "");
        return 1;
    });
}
