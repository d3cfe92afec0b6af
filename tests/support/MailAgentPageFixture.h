#pragma once
// The agent-page Halvorn with agents of the mail, SharePoint and file
// replication families on alpha (5), each with its one instance (id 100 +
// type), backup set (300 + type) and default subclient; agents of other
// types are added by the tests.

#include "tests/support/AgentPageFixture.h"
#include "tests/support/Seeds.h"

#include <initializer_list>
#include <string>
#include <utility>

class MailAgentPageFixture : public AgentPageFixture {
protected:
    using Properties = std::initializer_list<std::pair<const char*, const char*>>;

    // The agent `type` on alpha with its one instance, backup set and a
    // default subclient; returns the instance id.
    static unsigned long singleInstance(unsigned long type, Properties properties = {}) {
        const long long instance = 100 + static_cast<long long>(type), backupSet = 300 + static_cast<long long>(type);
        seedInstance(instance, "instance");
        seedBackupSet(backupSet, "defaultBackupSet").status(8);
        seedSubclient(5, static_cast<long long>(type), instance, backupSet, "default");
        agent(5, type, {});
        instanceProperties(static_cast<unsigned long>(instance), properties);
        return static_cast<unsigned long>(instance);
    }

    static void instanceProperties(unsigned long instanceId, Properties properties) {
        Instance entity(instanceId);
        for (const auto& [name, value] : properties)
            ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }
};
