// The rows of other tables that hang on a client group: its dependencies,
// component properties, policy and user associations, members and the
// settings the group read adds.

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/rows/ClientGroupRows.h"
#include "platform/entity/rows/ComponentPropertyRows.h"

#include <optional>

namespace {

DBtran* asTran(void* tran) { return static_cast<DBtran*>(tran); }

// The same values as in KZClientGroup.cpp; both sets are local to their files, so the compiler
// does not notice when they differ.
constexpr int kClientGroupEntityType = 28;
constexpr int kClientGroupComponent = 8;
constexpr int kUserAssociationEntityType = 2572;
constexpr unsigned long kHtmlDescription = 3311;
constexpr int kNumberType = 2;
// The answer of removeHtmlDescription when nothing was stored. setHtmlDescription has to tell it
// apart from a database failure.
constexpr int kNoRow = 100;

// Builds the one key form used for component properties here, so that what setHtmlDescription adds
// is found again by removeHtmlDescription.
ComponentPropertyRows::Key componentKey(unsigned long groupId, unsigned long property) {
    return {kClientGroupComponent, static_cast<long long>(groupId), static_cast<long long>(property)};
}

}  // namespace

// Like the other methods here, this uses m_id as it stands and does not load the group. A
// name-built object needs a successful lookup, getClientGroupId or create first, or the number
// passed is 0.
int KZClientGroup::getDependentGroupNames(std::vector<std::string>& names, void* tran) {
    std::vector<DbRow> rows;
    if (long status = ClientGroupRows::dependentGroupNames(asTran(tran), m_id, rows, m_error))
        return static_cast<int>(status);
    // Emptied only after the query succeeded, so a failure leaves the caller's list as it was.
    names.clear();
    for (const DbRow& row : rows) names.push_back(row[0].asText());
    return kEntityOk;
}

int KZClientGroup::getComponentNumber(unsigned long property, bool& stored, long long& value, void* tran) {
    std::optional<long long> number;
    if (long status = ComponentPropertyRows::number(asTran(tran), componentKey(m_id, property), number, &m_error))
        return static_cast<int>(status);
    stored = number.has_value();
    // A missing property gives 0, which can also be a stored number; `stored` tells the two apart.
    value = number.value_or(0);
    return kEntityOk;
}

int KZClientGroup::getSubclientPolicyIds(std::vector<long long>& ids, void* tran) {
    std::vector<DbRow> rows;
    if (long status = ClientGroupRows::subclientPolicies(asTran(tran), m_id, kClientGroupEntityType, rows, m_error))
        return static_cast<int>(status);
    ids.clear();
    for (const DbRow& row : rows) ids.push_back(row[0].asInt64());
    return kEntityOk;
}

int KZClientGroup::setHtmlDescription(bool html, void* tran) {
    // The old mark goes first so that one row remains. Finding none (100) is the normal case for a
    // first mark and does not stop the adding.
    if (int status = removeHtmlDescription(tran); status != kEntityOk && status != kNoRow) return status;
    // False is stored as a row with 0 and is not the same as having no mark.
    return static_cast<int>(ComponentPropertyRows::addNumber(asTran(tran), componentKey(m_id, kHtmlDescription),
                                                             kNumberType, html ? 1 : 0, m_error));
}

int KZClientGroup::removeHtmlDescription(void* tran) {
    std::vector<DbRow> rows;
    const ComponentPropertyRows::Key key = componentKey(m_id, kHtmlDescription);
    if (long status = ComponentPropertyRows::count(asTran(tran), key, rows, m_error)) return static_cast<int>(status);
    // The count comes back as a value in the first row, so a result of one row holding 0 also
    // means that nothing is stored.
    if (rows.empty() || rows[0][0].asInt64() == 0) return kNoRow;
    return static_cast<int>(ComponentPropertyRows::remove(asTran(tran), key, m_error));
}

int KZClientGroup::removeAllClients(void* tran) {
    return static_cast<int>(ClientGroupRows::removeMembers(asTran(tran), m_id, m_error));
}

int KZClientGroup::setCreator(unsigned long userId, void* tran) {
    return static_cast<int>(ClientGroupRows::setCreator(asTran(tran), m_id, userId, m_error));
}

int KZClientGroup::removeUserAssociations(void* tran) {
    return static_cast<int>(
        ClientGroupRows::removeUserAssociations(asTran(tran), m_id, kUserAssociationEntityType, m_error));
}

int KZClientGroup::readStoredSettings(StoredSettings& settings, void* tran) {
    DBtran* work = asTran(tran);
    // The four reads run in order and stop at the first failure. The lists read before it stay
    // filled, so settings is complete only when the answer is 0.
    long status = ComponentPropertyRows::groupProperties(work, m_id, settings.properties, m_error);
    if (status == 0) status = ClientGroupRows::roles(work, m_id, settings.roles, m_error);
    if (status == 0) status = ClientGroupRows::region(work, m_id, settings.region, m_error);
    if (status == 0) status = ClientGroupRows::liveProperties(work, m_id, settings.namedProperties, m_error);
    return static_cast<int>(status);
}
