#pragma once
// The agent-page Halvorn with instances of the database agents on alpha
// (5): each instance `id` of type `type` has a default backup set (id + 1)
// with a default subclient and a command-line subclient (archive groups 7
// "Gold" for data, 9 unnamed for the index, archive configuration 3, 4, 5).
// The Oracle RAC instance 14 of the agent-page Halvorn gets a command-line
// subclient too.

#include "tests/support/AgentPageFixture.h"
#include "tests/support/Seeds.h"

#include <initializer_list>
#include <string>
#include <utility>

class InstancePageFixture : public AgentPageFixture {
protected:
    using Properties = std::initializer_list<std::pair<const char*, const char*>>;

    static constexpr long long kCommandLineOffset = 1000;

    // The instance `id` of `type` on alpha with its default backup set and
    // subclients and the properties given.
    static void databaseInstance(long long type, long long id, Properties properties = {}) {
        seedInstance(id, "db-" + std::to_string(id));
        seedBackupSet(id + 1, "defaultBackupSet").status(8);
        seedSubclient(5, type, id, id + 1, "default").status(8);
        commandLineSubclient(type, id, id + 1);
        agent(5, static_cast<unsigned long>(type), {});
        Instance instance(static_cast<unsigned long>(id));
        for (const auto& [name, value] : properties)
            ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    static void commandLineSubclient(long long type, long long instance, long long backupSet) {
        const long long appId = instance + kCommandLineOffset;
        seedSubclient(5, type, instance, backupSet, "cmdline").id(appId).dataPolicy(7).logPolicy(9);
        Subclient subclient(static_cast<unsigned long>(appId));
        ASSERT_EQ(subclient.setProperty(ApplProperty("CommandLineSubclient", ApplProperty::kText, "1", 0)), 0);
        sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, 3, 4, 5)",
            {appId});
    }

    // The instance page of `instance` through its entry.
    Reply instancePage(uint32_t type, uint32_t instance, uint32_t session = kOpenSession) {
        return request("onMsgGetInstanceProperties", {0, 5, type, instance}, kAdmin, session, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    }

    // The dispatch alone, with the RAC flag given.
    Reply dispatch(unsigned long type, unsigned long instance, unsigned long racFlag, uint32_t session = kOpenSession) {
        return request("lookupInstanceProperties", {}, kAdmin, session, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; }, {2, 5, type, instance, racFlag});
    }
};
