/*
 * Keeps one client group in memory and moves it to and from the database through ClientGroupRows.
 * Reads go through ensureLoaded, which calls load once and then answers from the members. Setters
 * only stage: changed fields raise a flag of their own, and flag bits collect in m_setBits and
 * m_clearedBits until create or writeRow merges them into m_flag. Statuses are passed up unchanged
 * with 0 as success, and the text of a failure is left in m_error.
 */
#include "platform/entity/classes/KZClientGroup.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/ClientGroupRows.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

DBtran* asTran(void* tran) { return static_cast<DBtran*>(tran); }

// Entity type under which the company and plan associations name a client group.
// KZClientGroupRecords.cpp holds its own copies of both numbers, so a change here has to be made
// there too.
constexpr int kClientGroupEntityType = 28;
constexpr int kClientGroupComponent = 8;

}  // namespace

int KZClientGroup::notFound() {
    // The text follows the key load searched with: a nonzero number is named even on a name-built
    // object, and the name is used only while the number is still 0.
    m_error = m_id != 0 || !m_byName ? "the client group " + std::to_string(m_id) + " does not exist"
                                     : "no client group is named [" + m_name + "]";
    return kEntityNotFound;
}

int KZClientGroup::load(void* tran) {
    std::vector<DbRow> rows;
    // The name is the key only until a number is known. The first successful load sets m_id, so a
    // later lookup of the same object goes by number.
    const bool byName = m_byName && m_id == 0;
    if (long status = byName ? ClientGroupRows::groupNamed(asTran(tran), m_name, rows, m_error)
                             : ClientGroupRows::group(asTran(tran), m_id, rows, m_error))
        return static_cast<int>(status);
    if (rows.empty()) return notFound();
    const DbRow& row = rows[0];
    m_id = static_cast<unsigned long>(row[0].asInt64());
    // A staged field keeps the caller's value and the others take the stored one. This lets
    // writeRow load after a setter has run without losing the change.
    if (!m_nameStaged) m_name = row[1].asText();
    if (!m_descriptionStaged) m_description = row[2].asText();
    // Taken without a check, because staged bits wait in the two masks and not in m_flag.
    m_flag = static_cast<unsigned long>(row[3].asInt64());
    if (!m_userStaged) m_userId = static_cast<unsigned long>(row[4].asInt64());
    if (!m_origStaged) m_origHalvornId = static_cast<unsigned long>(row[5].asInt64());
    m_loaded = true;
    return kEntityOk;
}

int KZClientGroup::lookup(void* tran) {
    // Drops the loaded mark first, so the row is read again even when the object already has it.
    m_loaded = false;
    return load(tran);
}

int KZClientGroup::nameTaken(void* tran) {
    bool taken = false;
    // m_id goes along as the group asking: 0 from create, the loaded group's number when writeRow
    // renames.
    if (long status = ClientGroupRows::nameTakenByOther(asTran(tran), m_name, m_id, taken, m_error))
        return static_cast<int>(status);
    if (!taken) return kEntityOk;
    m_error = "a client group named [" + m_name + "] exists already";
    return kDuplicateName;
}

int KZClientGroup::create(void* tran) {
    if (m_name.empty()) {
        m_error = "a client group needs a name";
        return kEntityBadValue;
    }
    // A new group has no number yet, and nameTaken must not be given one left from an earlier
    // load.
    m_id = 0;
    if (int status = nameTaken(tran)) return status;
    const long long now = static_cast<long long>(std::time(nullptr));
    // Staged bits laid over the current ones. With m_flag 0x1, 0x4000000 set and 0x1 cleared, the
    // result is 0x4000000. m_flag itself changes only after the row is stored.
    const unsigned long flag = (m_flag | m_setBits) & ~m_clearedBits;
    if (long status = ClientGroupRows::addGroup(asTran(tran), {m_name, m_description, flag, m_userId, m_origHalvornId},
                                                now, m_error))
        return static_cast<int>(status);
    // Has to be read straight after the group's row is added, since the property rows below are
    // inserts too and need this number.
    m_id = static_cast<unsigned long>(dbLastInsertId(asTran(tran)));
    auto property = [&](const char* name, const std::string& value) {
        return ClientGroupRows::addProperty(asTran(tran), m_id, name, value, now, m_error);
    };
    if (m_edcType != 0)
        if (long status = property(kEDCInstanceType, std::to_string(m_edcType))) return static_cast<int>(status);
    if (m_edcAssociation)
        if (long status = property(kEDCInstanceAssociation, "1")) return static_cast<int>(status);
    // Reached only when every row was stored. Clearing the stages here keeps a following update
    // from writing the same row again.
    m_flag = flag;
    m_setBits = m_clearedBits = 0;
    m_nameStaged = m_descriptionStaged = m_userStaged = m_origStaged = false;
    m_loaded = true;
    return kEntityOk;
}

int KZClientGroup::update(void* tran) {
    // The row is rewritten only for a staged field or bit. A change of just the throttle or the
    // association leaves it alone.
    if (m_nameStaged || m_descriptionStaged || m_userStaged || m_origStaged || m_setBits || m_clearedBits)
        if (int status = writeRow(tran)) return status;
    if (m_unsetAssociation) {
        if (long status = ClientGroupRows::retireProperty(asTran(tran), m_id, kEDCInstanceAssociation,
                                                          static_cast<long long>(std::time(nullptr)), m_error))
            return static_cast<int>(status);
        m_unsetAssociation = false;
    }
    // Tested against 0 and not for truth, because 0 is a staged "disable" and -1 means nothing is
    // staged.
    if (m_throttle >= 0)
        if (int status = writeThrottle(tran)) return status;
    return kEntityOk;
}

// The live row retired and the new state added, as every group property changes.
int KZClientGroup::writeThrottle(void* tran) {
    // One time serves both calls, so the old row ends at the moment the new one begins.
    const long long now = static_cast<long long>(std::time(nullptr));
    if (long status = ClientGroupRows::retireProperty(asTran(tran), m_id, kNetworkThrottleEnabled, now, m_error))
        return static_cast<int>(status);
    if (long status = ClientGroupRows::addProperty(asTran(tran), m_id, kNetworkThrottleEnabled,
                                                   std::to_string(m_throttle), now, m_error))
        return static_cast<int>(status);
    // Unstaged only after both calls succeeded; after a failure the switch stays staged for
    // another update.
    m_throttle = -1;
    return kEntityOk;
}

int KZClientGroup::liveProperty(const char* name, std::vector<DbRow>& rows, void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    return static_cast<int>(ClientGroupRows::liveProperty(asTran(tran), m_id, name, rows, m_error));
}

int KZClientGroup::isNetworkThrottleEnabled(bool& enabled, void* tran) {
    std::vector<DbRow> rows;
    if (int status = liveProperty(kNetworkThrottleEnabled, rows, tran)) return status;
    // Text other than "0" counts as enabled. With no row the caller's value stands, so it should
    // be preset to the wanted default.
    if (!rows.empty()) enabled = rows[0][0].asText() != "0";
    return kEntityOk;
}

int KZClientGroup::writeRow(void* tran) {
    // updateGroup is given all the columns, so the unstaged ones must hold their stored values
    // first. Without the load, a lone setDescription would write an empty name.
    if (int status = ensureLoaded(tran)) return status;
    if (m_nameStaged)
        if (int status = nameTaken(tran)) return status;
    const unsigned long flag = (m_flag | m_setBits) & ~m_clearedBits;
    if (long status =
            ClientGroupRows::updateGroup(asTran(tran), m_id, {m_name, m_description, flag, m_userId, m_origHalvornId},
                                         static_cast<long long>(std::time(nullptr)), m_error))
        return static_cast<int>(status);
    m_flag = flag;
    m_setBits = m_clearedBits = 0;
    m_nameStaged = m_descriptionStaged = m_userStaged = m_origStaged = false;
    return kEntityOk;
}

int KZClientGroup::remove(void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    // Used only when the caller brings no transaction. It lets the deletion commit or roll back as
    // a whole; a caller's transaction is neither committed nor rolled back here, even on failure.
    DBtran own(false);
    DBtran* work = asTran(tran);
    if (work == nullptr) {
        if (long status = own.startTran()) {
            m_error = own.errorText();
            return static_cast<int>(status);
        }
        work = &own;
    }
    if (long status = ClientGroupRows::removeGroup(work, m_id, kClientGroupComponent, m_error)) {
        if (work == &own) own.rollbackTran();
        return static_cast<int>(status);
    }
    if (work == &own)
        if (long status = own.commitTran()) {
            m_error = own.errorText();
            return static_cast<int>(status);
        }
    // The members no longer match a stored row, so the next read has to go to the database again.
    m_loaded = false;
    return kEntityOk;
}

int KZClientGroup::getClientGroupId(unsigned long& id, void* tran) {
    if (m_id == 0 && m_byName) {
        int status = load(tran);
        // A missing name is not an error here: m_id is still 0 and is handed out as the answer.
        // Other failures return with id untouched.
        if (status != kEntityOk && status != kEntityNotFound) return status;
    }
    id = m_id;
    return kEntityOk;
}

int KZClientGroup::getName(std::string& name, void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    name = m_name;
    return kEntityOk;
}

int KZClientGroup::getDescription(std::string& description, void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    description = m_description;
    return kEntityOk;
}

int KZClientGroup::hasFlag(unsigned long bit, bool& set, void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    // Looks at the loaded flag alone, so a bit staged by a setter shows only after create or
    // update.
    set = (m_flag & bit) != 0;
    return kEntityOk;
}

int KZClientGroup::stage(unsigned long bit, bool on) {
    // Each call enters the bit in one mask and takes it out of the other, so the last call wins:
    // on and then off leaves it only in m_clearedBits.
    if (on)
        m_setBits |= bit, m_clearedBits &= ~bit;
    else
        m_clearedBits |= bit, m_setBits &= ~bit;
    return kEntityOk;
}

int KZClientGroup::isCompanyClientGroup(bool& company, void* tran) {
    // A company marked for deletion no longer holds its groups: its clean-up deletes them.
    if (int status = ensureLoaded(tran)) return status;
    return static_cast<int>(
        ClientGroupRows::isCompanyGroup(asTran(tran), m_id, kClientGroupEntityType, company, m_error));
}

int KZClientGroup::isPlanClientGroup(bool& plan, void* tran) {
    if (int status = ensureLoaded(tran)) return status;
    return static_cast<int>(ClientGroupRows::isPlanGroup(asTran(tran), m_id, kClientGroupEntityType, plan, m_error));
}

int KZClientGroup::getAssociatedEDCInstanceType(unsigned long& type, void* tran) {
    std::vector<DbRow> rows;
    if (int status = liveProperty(kEDCInstanceType, rows, tran)) return status;
    // strtoul gives 0 for text that does not start with a number, so such a value reads the same
    // as no stored type.
    type = rows.empty() ? 0 : std::strtoul(rows[0][0].asText().c_str(), nullptr, 10);
    return kEntityOk;
}

int KZClientGroup::isEDCAssociated(bool& associated, void* tran) {
    std::vector<DbRow> rows;
    if (int status = liveProperty(kEDCInstanceAssociation, rows, tran)) return status;
    // The presence of text decides, not its value; create stores "1".
    associated = !rows.empty() && !rows[0][0].asText().empty();
    return kEntityOk;
}
