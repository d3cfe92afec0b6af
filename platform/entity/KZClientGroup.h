#pragma once
// A client group as far as its association with an endpoint (EDC) instance:
// the group's current property "EDC Instance Association" names the
// instance. unsetEDCInstanceAssociation stages the removal, update writes it.

#include <string>

class KZClientGroup {
public:
    explicit KZClientGroup(unsigned long groupId) : m_id(groupId) {}
    // 0 when the group exists, kEntityNotFound when not.
    int lookup(void* tran = nullptr);
    // The group's name; kEntityNotFound (name untouched) when there is no such group.
    int getName(std::string& name, void* tran = nullptr);
    void unsetEDCInstanceAssociation(int) { m_unsetAssociation = true; }
    int update(void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }

    static constexpr const char* kEDCInstanceAssociation = "EDC Instance Association";

private:
    unsigned long m_id;
    bool m_unsetAssociation = false;
    std::string m_error;
};
