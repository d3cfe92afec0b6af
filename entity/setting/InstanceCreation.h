#pragma once
// What the creations of new instances share: the message of a creation's
// failure, and the instance made with its default backup set and subclient.

#include <string>

class ApplicationId;

// What ApplicationId::createApplicationId answers when the server's subclient limit is reached.
constexpr int kSubclientLimit = 50241;

// One creation: the tag of its log lines and the message of its failure.
class Creation {
public:
    explicit Creation(const char* tag) : m_tag(tag) {}

    // Records `messageId` as the failure's message; false.
    bool fail(unsigned long messageId) {
        m_message = messageId;
        return false;
    }
    const char* tag() const { return m_tag; }
    // The text of the failure's message (kOtherFailure when none was recorded).
    std::string failureText() const;
    // Whether a write of `what` succeeded (`status` 0); else logged, and the
    // creation fails with kOtherFailure.
    bool written(int status, const char* what);

private:
    const char* m_tag;
    unsigned long m_message = 0;
};

// Creates what `identity` names: the instance with its default backup set
// `backupSet` and subclient "default"; the instance's id in `instanceId`.
bool createWithDefaults(Creation& creation, ApplicationId& identity, unsigned long halvornId, unsigned long clientId,
                        const char* name, const char* backupSet, unsigned long& instanceId, void* tran);
