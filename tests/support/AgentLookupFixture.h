#pragma once
// What the tests of the agent lookups of the subclient lookup share: a
// lookup run on its own for one subclient of BrowseFixture's Halvorn, on an
// envelope of the open (or a given) session with a secure channel, the ids
// of the reply and the sealed items opened.

#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/WholeApp.h"

#include <functional>
#include <string>
#include <vector>

class AgentLookupFixture : public BrowseFixture {
protected:
    using Ids = std::vector<uint32_t>;

    static void property(unsigned long subclient, const std::string& name, const std::string& value) {
        Subclient entity(subclient);
        ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // Runs `lookup` on subclient `id`, looked up as its agent's configuration `Conf`;
    // `result` keeps what it answered.
    template <class Conf>
    Reply lookupOf(
        unsigned long id,
        const std::function<long(EntityLookupHandlers&, MessageInfo*, ApplicationId&, unsigned long, Conf&)>& lookup,
        uint32_t session = kOpenSession, const std::function<void()>& before = {}) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = session;
        env->secureSocket = &m_secure;
        return env.run([&](MessageInfo* info) {
            WholeApp whole;
            EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
            manager.begin(1011, 0, &info->socket, true);
            ApplicationId identity(2, id);
            ASSERT_EQ(identity.getApplicationId(), 0);
            unsigned long type = 0;
            identity.getAppType(type);
            auto* conf = dynamic_cast<Conf*>(identity.getSubclient());
            ASSERT_NE(conf, nullptr);
            ASSERT_EQ(conf->lookup(), 0);
            if (before) before();
            result = lookup(manager, info, identity, type, *conf);
            manager.end(0);
        });
    }

    static Ids ids(const Reply& reply) {
        Ids out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }

    // The payloads of every item `id` of the reply.
    static std::vector<std::string> all(const Reply& reply, uint32_t id) {
        std::vector<std::string> out;
        for (const ReplyItem& item : reply.items())
            if (item.id == id) out.push_back(item.data);
        return out;
    }

    // The sealed item `id` of the reply, opened.
    std::string opened(const Reply& reply, uint32_t id) {
        const std::string sealed = reply.item(id).data;
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_secure.DecryptData(sealed.data(), static_cast<unsigned>(sealed.size()), plain)) << id;
        return std::string(plain.begin(), plain.end());
    }

    CBaseSecureSocket m_secure;
    long result = -1;
};
