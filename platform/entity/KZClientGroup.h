#pragma once
// A client group as far as its association with an endpoint (EDC) instance:
// the group's current property "EDC Instance Association" names the
// instance. unsetEDCInstanceAssociation stages the removal, update writes it.

#include <string>

class KZClientGroup {
public:
    explicit KZClientGroup(unsigned long groupId) : m_id(groupId) {}
    // A group to create in `halvornId` with `name`.
    KZClientGroup(unsigned long halvornId, const std::string& name)
        : m_id(0), m_origHalvornId(halvornId), m_name(name) {}

    void setName(const std::string& name) { m_name = name; }
    void setDescription(const std::string& description) { m_description = description; }
    void setUserId(unsigned long userId) { m_userId = userId; }
    void setorigHJId(unsigned long halvornId) { m_origHalvornId = halvornId; }
    // The kind of connector and the connector association a new group is made with.
    int setEDCInstanceType(unsigned long type, void*) {
        m_edcType = type;
        return 0;
    }
    int setEDCInstanceAssociation(void*) {
        m_edcAssociation = true;
        return 0;
    }
    static constexpr int kNameTaken = 50209;
    // Creates the group with its properties: 0, kNameTaken when a group has
    // the name already, else the database's status.
    int create(void* tran = nullptr);
    unsigned long getClientGroupId() const { return m_id; }
    // 0 when the group exists, kEntityNotFound when not.
    int lookup(void* tran = nullptr);
    // The group's name; kEntityNotFound (name untouched) when there is no such group.
    int getName(std::string& name, void* tran = nullptr);
    void unsetEDCInstanceAssociation(int) { m_unsetAssociation = true; }
    int update(void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }

    static constexpr const char* kEDCInstanceAssociation = "EDC Instance Association";
    static constexpr const char* kEDCInstanceType = "EDC Instance Type";

private:
    unsigned long m_id;
    unsigned long m_userId = 0, m_origHalvornId = 0, m_edcType = 0;
    std::string m_name, m_description;
    bool m_edcAssociation = false;
    bool m_unsetAssociation = false;
    std::string m_error;
};
