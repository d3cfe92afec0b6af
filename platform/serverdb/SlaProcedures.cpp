// The SLA settings of entities as the SLA property requests keep them.
//
// RptGetSLAConfigurationOfEntity (?1 an App::SetSLAPropertyReq): answers the
// request's entries, without its header, each filled from where its kind is
// stored: the Halvorn's SLA days (its "SLAInterval" setting), a client group's
// exclusion, reason, field-3 number and days (its component properties), a
// plan's exclusion ("Exclude From SLA" of App_PlanProp), a subclient's and a
// client's exclusion and reason ("ExcludeFromSLA", "ExcludeFromSLAReason").
// Entries of other kinds come back as they were sent.
//
// AppPlanSLAOptionsSetV2 (?1 user, ?2 plan, ?3 locale, ?4 Api::SLAOptions):
// stores the plan's exclusion and answers an App::GenericResp, code 0, or 1
// with a text for a plan that does not exist.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Entry = App::EntitySLAPropertyFields;
namespace Entity = KzEntities::GenericEntityFields;

// Answers one read and one write of SLA settings, each taking its input as message text from the
// call's arguments and pushing its result as a row. The read walks the request's entries and lets
// fillEntry pick a reader by entity type; the write retires a plan's current exclusion and inserts
// the new one. Both sides share one storage rule: the current value of a property is the row whose
// modified is 0, and a retired row keeps the time of its replacement there. The helpers pass a
// nonzero status up unchanged, and the two entry functions turn it into the error text.
constexpr int kNotADocument = 9400;
constexpr long long kHalvornKind = 1, kClientKind = 3, kSubclientKind = 7, kClientGroupKind = 28, kPlanKind = 158;
constexpr long long kLocalHalvorn = 2, kClientGroupComponent = 8;
// These are propertyTypeId values of APP_ComponentProp rows whose componentType is
// kClientGroupComponent, so they have to match the numbers in the stored rows.
constexpr long long kGroupSlaDays = 3950, kGroupExclude = 3952, kGroupReEnableInterval = 3953,
                    kGroupExcludeReason = 3954;
constexpr long long kHalvornSlaDaysDefault = 1;

// Returns the code it is given, so that a caller can set the error text and leave in one return
// statement.
int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

// The first value of `sql`'s first row, or `fallback` when there is none.
int firstValue(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params, DbValue fallback,
               DbValue& value) {
    std::vector<DbRow> rows;
    if (int rc = call.query(sql, params, &rows)) return rc;
    // A null in the first column counts as absent and gives the fallback, while a stored empty
    // text is returned as it is. When the query fails, value is left untouched.
    value = rows.empty() || rows[0].empty() || rows[0][0].isNull() ? fallback : rows[0][0];
    return 0;
}

// A current property of `table` (APP_ClientProp, APP_SubClientProp, App_PlanProp).
int propertyOf(ProcedureCall& call, const char* table, long long owner, const char* name, DbValue& value) {
    // A table name cannot be a bound parameter, so it is joined into the text; the callers here
    // pass literals only. Should several rows have modified = 0, the one with the highest id wins.
    // A missing property reads as an empty text, not as an error.
    return firstValue(call,
                      std::string("SELECT attrVal FROM ") + table +
                          " WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0 ORDER BY id DESC LIMIT 1",
                      {owner, std::string(name)}, DbValue(std::string()), value);
}

// Groups key their properties by number instead of by name and split them over typed columns, so
// the caller passes longVal or stringVal to match the property it asks for.
int groupProperty(ProcedureCall& call, long long groupId, long long property, const char* column, DbValue& value) {
    return firstValue(call,
                      std::string("SELECT ") + column +
                          " FROM APP_ComponentProp WHERE componentType = ?1 AND componentId = ?2 AND "
                          "propertyTypeId = ?3 AND modified = 0 ORDER BY id DESC LIMIT 1",
                      {kClientGroupComponent, groupId, property}, DbValue(), value);
}

// The exclusion and reason a client or subclient keeps as two properties.
int fillExclusion(ProcedureCall& call, const char* table, long long owner, FkMessageBase& entry) {
    // Both properties are read before the entry is changed, so a failed read leaves the entry as
    // it was.
    DbValue excluded, reason;
    if (int rc = propertyOf(call, table, owner, "ExcludeFromSLA", excluded)) return rc;
    if (int rc = propertyOf(call, table, owner, "ExcludeFromSLAReason", reason)) return rc;
    // The stored number is reduced to 0 or 1: a stored 5 is answered as 1.
    entry.setint64(Entry::excludeFromSla, excluded.asInt64() != 0);
    if (!reason.asText().empty()) entry.setstring(Entry::excludeReason, reason.asText());
    return 0;
}

int fillGroup(ProcedureCall& call, long long groupId, FkMessageBase& entry) {
    // As in fillExclusion, the four reads come first and the entry is filled only when they have
    // succeeded. The reason is set only when it is not empty; the other three fields are set
    // whatever was found.
    DbValue excluded, reEnable, reason, days;
    if (int rc = groupProperty(call, groupId, kGroupExclude, "longVal", excluded)) return rc;
    if (int rc = groupProperty(call, groupId, kGroupReEnableInterval, "longVal", reEnable)) return rc;
    if (int rc = groupProperty(call, groupId, kGroupExcludeReason, "stringVal", reason)) return rc;
    if (int rc = groupProperty(call, groupId, kGroupSlaDays, "longVal", days)) return rc;
    entry.setint64(Entry::excludeFromSla, excluded.asInt64() != 0);
    entry.setint64(Entry::reEnableInterval, reEnable.asInt64());
    if (!reason.asText().empty()) entry.setstring(Entry::excludeReason, reason.asText());
    entry.setint64(Entry::slaDays, days.asInt64());
    return 0;
}

int fillEntry(ProcedureCall& call, FkMessageBase& entry) {
    // The accessor is asked not to create the part, so an entry without an entity gives null here
    // and goes back unchanged.
    const auto* entity = entry.getObjectAccessor<KzEntities::GenericEntity>(false, Entry::entity);
    if (!entity) return 0;
    switch (entity->getint64(Entity::entityType)) {
    case kHalvornKind: {
        // Without a current SLAInterval row the fallback applies: no row answers 1 day, a row
        // holding 3 answers 3.
        DbValue days;
        if (int rc = firstValue(call,
                                "SELECT value FROM APP_HalvornSetting WHERE halvornId = ?1 AND name = 'SLAInterval' "
                                "AND modified = 0 ORDER BY id DESC LIMIT 1",
                                {kLocalHalvorn}, DbValue(kHalvornSlaDaysDefault), days))
            return rc;
        entry.setint64(Entry::slaDays, days.asInt64());
        return 0;
    }
    case kClientGroupKind: return fillGroup(call, entity->getint64(Entity::clientGroupId), entry);
    // Of the entry's SLA fields a plan fills only the exclusion; reason and days stay as they were
    // sent.
    case kPlanKind: {
        DbValue excluded;
        if (int rc = propertyOf(call, "App_PlanProp", entity->getint64(Entity::planId), "Exclude From SLA", excluded))
            return rc;
        entry.setint64(Entry::excludeFromSla, excluded.asInt64() != 0);
        return 0;
    }
    case kSubclientKind: return fillExclusion(call, "APP_SubClientProp", entity->getint64(Entity::subclientId), entry);
    case kClientKind: return fillExclusion(call, "APP_ClientProp", entity->getint64(Entity::clientId), entry);
    default: return 0;
    }
}

int slaConfigurationOfEntity(ProcedureCall& call, std::string* error) {
    App::SetSLAPropertyReq request;
    if (request.unserialize(call.args().at(0).asText()) != 0)
        return failed(error, "RptGetSLAConfigurationOfEntity: the request is no SLA property request", kNotADocument);
    App::SetSLAPropertyReq answer;
    // The list belongs to the request and its entries are filled in place, then handed to a fresh
    // message. The first entry that fails ends the call, so no partly filled list is answered.
    auto* entries = request.getlistobject<App::EntitySLAProperty>(App::SetSLAPropertyReqFields::entities, true);
    for (auto& entry : *entries)
        if (int rc = fillEntry(call, entry)) return failed(error, call.error(), rc);
    answer.setlistobject(App::SetSLAPropertyReqFields::entities, *entries);
    return call.answerXml(answer, "RptGetSLAConfigurationOfEntity", error);
}

int planSlaOptionsSet(ProcedureCall& call, std::string* error) {
    const long long planId = call.args().at(1).asInt64();
    Api::SLAOptions options;
    // Unreadable options fail the call with kNotADocument, whereas an unknown plan below is an
    // ordinary result: the row carries code 1 and the function returns 0.
    if (options.unserialize(call.args().at(3).asText()) != 0)
        return failed(error, "AppPlanSLAOptionsSetV2: the SLA options cannot be read", kNotADocument);
    std::vector<DbRow> plans;
    if (int rc = call.query("SELECT 1 FROM App_Plan WHERE id = ?1", {planId}, &plans))
        return failed(error, call.error(), rc);
    if (plans.empty()) {
        call.result.push_back(
            {DbValue(encodeGenericResponse(App::GenericResp(), 1, "The plan does not exist.", false))});
        return 0;
    }
    // The exclusion is kept as the text 1 or 0 in attrVal, which fillEntry reads back as a number
    // for a plan.
    const std::string excluded = options.getint64(Api::SLAOptionsFields::excludeFromSla) != 0 ? "1" : "0";
    // The two statements belong together: if the update stood without the insert, the plan would
    // have no row with modified = 0 and its exclusion would read as missing.
    const int rc = call.allOrNothing([&] {
        // The old row has to be retired before the new one is inserted, because the condition
        // modified = 0 would match the new row too. A plan going from 1 to 0 ends with the old row
        // stamped with the current time and a new row of value 0 and modified 0.
        if (int status = call.execute("UPDATE App_PlanProp SET modified = CAST(strftime('%s','now') AS INTEGER) "
                                      "WHERE componentNameId = ?1 AND attrName = 'Exclude From SLA' AND modified = 0",
                                      {planId}))
            return status;
        return call.execute(
            "INSERT INTO App_PlanProp (componentNameId, attrName, attrVal, modified) "
            "VALUES (?1, 'Exclude From SLA', ?2, 0)",
            {planId, excluded});
    });
    if (rc != 0) return failed(error, call.error(), rc);
    call.result.push_back({DbValue(encodeGenericResponse(App::GenericResp(), 0, "", false))});
    return 0;
}

// These objects have namespace scope, so they are constructed during static initialisation and tie
// each procedure name to its function.
ServerProcedureRegistration slaConfiguration("RptGetSLAConfigurationOfEntity", slaConfigurationOfEntity);
ServerProcedureRegistration planSlaOptions("AppPlanSLAOptionsSetV2", planSlaOptionsSet);

}  // namespace
