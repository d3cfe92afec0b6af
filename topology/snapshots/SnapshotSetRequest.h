#pragma once
// The set requests of snapshot volume units and their workflows share one
// road: the browser session (the frame), item 8515's rights check, the
// operation item 4001 and the end item 2052 acting only after it passed, the
// other items handed to the family, one answer (status 0 with a text on the
// first failure, which ends the request; else 1 or the new id), then the
// alert when it holds a comment and the console audit.

#include "catalogue/ItemId.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/snapshots/SnapshotVolumeRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The 32-bit word at `at` of an item's payload; bytes past its end are 0.
uint32_t itemWord(const char* data, unsigned int length, size_t at);
// The text after an item's first `at` bytes, up to its NUL or its end.
std::string itemText(const char* data, unsigned int length, size_t at);
// The backup set of the client's snapshot volume units; 0 with status 0
// when it has none.
int unitBackupSet(unsigned long clientId, unsigned long appType, unsigned long& backupSetId);

class SnapshotSetRequest {
public:
    // The longest payload an item may have; items not listed have none.
    struct ItemLimit {
        ItemId item;
        unsigned int bytes;
    };
    // An audit parameter: its message and texts.
    using AuditParameter = std::pair<unsigned long, std::vector<std::string>>;

    SnapshotSetRequest(LegacyCall& call, std::vector<ItemLimit> limits);
    virtual ~SnapshotSetRequest() = default;

    // Walks the items and answers once.
    void run();

protected:
    enum class Operation : uint32_t { None = 0, Add = 1, Delete = 2, Update = 3 };

    // Each false ends the request; the handler has answered (refuse) or
    // leaves the answer to the delete functions (answeredElsewhere).
    // Item 4001 of each operation:
    virtual bool onAdd() = 0;
    virtual bool onDelete() = 0;
    virtual bool onUpdate() = 0;
    // Item 2052 after a delete, and after an add or update:
    virtual bool onDeleteEnd() = 0;
    virtual bool onStoreEnd() = 0;
    virtual bool onItem(ItemId item, const char* data, unsigned int length) = 0;
    // The parameters of the audit after the client's and the agent type's.
    virtual std::vector<AuditParameter> auditParameters() = 0;

    // Answers status 0 with `text`; false.
    bool refuse(const std::string& text);
    // The same with the text of `messageId`, its arguments `arguments`.
    bool refuse(unsigned long messageId, const std::vector<std::string>& arguments = {});
    // An item the family does not take: logged; true.
    bool ignored(ItemId item);
    // The unit and workflow item 4001 checked are the ones the request acts
    // on: `item` naming another after it is refused (false).
    bool beforeOperation(ItemId item);
    // A failure the delete functions have answered: no answer more; false.
    bool answeredElsewhere();
    // Whether the user may manage `clientId` (a host that runs the family's
    // commands); false after the refusal's answer.
    bool mayManageHost(unsigned long clientId);
    // Whether the unit of item 15001 is one of the units of the request's
    // client's agent; false after the refusal (a read that fails: message
    // `failure` with `name`).
    bool unitOfClient(unsigned long failure, const std::string& name);
    // What the request records on success: the audit's operation, the
    // alert's comment message and its texts.
    void recordChange(unsigned long auditOperation, unsigned long comment, const std::vector<std::string>& texts);

    LegacyCall& m_call;
    EvEvent& m_event;
    unsigned long m_halvornId = 0, m_clientId = 0, m_appType = 0;
    // Item 15001.
    SnapshotVolumeUnitNameItem m_unit;
    Operation m_operation = Operation::None;
    // Set once item 4001 did its part.
    bool m_operationDone = false;
    // The answer's status on success: 1, or the new id of an add.
    unsigned long m_successStatus = 1;

private:
    bool onRights();
    bool onOperation();
    bool onEnd();
    bool oversized(unsigned int id, unsigned int length) const;
    void finish();

    std::vector<ItemLimit> m_limits;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;
    bool m_rightsPassed = false;
    // Set once item 2052 did its part.
    bool m_ended = false;
    unsigned long m_auditOperation = 0;
};
