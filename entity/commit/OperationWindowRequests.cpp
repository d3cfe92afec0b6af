#include "catalogue/items/Deletion.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/CompanyClientGroup.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/OperationWindowTexts.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/OperationWindowRule.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "subclient/SubclientHandlers.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr auto kSetOperationWindowsRules =
    LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgSetOperationWindowsRules").checksSession();

// The XML request answers its own response once decoded; a request that
// cannot be decoded answers the generic part alone.
constexpr auto kSetOperationWindowsRulesEx =
    XmlFrame::answeredBy("EvAppMgr::onMsgSetOperationWindowsRulesEx",
                         nestedGenericFailure<Api::SetOperationWindowResp, Api::SetOperationWindowRespFields::response>)
        .sets(Api::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader();

constexpr int kAdd = 1, kDelete = 2, kUpdate = 3;
constexpr size_t kCopyBufferSize = 8208;
constexpr long kRefused = 12;
constexpr char kGenericError[] = "Generic error occured.";

// The five interval lists of a rule.
struct Intervals {
    std::list<unsigned long> starts, ends, days, values, weeks;

    void add(unsigned long start, unsigned long end, unsigned long dayMask, unsigned long value,
             unsigned long weekMask) {
        starts.push_back(start), ends.push_back(end), days.push_back(dayMask), values.push_back(value),
            weeks.push_back(weekMask);
    }
};

std::string ruleName(const OperationWindowsRuleItem& rule) {
    return std::string(rule.ruleName, strnlen(rule.ruleName, sizeof rule.ruleName));
}

void logReceived(EvEvent& event, const char* tag, int operation, uint32_t ruleId, const std::string& name) {
    if (operation == kAdd)
        event.DebugLvl(tag, 1, "Received request to ADD Operation Window Rule - Name [%s].", name.c_str());
    else
        event.DebugLvl(tag, 1, "Received request to %s Operation Window Rule - ID -[%d] , Name [%s].",
                       operation == kDelete ? "Delete" : "Update", static_cast<int>(ruleId), name.c_str());
}

// The writer's text for its own refusals, else the handler's.
std::string failureText(long code, const std::string& writerText, const std::string& otherwise) {
    return code == kRefused || code == Msg::OperationWindowRuleMissing ? writerText : otherwise;
}

}  // namespace

long EntityCommitHandlers::onMsgSetOperationWindowsRules(MessageInfo* info) {
    return runLegacyFrame(*this, kSetOperationWindowsRules, info, [&](LegacyCall& call, const NoRecord&) -> long {
        int operation = kAdd;
        std::vector<OperationWindowsRuleItem> records;
        Intervals intervals;
        unsigned id = 0, length = 0;
        for (char* item = call.firstItem(&id, &length, kCopyBufferSize); item; item = call.nextItem(&id, &length)) {
            if (id == itemId(Item::Operation)) {
                uint32_t value = 0;
                std::memcpy(&value, item, std::min<size_t>(length, sizeof value));
                operation = static_cast<int>(value);
            } else if (id == itemId(Item::OperationWindowRule)) {
                if (length != sizeof(OperationWindowsRuleItem)) {
                    call.answerStatus(0, "An operation window rule of " + std::to_string(length) +
                                             " bytes is refused: the rule record holds " +
                                             std::to_string(sizeof(OperationWindowsRuleItem)) + " bytes.");
                    return 0;
                }
                OperationWindowsRuleItem record;
                std::memcpy(&record, item, sizeof record);
                record.ruleName[sizeof record.ruleName - 1] = '\0';
                intervals.add(record.startTime, record.endTime, record.daysOfWeek, record.intervalValue,
                              record.weeksOfMonth);
                records.push_back(record);
            }
        }
        if (records.empty()) records.push_back(OperationWindowsRuleItem{});
        OperationWindowsRuleItem& last = records.back();
        logReceived(call.event(), call.tag(), operation, last.ruleId, ruleName(last));
        std::string text;
        int result = 0;
        if (operation == kDelete && records.size() > 1) {
            for (OperationWindowsRuleItem& record : records)
                if ((result = SetOperationRules(&record, ruleName(record), static_cast<long>(call.userId()),
                                                call.requestValue(), intervals.starts, intervals.ends, intervals.days,
                                                intervals.values, intervals.weeks, kDelete, text)))
                    break;
        } else {
            result = SetOperationRules(&last, ruleName(last), static_cast<long>(call.userId()), call.requestValue(),
                                       intervals.starts, intervals.ends, intervals.days, intervals.values,
                                       intervals.weeks, operation, text);
        }
        if (result != 0) {
            call.event().Error(call.tag(), "Function Failed with Error Code:[%d]", result);
            char generic[1024] = {};
            call.event().evPrintf(Msg::RequestFailed, generic, sizeof generic);
            call.answerStatus(0, failureText(result, text, generic));
            return 0;
        }
        call.event().DebugLvl(call.tag(), 1, "Function Completed Successfully");
        call.answerStatus(1, "");
        return 1;
    });
}

namespace {

namespace W = Api::OperationWindowFields;
namespace E = KzEntities::GenericEntityFields;
namespace I = Api::DayAndTimeFields;

constexpr uint32_t kEveryWeek = 0xFFFFFFFF, kSecondRuleFlag = 2;

// The entity fields of the request, by position.
struct EntityIds {
    const FkField& field;
    uint32_t OperationWindowsRuleItem::*id;
    long long OpWindowRuleRow::*stored;
};
const EntityIds kEntityIds[] = {
    {E::clientId, &OperationWindowsRuleItem::clientId, &OpWindowRuleRow::clientId},
    {E::appTypeId, &OperationWindowsRuleItem::appTypeId, &OpWindowRuleRow::appTypeId},
    {E::instanceId, &OperationWindowsRuleItem::instanceId, &OpWindowRuleRow::instanceId},
    {E::backupSetId, &OperationWindowsRuleItem::backupsetId, &OpWindowRuleRow::backupSetId},
    {E::subclientId, &OperationWindowsRuleItem::subclientId, &OpWindowRuleRow::subclientId},
    {E::clientGroupId, &OperationWindowsRuleItem::clientGroupId, &OpWindowRuleRow::clientGroupId},
    {E::schedulePolicyId, &OperationWindowsRuleItem::schedulePolicyId, &OpWindowRuleRow::schedulePolicyId},
};

// The building of one request's rule: each step answers 0 or the code of
// the request's failure, with its text in `text`.
class WindowRequest {
public:
    WindowRequest(const SubclientHandlers& manager, XmlCall& call, Api::AddOperationWindowReq& request)
        : m_manager(manager),
          m_call(call),
          m_window(request.getObjectAccessor<Api::OperationWindow>(false, Api::AddOperationWindowReqFields::window)),
          m_entity(
              request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity)) {}

    Api::OperationWindow* window() const { return m_window; }
    std::string name() const { return m_window ? m_window->getstring(W::name) : std::string(); }

    // A delete takes its rule's entity from the stored row.
    void entityOfStoredRule(OperationWindowsRuleItem& rule) {
        OpWindowRuleRow stored;
        if (OperationWindowRule().readRule(rule.ruleId, stored, nullptr) != 0) return;
        for (const EntityIds& ids : kEntityIds) rule.*ids.id = static_cast<uint32_t>(stored.*ids.stored);
        m_entity->setint64(E::clientGroupId, rule.clientGroupId);
        m_call.event.Debug(m_call.frame.tag, "Delete operation, ruleId[%d], client group id[%d].",
                           static_cast<int>(rule.ruleId), static_cast<int>(rule.clientGroupId));
        rule.halvornId = 2;
    }

    // A company stands for the client group of its property.
    void companyGroup() {
        if (m_entity->getint64(E::clientGroupId) >= 1) return;
        long long company = m_entity->getint64(E::companyId);
        if (company <= 0 && m_window)
            if (auto* provider = m_window->getObjectAccessor<KzEntities::ProviderEntity>(false, W::company))
                company = provider->getint64(KzEntities::ProviderEntityFields::providerId);
        if (company <= 0) return;
        if (const std::optional<long long> group = companyClientGroup(m_call.event, m_call.frame.tag, company))
            m_entity->setint64(E::clientGroupId, *group);
    }

    long build(OperationWindowsRuleItem& rule, Intervals& intervals, std::string& text) {
        rule.halvornId = m_entity->isSet(E::halvornId) ? static_cast<uint32_t>(m_entity->getint64(E::halvornId)) : 2;
        for (const EntityIds& ids : kEntityIds) rule.*ids.id = static_cast<uint32_t>(m_entity->getint64(ids.field));
        if (m_window && m_window->isSet(W::level))
            rule.level = static_cast<uint32_t>(m_window->getint64(W::level));
        else
            m_manager.deriveOpWinRuleLevel(rule);
        if (const uint32_t refused = m_manager.isValidOpWinRuleParams(rule)) {
            if (refused == Msg::RuleLevelUnknown) m_call.event << static_cast<int>(rule.level);
            return fail(refused, text);
        }
        if (!m_window) return fail(Msg::RuleMissing, text);
        if (!m_window->isSet(W::operations)) return fail(Msg::RuleWithoutOperations, text);
        auto* entries = m_window->getlistobject<Api::DayAndTime>(W::intervals, false);
        if (!entries) return fail(Msg::RuleWithoutIntervals, text);
        if (entries->empty() || !(*entries)[0].getlistint64(I::days, false) ||
            (*entries)[0].getlistint64(I::days, false)->empty())
            return fail(Msg::RuleIntervalWithoutDays, text);
        if (!(*entries)[0].isSet(I::startTime) || !(*entries)[0].isSet(I::endTime))
            return fail(Msg::RuleIntervalWithoutTimes, text);

        for (int64_t operation : *m_window->getlistint64(W::operations, false)) {
            char name[1025] = {};
            m_call.event.evPrintf(GetOperationName(static_cast<unsigned int>(operation)), name, sizeof name);
            if (m_manager.isApplicableOpWinRuleOperation(rule, static_cast<unsigned long>(operation))) {
                m_call.event.DebugLvl(m_call.frame.tag, 5,
                                      "Operation [%s] is applicable for the given set of inputs and will be applied.",
                                      name);
                rule.opType |= static_cast<uint32_t>(operation);
            } else {
                m_call.event.DebugLvl(
                    m_call.frame.tag, 5,
                    "Operation [%s] is NOT applicable for the given set of inputs and will be ignored.", name);
            }
        }
        if (m_window->isSet(W::startDate)) rule.doNotRunStart = static_cast<uint32_t>(m_window->getint64(W::startDate));
        if (m_window->isSet(W::endDate)) rule.doNotRunEnd = static_cast<uint32_t>(m_window->getint64(W::endDate));
        if (m_window->isSet(W::startDate) && m_window->isSet(W::endDate) && rule.doNotRunEnd < rule.doNotRunStart) {
            m_call.event.Error(m_call.frame.tag,
                               "Do-not-run interval start date greater than end date: start[%u] end[%u].",
                               rule.doNotRunStart, rule.doNotRunEnd);
            rule.doNotRunStart = rule.doNotRunEnd = 0;
            return fail(Msg::RuleDatesReversed, text);
        }
        uint32_t days = 0;
        for (Api::DayAndTime& entry : *entries) {
            days = 0;
            if (const std::vector<int64_t>* list = entry.getlistint64(I::days, false))
                for (int64_t day : *list) {
                    if (day < 0 || day > 6) {
                        m_call.event.Error(m_call.frame.tag,
                                           "Invalid day-of-week specified in add/update operation window rule "
                                           "request.");
                        const std::string dayText = std::to_string(day);
                        m_call.event << dayText.c_str();
                        return fail(Msg::RuleDayInvalid, text);
                    }
                    days |= 1u << day;
                }
            uint32_t weeks = kEveryWeek;
            if (const std::vector<int64_t>* list = entry.getlistint64(I::weeks, false)) {
                weeks = 0;
                for (int64_t week : *list) weeks |= static_cast<uint32_t>(week);
            }
            const long start = static_cast<long>(entry.getint64(I::startTime));
            const long end = static_cast<long>(entry.getint64(I::endTime));
            if (start >= end) {
                m_call.event.Error(m_call.frame.tag,
                                   "Do-not-run days-of-week start time not less than end time: start[%ld] end[%ld].",
                                   start, end);
                return fail(Msg::RuleTimesReversed, text);
            }
            intervals.add(static_cast<unsigned long>(start), static_cast<unsigned long>(end), days, 0, weeks);
        }
        rule.firstRuleFlag = m_window->isSet(W::firstRuleFlag) && m_window->getint64(W::firstRuleFlag) != 0 ? 1 : 0;
        rule.daysOfWeek = days;
        rule.flags =
            !m_window->isSet(W::secondRuleFlag) || m_window->getint64(W::secondRuleFlag) != 0 ? kSecondRuleFlag : 0;
        return 0;
    }

private:
    // The failure's message, with the arguments pushed before, as its text.
    long fail(unsigned long code, std::string& text) {
        char message[2048] = {};
        m_call.event.evPrintf(code, message, sizeof message);
        m_call.event.Error(m_call.frame.tag, "%s", message);
        text = message;
        return static_cast<long>(code);
    }

    const SubclientHandlers& m_manager;
    XmlCall& m_call;
    Api::OperationWindow* m_window;
    KzEntities::GenericEntity* m_entity;
};

}  // namespace

void EntityCommitHandlers::onMsgSetOperationWindowsRulesEx(std::string& xml, int operation) {
    Api::AddOperationWindowReq request;
    runXmlFrame(kSetOperationWindowsRulesEx, nullptr, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        call.event.DebugLvl(tag, 1, "Input XML For Operation Window:[%s].", call.xml.c_str());
        WindowRequest window(SubclientHandlers::of(app()), call, request);
        OperationWindowsRuleItem rule{};
        if (operation != kAdd && window.window())
            rule.ruleId = static_cast<uint32_t>(window.window()->getint64(W::ruleId));
        const std::string name = window.name();
        logReceived(call.event, tag, operation, rule.ruleId, name);
        if (operation == kDelete && rule.ruleId != 0) window.entityOfStoredRule(rule);
        window.companyGroup();
        Intervals intervals;
        std::string text, writerText;
        long code = operation == kAdd || operation == kUpdate ? window.build(rule, intervals, text) : 0;
        if (code == 0) {
            code =
                SetOperationRules(&rule, name, static_cast<long>(call.userId),
                                  static_cast<long long>(call.info->requestValue()), intervals.starts, intervals.ends,
                                  intervals.days, intervals.values, intervals.weeks, operation, writerText);
            if (operation == kAdd && window.window()) window.window()->setint64(W::ruleId, rule.ruleId);
        }
        Api::SetOperationWindowResp response;
        if (operation != kDelete && window.window())
            response.setObjectAccessor(Api::SetOperationWindowRespFields::window, *window.window());
        if (code != 0) {
            text = failureText(code, writerText, text);
            if (text.empty()) text = kGenericError;
        }
        setNestedGenericResponse(response, Api::SetOperationWindowRespFields::response, code, code ? text : "");
        const long answered = call.respond(response);
        call.event.DebugLvl(tag, 1, "Output XML:[%s].", call.xml.c_str());
        return answered;
    });
}
