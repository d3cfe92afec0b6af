// Saved filters of the console's tables: a user creates, modifies and
// deletes named filters of a table (its flag); the store keeps them in
// APP_JobCtrlFilter, the creator is recorded in the security tables.

#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/SavedFilterRights.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"

#include <list>

namespace {

constexpr int kTableFilterEntity = 173;
constexpr int kAuditOperation = 0x540001F0;

enum Operation { Create = 1, Delete = 2, Modify = 3 };

constexpr auto kSetTableFilters = XmlFrame::headerCaller("EvAppMgr::onMsgSetTableFilters").owned().fromHeader();

// One operation on one filter, on the request's transaction.
class TableFilterChange {
public:
    TableFilterChange(XmlCall& call, FkMessageBase& request)
        : m_call(call),
          m_tag(call.frame.tag),
          m_filter(
              *request.getObjectAccessor<Api::TableFilter>(true, Api::CreateTableFilterRequestFields::tableFilter)),
          m_entity(*m_filter.getObjectAccessor(true, Api::TableFilterFields::filterEntity)),
          m_audit(nullptr) {
        m_alert.setCondition(kFilterChangeCondition);
        m_alert.setAlert(kFilterChangeAlertId, nullptr);
    }

    long create();
    long remove();
    long modify();

    // After a successful operation: the alert and the audit record.
    void announce() {
        if (m_alert.getEventMsgCount() == 0) return;
        m_alert.sendAlert(0, 0, 0);
        m_audit.guiAudit(0);
    }

private:
    int filterId() const { return static_cast<int>(m_entity.getint64(KzEntities::TableFilterEntityFields::filterId)); }
    std::string filterName() const { return m_entity.getstring(KzEntities::TableFilterEntityFields::filterName); }
    int user() const { return static_cast<int>(m_call.userId); }
    // The locale the request header names.
    int localeId() const { return static_cast<int>(m_call.info->requestValue() >> 48); }

    JobCtrlFilterInfo record(int64_t id, int64_t owner) const {
        JobCtrlFilterInfo filter;
        filter.values[0] = id;
        filter.values[1] = owner;
        filter.values[3] = m_filter.getint64(Api::TableFilterFields::flag);
        filter.text1 = filterName();
        filter.text2 = m_filter.getstring(Api::TableFilterFields::definition);
        return filter;
    }

    // A failure of the operation: its code, the text of the call that failed.
    long failure(long code, const std::string& text = std::string()) {
        m_call.text = text;
        return code;
    }

    // The administrator of the Halvorn or the filter's creator may change it.
    long mayChange() {
        const long refusal = filterChangeRefusal(m_call.tran, localeId(), user(), filterId());
        return refusal ? failure(refusal) : 0;
    }
    long applySecurity(int storedId, Operation operation);
    void record(unsigned long messageId, const std::string& name) {
        m_audit.setGUIAuditOperation(kAuditOperation, user());
        m_alert.SetComments(messageId);
        m_alert << name;
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(messageId), true);
        parameter << name;
        m_audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    }

    XmlCall& m_call;
    const char* m_tag;
    Api::TableFilter& m_filter;
    FkMessageBase& m_entity;
    EvAlertEx m_alert;
    EvGuiAudit m_audit;
    ServerInterfaceDB m_store;
};

// The associations the request carries, given on the stored filter. A
// failed modification also answers the security service's text.
long TableFilterChange::applySecurity(int storedId, Operation operation) {
    auto* associations = m_filter.getObjectAccessor(false, Api::TableFilterFields::securityAssociations);
    if (!associations || storedId == 0) return 0;
    EntityProperties properties(m_call.userId, static_cast<unsigned long>(localeId()), false, m_call.tran);
    if (properties.setSecurityNew(*associations, false, kTableFilterEntity, static_cast<unsigned long>(storedId), 0, 0,
                                  0, 0, 0, 0, 0, 0, true) == 0)
        return 0;
    const long code = properties.getErrorCode();
    if (operation == Create) {
        EvDebug::Error(m_tag, "Failed to set security on the table filter entity with error code [%lu]",
                       static_cast<unsigned long>(code));
        return failure(code);
    }
    EvDebug::Error(m_tag, "Failed to set security on the table filter entity with error code [%ld]", code);
    return failure(code, properties.getErrorMessage());
}

long TableFilterChange::create() {
    const JobCtrlFilterInfo filter = record(0, user());
    if (filter.text1.empty()) return failure(Msg::FilterNameEmpty);
    int64_t sameName = 0;
    if (int found = findFilterByName(m_call.tran, filter.text1, static_cast<int>(filter.values[3]), user(), sameName);
        found != 100) {
        EvDebug::Error(m_tag, "Duplicate filter name [%s] retcode[%d].", filter.text1.c_str(), found);
        return failure(Msg::FilterNameExists);
    }
    EvDebug::DebugLvl(m_tag, 7, "Adding table filter [%s]", filter.text1.c_str());
    int newId = 0;
    std::string text;
    if (int code = m_store.setJobCtrlFilter(filter, text, newId, m_call.tran)) {
        EvDebug::Error(m_tag, "Error [%d] returned from setJobCtrlFilter.", code);
        return failure(code, text);
    }
    if (long code = recordFilterCreator(m_call.tran, m_tag, user(), newId, text)) return failure(code, text);
    auto* associations = m_filter.getObjectAccessor(false, Api::TableFilterFields::securityAssociations);
    if (associations && associations->isSet(App::SecurityAssociationForEntityListFields::associationsOperationType))
        if (long code = applySecurity(newId, Create)) return code;
    Api::CreateTableFilterResponse response;
    response.setint64(Api::CreateTableFilterResponseFields::filterId, newId);
    m_alert.setWhomId(m_call.userId, nullptr);
    record(0x55000627, filter.text1);
    return m_call.respond(response);
}

long TableFilterChange::remove() {
    if (long refused = mayChange()) return refused;
    const int id = filterId();
    EvDebug::DebugLvl(m_tag, 7, "Deleting table filter [%d]", id);
    std::list<JobCtrlFilterInfo> stored;
    std::string text;
    if (int code = m_store.getJobCtrlFilterlList(stored, text, m_call.tran)) return failure(code, text);
    std::string name;
    for (const JobCtrlFilterInfo& filter : stored)
        if (filter.values[0] == id) name = filter.text1;
    if (int code = m_store.removeTableFilter(id, m_call.userId, text, m_call.tran)) {
        EvDebug::Error(m_tag, "ErrorCode [%d] returned from removeTableFilter.", code);
        return failure(code, text);
    }
    record(0x55000628, name);
    return m_call.respondGeneric();
}

long TableFilterChange::modify() {
    if (long refused = mayChange()) return refused;
    auto* owner = m_filter.getObjectAccessor(true, Api::TableFilterFields::owner);
    const JobCtrlFilterInfo filter = record(filterId(), owner->getint64(KzEntities::UserEntityFields::id));
    if (filter.text1.empty()) return failure(Msg::FilterNameEmpty);
    int64_t sameName = 0;
    if (findFilterByName(m_call.tran, filter.text1, static_cast<int>(filter.values[3]),
                         static_cast<int>(filter.values[1]), sameName) == 0 &&
        sameName != filter.values[0]) {
        EvDebug::Error(m_tag, "Duplicate filter name [%s].", filter.text1.c_str());
        return failure(Msg::FilterNameExists);
    }
    EvDebug::DebugLvl(m_tag, 7, "Updating table filter [%lu]", static_cast<unsigned long>(filter.values[0]));
    int storedId = 0;
    std::string text;
    if (int code = m_store.setJobCtrlFilter(filter, text, storedId, m_call.tran)) {
        EvDebug::Error(m_tag, "ErrorCode [%d] returned from setJobCtrlFilter.", code);
        return failure(code, text);
    }
    if (long code = applySecurity(storedId, Modify)) return code;
    record(0x55000629, filter.text1);
    return m_call.respondGeneric();
}

}  // namespace

void EntitySettingHandlers::onMsgSetTableFilters(std::string& xml, int operation) {
    EvDebug::DebugLvl(kSetTableFilters.tag, 10, "Input XML:[%s].", xml.c_str());
    Api::CreateTableFilterRequest createRequest;
    Api::DeleteTableFilterRequest deleteRequest;
    Api::ModifyTableFilterRequest modifyRequest;
    FkMessageBase* request = operation == Create   ? static_cast<FkMessageBase*>(&createRequest)
                             : operation == Delete ? static_cast<FkMessageBase*>(&deleteRequest)
                             : operation == Modify ? static_cast<FkMessageBase*>(&modifyRequest)
                                                   : nullptr;
    runXmlFrame(kSetTableFilters, nullptr, xml, request, [&](XmlCall& call) -> long {
        if (!request) return call.respondGeneric();
        TableFilterChange change(call, *request);
        const long result = operation == Create   ? change.create()
                            : operation == Delete ? change.remove()
                                                  : change.modify();
        if (result == 0) change.announce();
        return result;
    });
}
