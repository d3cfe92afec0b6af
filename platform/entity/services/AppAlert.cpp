#include "platform/entity/services/AppAlert.h"

#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/rows/AlertRuleRows.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityMgr.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

namespace Detail = KZGui::AlertDetailFields;
namespace Item = KZGui::AlertListItemFields;
namespace IdName = KZGui::IdNameFields;
namespace Recipient = KZGui::IdIdNameFields;
namespace Criteria = KZGui::AlertCriteriaFields;
namespace Entity = KzEntities::GenericEntityFields;

// The twelve recipient lists of a detail: a main list (recipient type 0 in
// the tables) and the lists of recipient types 1 and 2 of each kind.
struct RecipientList {
    FkField field;
    AlertRuleRows::Recipients kind;
    int recipientType;
};

using Kind = AlertRuleRows::Recipients;
const RecipientList kRecipientLists[] = {
    {Detail::users, Kind::Users, 0},
    {Detail::users1, Kind::Users, 1},
    {Detail::users2, Kind::Users, 2},
    {Detail::userGroups, Kind::UserGroups, 0},
    {Detail::userGroups1, Kind::UserGroups, 1},
    {Detail::userGroups2, Kind::UserGroups, 2},
    {Detail::directoryGroups, Kind::DirectoryGroups, 0},
    {Detail::directoryGroups1, Kind::DirectoryGroups, 1},
    {Detail::directoryGroups2, Kind::DirectoryGroups, 2},
    {Detail::emailRecipients, Kind::MailAddresses, 0},
    {Detail::emailRecipients1, Kind::MailAddresses, 1},
    {Detail::emailRecipients2, Kind::MailAddresses, 2},
};

// The application filters as NTnotificationProp rows: the entity type of an
// entry, its property name and the entity field the id is kept in.
struct FilterProperty {
    int entityType;
    const char* attrName;
    FkField idField;
};

const FilterProperty kFilterProperties[] = {
    {79, "App Type Filter", Entity::appTypeId},
    {78, "App Group Filter", Entity::appGroupId},
};

constexpr const char* kTokenRuleProperty = "Alert Token Rule Xml";
constexpr int kStoredPasswordType = 5;

// A failure of a request: its code, the text for the log and the answer.
struct Failure {
    int code;
    std::string text;
};

// The password in its stored form; a password already stored stays as it is.
bool sealed(FkProtectedText& password) {
    if (password.value.empty() ||
        (password.encryptionType == kStoredPasswordType && KZPassword::isStoredForm(password.value.c_str())))
        return true;
    password.value = sealPassword(password.value);
    password.encryptionType = kStoredPasswordType;
    return !password.value.empty();
}

// Seals the password of `field` of `record` and puts the stored form into
// its text copy, when the password is set.
bool sealPasswordOf(FkMessageBase& record, const FkField& password, const FkField& copy) {
    if (!record.isSet(password)) return true;
    FkProtectedText value = record.getpstringobjectByRef(password);
    if (!sealed(value)) return false;
    record.setpstringobject(password, value);
    if (record.isSet(copy)) record.setstring(copy, value.value);
    return true;
}

class AlertStore {
public:
    AlertStore(DBtran* tran, unsigned long halvornId) : m_tran(tran), m_halvornId(halvornId) {}

    // A new rule of `detail`; its id in `ruleId`.
    bool create(KZGui::AlertDetail& detail, long long& ruleId) {
        return done(AlertRuleRows::addRule(ruleOf(detail), ruleId, m_tran, &m_error)) && writeParts(ruleId, detail);
    }

    // Rule `ruleId` rewritten from `detail`.
    bool modify(long long ruleId, KZGui::AlertDetail& detail) {
        return done(AlertRuleRows::rewriteRule(ruleId, ruleOf(detail), m_tran, &m_error)) &&
               done(AlertRuleRows::removeParts(ruleId, m_tran, &m_error)) && writeParts(ruleId, detail);
    }

    // False when there is no rule `ruleId` (or it cannot be read).
    bool exists(long long ruleId) {
        bool found = false;
        if (!done(AlertRuleRows::ruleExists(ruleId, found, m_tran, &m_error))) return false;
        return found || fail(1, "Alert [" + std::to_string(ruleId) + "] does not exist.");
    }

    // Whether another rule than `ruleId` is named `name`.
    bool nameShared(long long ruleId, const std::string& name, bool& shared) {
        long long count = 0;
        if (!done(AlertRuleRows::namesakes(ruleId, name, count, m_tran, &m_error))) return false;
        shared = count > 0;
        return true;
    }

    // The stored detail of rule `ruleId`.
    bool read(long long ruleId, KZGui::AlertDetail& detail) {
        std::optional<DbRow> rule;
        if (!done(AlertRuleRows::rule(ruleId, rule, m_tran, &m_error))) return false;
        if (!rule) return fail(1, "Alert [" + std::to_string(ruleId) + "] does not exist.");
        std::optional<std::string> stored;
        if (!done(AlertRuleRows::storedDetail(ruleId, stored, m_tran, &m_error))) return false;
        if (stored && detail.unserialize(*stored) != 0)
            return fail(1, "The stored detail of alert [" + std::to_string(ruleId) + "] does not decode.");
        const DbRow& row = *rule;
        auto& item = *detail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
        setIdName(item, Item::alert, ruleId, row[4].asText());
        setIdName(item, Item::category, row[0].asInt64(), row[1].asText());
        setIdName(item, Item::alertType, row[2].asInt64(), row[3].asText());
        setIdName(item, Item::owner, row[8].asInt64(), row[9].asText());
        item.setint64(Item::requestTime, row[5].asInt64());
        if (!row[6].asText().empty()) item.setstring(Item::description, row[6].asText());
        item.setint64(Item::notifTypeMask, row[7].asInt64());
        item.setint64(Item::status, row[10].asInt64());
        item.setint64(Item::state, row[11].asInt64());
        if (!row[12].asText().empty()) detail.setstring(Detail::entityList, row[12].asText());
        return readRecipients(ruleId, detail) && readCriteria(ruleId, detail) && readProperties(ruleId, detail);
    }

    const Failure& failure() const { return m_failure; }

private:
    static void setIdName(FkMessageBase& item, const FkField& field, long long id, const std::string& name) {
        auto& record = *item.getObjectAccessor<KZGui::IdName>(true, field);
        record.setint64(IdName::id, id);
        record.setstring(IdName::name, name);
    }

    AlertRuleRows::Rule ruleOf(KZGui::AlertDetail& detail) {
        auto& item = *detail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem);
        auto idOf = [&item](const FkField& field) {
            const auto* record = item.getObjectAccessor<KZGui::IdName>(false, field);
            return record ? record->getint64(IdName::id) : 0;
        };
        const auto* alert = item.getObjectAccessor<KZGui::IdName>(false, Item::alert);
        const auto* locale = detail.getObjectAccessor<KZGui::AlertLocale>(false, Detail::locale);
        const int64_t requested = item.getint64(Item::requestTime);
        return {idOf(Item::category),
                idOf(Item::alertType),
                alert ? alert->getstring(IdName::name) : std::string(),
                requested ? requested : static_cast<int64_t>(std::time(nullptr)),
                item.getstring(Item::description),
                item.getint64(Item::notifTypeMask),
                idOf(Item::owner),
                locale ? locale->getint64(KZGui::AlertLocaleFields::localeId) : 0,
                item.getint64(Item::status),
                item.getint64(Item::state),
                detail.getstring(Detail::entityList),
                m_halvornId};
    }

    // Recipients, criteria, filters, token rule, and the document of the rest.
    bool writeParts(long long ruleId, KZGui::AlertDetail& detail) {
        for (const RecipientList& list : kRecipientLists)
            for (const KZGui::IdIdName& entry : alertEntries<KZGui::IdIdName>(detail, list.field)) {
                const AlertRuleRows::Recipient recipient{entry.getint64(Recipient::id),
                                                         entry.getstring(Recipient::name),
                                                         entry.getint64(Recipient::escalationLevel)};
                if (!done(AlertRuleRows::addRecipient(list.kind, ruleId, list.recipientType, recipient, m_tran,
                                                      &m_error)))
                    return false;
            }
        for (const KZGui::AlertCriteria& criterion : alertEntries<KZGui::AlertCriteria>(detail, Detail::criteria)) {
            const AlertRuleRows::Criterion row{
                criterion.getint64(Criteria::criteriaId), criterion.getint64(Criteria::escalationLevel),
                criterion.getint64(Criteria::repeatSetting1), criterion.getint64(Criteria::repeatSetting2),
                criterion.getint64(Criteria::repeatSetting3)};
            if (!done(AlertRuleRows::addCriterion(ruleId, row, m_tran, &m_error))) return false;
        }
        if (auto* filters = detail.getObjectAccessor<KZGui::Record33>(false, Detail::appTypeFilters))
            for (const KzEntities::GenericEntity& entry :
                 alertEntries<KzEntities::GenericEntity>(*filters, KZGui::Record33Fields::entities))
                for (const FilterProperty& property : kFilterProperties)
                    if (entry.getint64(Entity::entityType) == property.entityType &&
                        !addProperty(ruleId, property.attrName, std::to_string(entry.getint64(property.idField))))
                        return false;
        if (!detail.getstring(Detail::tokenRule).empty() &&
            !addProperty(ruleId, kTokenRuleProperty, detail.getstring(Detail::tokenRule)))
            return false;
        std::string document;
        if (!storedDocument(detail, document)) return false;
        return done(AlertRuleRows::storeDetail(ruleId, document, m_tran, &m_error));
    }

    bool addProperty(long long ruleId, const char* name, const std::string& value) {
        return done(AlertRuleRows::addProperty(ruleId, name, value, m_tran, &m_error));
    }

    // The detail without what the tables hold, its passwords in stored form.
    bool storedDocument(const KZGui::AlertDetail& detail, std::string& document) {
        KZGui::AlertDetail rest(detail);
        KZGui::AlertListItem item;
        const auto* given = rest.getObjectAccessor<KZGui::AlertListItem>(false, Detail::listItem);
        if (given && given->isSet(Item::escalatedNotifTypeMask))
            item.setint64(Item::escalatedNotifTypeMask, given->getint64(Item::escalatedNotifTypeMask));
        rest.setObjectAccessor(Detail::listItem, item);
        for (const RecipientList& list : kRecipientLists)
            if (rest.isSet(list.field)) rest.setlistobject(list.field, std::vector<KZGui::IdIdName>());
        if (rest.isSet(Detail::entityList)) rest.setstring(Detail::entityList, "");
        if (rest.isSet(Detail::tokenRule)) rest.setstring(Detail::tokenRule, "");
        if (rest.isSet(Detail::appTypeFilters)) rest.setObjectAccessor(Detail::appTypeFilters, KZGui::Record33());
        for (KZGui::CmdBrowseInfo& command : alertEntries<KZGui::CmdBrowseInfo>(rest, Detail::commands))
            if (!sealPasswordOf(command, KZGui::CmdBrowseInfoFields::password,
                                KZGui::CmdBrowseInfoFields::passwordText))
                return fail(1, "A password of a run-command action could not be stored.");
        for (KZGui::AlertNotifMsg& message : alertEntries<KZGui::AlertNotifMsg>(rest, Detail::notifications)) {
            auto* account =
                message.getObjectAccessor<KZGui::AlertNotifAccount>(false, KZGui::AlertNotifMsgFields::account);
            if (account && !sealPasswordOf(*account, KZGui::AlertNotifAccountFields::password,
                                           KZGui::AlertNotifAccountFields::passwordText))
                return fail(1, "A password of a notification could not be stored.");
        }
        if (rest.serialize(document, true) != 0) return fail(1, "The alert detail could not be encoded.");
        return true;
    }

    bool readRecipients(long long ruleId, KZGui::AlertDetail& detail) {
        for (const RecipientList& list : kRecipientLists) {
            std::vector<DbRow> rows;
            if (!done(AlertRuleRows::recipients(list.kind, ruleId, list.recipientType, rows, m_tran, &m_error)))
                return false;
            if (rows.empty() && !detail.isSet(list.field)) continue;
            std::vector<KZGui::IdIdName> entries;
            for (const DbRow& row : rows) {
                KZGui::IdIdName entry;
                entry.setint64(Recipient::id, row[0].asInt64());
                entry.setint64(Recipient::escalationLevel, row[1].asInt64());
                entry.setstring(Recipient::name, row[2].asText());
                entries.push_back(std::move(entry));
            }
            detail.setlistobject(list.field, entries);
        }
        return true;
    }

    // The criteria in the order written; each keeps the parameters the
    // document holds for it.
    bool readCriteria(long long ruleId, KZGui::AlertDetail& detail) {
        std::vector<DbRow> rows;
        if (!done(AlertRuleRows::criteria(ruleId, rows, m_tran, &m_error))) return false;
        if (rows.empty() && !detail.isSet(Detail::criteria)) return true;
        const std::vector<KZGui::AlertCriteria> stored = alertEntries<KZGui::AlertCriteria>(detail, Detail::criteria);
        std::vector<KZGui::AlertCriteria> criteria;
        for (size_t k = 0; k < rows.size(); ++k) {
            KZGui::AlertCriteria criterion = k < stored.size() ? stored[k] : KZGui::AlertCriteria();
            const FkField* fields[] = {&Criteria::criteriaId, &Criteria::escalationLevel, &Criteria::repeatSetting1,
                                       &Criteria::repeatSetting2, &Criteria::repeatSetting3};
            for (size_t column = 0; column < 5; ++column) {
                const int64_t value = rows[k][column].asInt64();
                if (value != 0 || criterion.isSet(*fields[column])) criterion.setint64(*fields[column], value);
            }
            criteria.push_back(std::move(criterion));
        }
        detail.setlistobject(Detail::criteria, criteria);
        return true;
    }

    bool readProperties(long long ruleId, KZGui::AlertDetail& detail) {
        std::vector<KzEntities::GenericEntity> filters;
        for (const FilterProperty& property : kFilterProperties) {
            std::vector<DbRow> rows;
            if (!done(AlertRuleRows::propertyValues(ruleId, property.attrName, rows, m_tran, &m_error))) return false;
            for (const DbRow& row : rows) {
                KzEntities::GenericEntity entry;
                entry.setint64(Entity::entityType, property.entityType);
                entry.setint64(property.idField, row[0].asInt64());
                filters.push_back(std::move(entry));
            }
        }
        if (!filters.empty() || detail.isSet(Detail::appTypeFilters)) {
            KZGui::Record33 record;
            record.setlistobject(KZGui::Record33Fields::entities, filters);
            detail.setObjectAccessor(Detail::appTypeFilters, record);
        }
        std::optional<std::string> token;
        if (!done(AlertRuleRows::propertyValue(ruleId, kTokenRuleProperty, token, m_tran, &m_error))) return false;
        if (token) detail.setstring(Detail::tokenRule, *token);
        return true;
    }

    // True for 0; else the database's code and text are the failure.
    bool done(long status) { return status == 0 || fail(static_cast<int>(status), m_error); }

    bool fail(int code, std::string text) {
        m_failure = {code, std::move(text)};
        return false;
    }

    DBtran* m_tran;
    unsigned long m_halvornId;
    std::string m_error;
    Failure m_failure{0, ""};
};

std::string hexType(unsigned long type) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lX", type);
    return text;
}

// The alert record of a detail's list item, or null.
KZGui::IdName* alertOf(KZGui::AlertDetail& detail) {
    auto* item = detail.getObjectAccessor<KZGui::AlertListItem>(false, Detail::listItem);
    return item ? item->getObjectAccessor<KZGui::IdName>(false, Item::alert) : nullptr;
}

}  // namespace

const FkField kAlertRecipientLists[12] = {
    kRecipientLists[0].field, kRecipientLists[1].field, kRecipientLists[2].field,  kRecipientLists[3].field,
    kRecipientLists[4].field, kRecipientLists[5].field, kRecipientLists[6].field,  kRecipientLists[7].field,
    kRecipientLists[8].field, kRecipientLists[9].field, kRecipientLists[10].field, kRecipientLists[11].field,
};

AppAlert::AppAlert() = default;
AppAlert::~AppAlert() = default;

int AppAlert::controlALertsSystem(unsigned long halvornId, unsigned long localeId, unsigned long userId,
                                  unsigned long messageType, std::string& xml, void* tran) {
    // A failure without an answer: the request text never stays behind.
    auto refused = [this, &xml](int code, const std::string& text) {
        xml.clear();
        return fail(code, text);
    };
    const bool changes = messageType == kCreateRequest || messageType == kModifyRequest;
    if (!changes && messageType != kDetailRequest)
        return refused(1, "The alert service does not serve requests of type [" + hexType(messageType) + "].");
    const long long requestValue = static_cast<long long>(MessageInfo::makeRequestValue(localeId, 0));
    if (changes) {
        EvSecurityMgr security(requestValue);
        if (security.canManageRarazize(userId, static_cast<long>(halvornId)) != 1) {
            const std::string refusal = security.getResponseString();
            xml = encodeGenericResponse(KZGui::GenericResp(), -1, refusal);
            return fail(-1, refusal);
        }
    }
    auto failed = [this, &xml](const AlertStore& store, bool answer) {
        const Failure& failure = store.failure();
        xml = answer ? encodeGenericResponse(KZGui::GenericResp(), failure.code, failure.text) : std::string();
        return fail(failure.code ? failure.code : 1, failure.text);
    };
    if (messageType == kDetailRequest) {
        KZGui::AlertDetailReq request;
        if (request.unserialize(xml) != 0) return refused(1, "The alert detail request could not be decoded.");
        // A read: inside the caller's open transaction when there is one.
        AlertStore reader(nullptr, halvornId);
        KZGui::AlertDetailResp response;
        auto& detail = *response.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertDetailRespFields::detail);
        if (!reader.read(request.getint64(KZGui::AlertDetailReqFields::alertId), detail)) return failed(reader, false);
        return response.serialize(xml, true) == 0 ? 0 : refused(1, "The alert detail could not be encoded.");
    }
    // The request's writes are one savepoint of the caller's transaction.
    DBtran own(true);
    if (!own.isStarted()) return refused(1, own.errorText());
    AlertStore store(&own, halvornId);
    if (messageType == kCreateRequest) {
        KZGui::AlertCreateReq request;
        if (request.unserialize(xml) != 0) return refused(1, "The alert create request could not be decoded.");
        long long ruleId = 0;
        if (!store.create(*request.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertCreateReqFields::detail),
                          ruleId))
            return failed(store, true);
        if (long status = own.commitTran()) return refused(static_cast<int>(status), own.errorText());
        KZGui::AlertCreateResp response;
        response.setint64(KZGui::AlertCreateRespFields::alertId, ruleId);
        return response.serialize(xml, true) == 0 ? 0 : refused(1, "The alert answer could not be encoded.");
    }
    KZGui::AlertModifyReq request;
    if (request.unserialize(xml) != 0) return refused(1, "The alert modify request could not be decoded.");
    auto& detail = *request.getObjectAccessor<KZGui::AlertDetail>(true, KZGui::AlertModifyReqFields::detail);
    const KZGui::IdName* alert = alertOf(detail);
    const long long ruleId = alert ? alert->getint64(IdName::id) : 0;
    const std::string name = alert ? alert->getstring(IdName::name) : std::string();
    bool shared = false;
    if (!store.exists(ruleId) || !store.nameShared(ruleId, name, shared) || !store.modify(ruleId, detail))
        return failed(store, true);
    if (long status = own.commitTran()) return refused(static_cast<int>(status), own.errorText());
    // A name that another alert also has is stored, with a notice.
    std::string notice;
    if (shared) {
        EvEvent event;
        event.setLocaleId(requestValue);
        event << name.c_str();
        notice = event.evPrintf(kChangedWithNotice);
    }
    xml = encodeGenericResponse(KZGui::GenericResp(), shared ? kChangedWithNotice : 0, notice);
    return 0;
}
