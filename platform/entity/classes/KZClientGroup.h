#pragma once
// A client group: its APP_ClientGroup row (name, description, creator,
// originating Halvorn and the flag bits below), its company and plan
// associations (App_CompanyEntities, App_PlanEntityAssoc: entity type 28)
// and its endpoint (EDC) instance association, the current property
// "EDC Instance Association". Setters and marks stage their change; create
// and update write it. Every operation takes the caller's transaction or
// null and answers 0 or a status with its text in getErrorString().

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class KZClientGroup {
public:
    // Bits of APP_ClientGroup.flag.
    static constexpr unsigned long kSmartGroup = 0x1;              // members come from the group's rule
    static constexpr unsigned long kHalvornGroup = 0x2;            // a group of the whole Halvorn
    static constexpr unsigned long kDistributedSystem = 0x4;       // the clients of one distributed system
    static constexpr unsigned long kKestrumDriveGroup = 0x8;       // the smart group of the Kestrum Drive clients
    static constexpr unsigned long kAutomaticMembers = 0x4000000;  // members added automatically, no explicit list
    static constexpr unsigned long kDiscoveredGroup = 0x8000000;   // members discovered (virtual machines)
    // create answers this for a name another group of the Halvorn has.
    static constexpr int kDuplicateName = 50209;
    static constexpr const char* kEDCInstanceAssociation = "EDC Instance Association";
    static constexpr const char* kEDCInstanceType = "EDC Instance Type";
    static constexpr const char* kNetworkThrottleEnabled = "Network Throttle Enabled";

    explicit KZClientGroup(unsigned long groupId) : m_id(groupId) {}
    // A group to create, or to find by name, in Halvorn `halvornId`.
    KZClientGroup(unsigned long halvornId, const std::string& name)
        : m_halvornId(halvornId), m_name(name), m_byName(true) {}

    // 0 when the group exists (a name-built object finds it by name), with
    // its row loaded; kEntityNotFound when not.
    int lookup(void* tran = nullptr);
    // A new group of the staged name, description, creator and flags;
    // kDuplicateName when the name is taken.
    int create(void* tran = nullptr);
    // Writes what the setters and marks staged.
    int update(void* tran = nullptr);
    // The group with its memberships, rule, dependencies and properties.
    int remove(void* tran = nullptr);

    // The group's number; a name-built object not yet looked up or created
    // finds the group of its name (0 when there is none, still answering 0).
    int getClientGroupId(unsigned long& id, void* tran = nullptr);
    // The stored name; kEntityNotFound (name untouched) when there is no such group.
    int getName(std::string& name, void* tran = nullptr);
    int getDescription(std::string& description, void* tran = nullptr);

    void setName(const std::string& name) { m_name = name, m_nameStaged = true; }
    void setDescription(const std::string& description) { m_description = description, m_descriptionStaged = true; }
    void setUserId(unsigned long userId) { m_userId = userId, m_userStaged = true; }
    void setorigHJId(unsigned long halvornId) { m_origHalvornId = halvornId, m_origStaged = true; }

    int isSmartClientGroup(bool& smart, void* tran = nullptr) { return hasFlag(kSmartGroup, smart, tran); }
    int isKestrumDriveSmartClientGroup(bool& kestrum, void* tran = nullptr) {
        return hasFlag(kKestrumDriveGroup, kestrum, tran);
    }
    int isAutomaticMembershipGroup(bool& automatic, void* tran = nullptr) {
        return hasFlag(kAutomaticMembers, automatic, tran);
    }
    int isDiscoveredClientGroup(bool& discovered, void* tran = nullptr) {
        return hasFlag(kDiscoveredGroup, discovered, tran);
    }
    int isCompanyClientGroup(bool& company, void* tran = nullptr);
    int isPlanClientGroup(bool& plan, void* tran = nullptr);
    int isEDCAssociated(bool& associated, void* tran = nullptr);
    // The type of the endpoint instance the group is associated with ("EDC
    // Instance Type"); 0 when none is stored.
    int getAssociatedEDCInstanceType(unsigned long& type, void* tran = nullptr);

    void setSmartClientGroup(bool smart) { stage(kSmartGroup, smart); }
    int enableHalvornGroup(void* = nullptr) { return stage(kHalvornGroup, true); }
    int disableHalvornGroup(void* = nullptr) { return stage(kHalvornGroup, false); }
    void setIsDistributedSystemClientGroup() { stage(kDistributedSystem, true); }
    void resetIsDistributedSystemClientGroup() { stage(kDistributedSystem, false); }
    void setAutomaticMembershipGroup() { stage(kAutomaticMembers, true); }
    void resetAutomaticMembershipGroup() { stage(kAutomaticMembers, false); }
    void unsetEDCInstanceAssociation(int) { m_unsetAssociation = true; }
    // The kind of connector and the connector association a new group is made with.
    int setEDCInstanceType(unsigned long type, void*) {
        m_edcType = type;
        return 0;
    }
    int setEDCInstanceAssociation(void*) {
        m_edcAssociation = true;
        return 0;
    }

    // The network-throttle switch: `enabled` is set to the stored state and
    // left as it was when none is stored. enable/disable stage the change,
    // which update writes.
    int isNetworkThrottleEnabled(bool& enabled, void* tran = nullptr);
    int enableNetworkThrottle(void* = nullptr) { return stageThrottle(true); }
    int disableNetworkThrottle(void* = nullptr) { return stageThrottle(false); }

    // Rows of other tables that hang on the group (KZClientGroupRecords.cpp);
    // they name the group by its number.
    // The names of the smart groups whose rules name this group, in the order
    // the dependencies were stored; an owner without a row gives an empty name.
    int getDependentGroupNames(std::vector<std::string>& names, void* tran = nullptr);
    // The live number of the group's component property `property`; `stored`
    // is false when there is none.
    int getComponentNumber(unsigned long property, bool& stored, long long& value, void* tran = nullptr);
    // The subclient policies the group is associated with, in association order.
    int getSubclientPolicyIds(std::vector<long long>& ids, void* tran = nullptr);
    // The mark that the description is HTML (a component property): set
    // replaces it; remove answers 100 when none is stored.
    int setHtmlDescription(bool html, void* tran = nullptr);
    int removeHtmlDescription(void* tran = nullptr);
    // Every client association of the group removed.
    int removeAllClients(void* tran = nullptr);
    // The creator written on the group's row, nothing else.
    int setCreator(unsigned long userId, void* tran = nullptr);
    // The user and user-group associations to the group.
    int removeUserAssociations(void* tran = nullptr);
    // What the group read adds to the procedure's answer: the live component
    // properties (type, number, 64-bit number, text), the role associations
    // of the group (user, user group, role), its "Region Id" setting and its
    // live named properties (name, value).
    struct StoredSettings {
        std::vector<DbRow> properties, roles, region, namedProperties;
    };
    int readStoredSettings(StoredSettings& settings, void* tran = nullptr);

    const std::string& getErrorString() const { return m_error; }

private:
    int load(void* tran);
    int writeRow(void* tran);
    int ensureLoaded(void* tran) { return m_loaded ? 0 : load(tran); }
    int hasFlag(unsigned long bit, bool& set, void* tran);
    int stage(unsigned long bit, bool on);
    int nameTaken(void* tran);
    int stageThrottle(bool on) {
        m_throttle = on ? 1 : 0;
        return 0;
    }
    int writeThrottle(void* tran);
    // The live row of the group's property `name` (none or one) in `rows`.
    int liveProperty(const char* name, std::vector<DbRow>& rows, void* tran);
    int notFound();

    unsigned long m_id = 0;
    unsigned long m_halvornId = 2;
    std::string m_name, m_description;
    unsigned long m_userId = 0, m_origHalvornId = 0, m_flag = 0, m_edcType = 0;
    unsigned long m_setBits = 0, m_clearedBits = 0;
    bool m_byName = false, m_loaded = false, m_edcAssociation = false;
    bool m_nameStaged = false, m_descriptionStaged = false, m_userStaged = false, m_origStaged = false;
    bool m_unsetAssociation = false;
    int m_throttle = -1;  // staged switch: -1 none, else 0 or 1
    std::string m_error;
};
