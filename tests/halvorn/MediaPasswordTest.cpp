// The Halvorn's media password: the old password guards the new one.

#include "catalogue/items/HalvornPasswords.h"
#include "platform/event/EvExternal.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace media_password_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kWrongOld = "Failed to save the new Media Password because the old Media Password is incorrect.";

using Passwords = std::vector<std::pair<ItemId, std::string>>;

// The items in order, each sealed on the console's connection: {item, clear password}.
LegacyAnswer sendPasswords(SealedConsole& console, const Passwords& passwords, uint32_t user, uint32_t session) {
    RequestItems items;
    for (const auto& [item, clear] : passwords) console.addSealed(items, item, console.seal(clear));
    return console.send("onSetMediaPassword", items, user, session);
}

class MediaPassword : public PasswordKeyFixture {
protected:
    void SetUp() override {
        PasswordKeyFixture::SetUp();
        seedSession(1, 1);
        seedSession(10, 10);
        seedSession(3, 1).closed();
    }

    // The items in order: {item, clear password}.
    LegacyAnswer send(const Passwords& passwords, uint32_t user = kAdmin, uint32_t session = 1) {
        return sendPasswords(console, passwords, user, session);
    }
    static void store(const std::string& clear) {
        char sealed[512];
        unsigned long capacity = sizeof sealed;
        ASSERT_NE(KZPassword().encrypt(clear.c_str(), sealed, &capacity), 0);
        ASSERT_EQ(KZGlobalParam().setMediaPassword(std::string(sealed, capacity)), 0);
    }
    // Whether the stored media password is `clear`.
    static bool storedIs(const std::string& clear) {
        std::string stored;
        KZGlobalParam().getMediaPassword(stored);
        bool same = false;
        return EvExternal(0).compareToOldPassword(stored, clear, same) && same;
    }
    static std::string storedForm() {
        std::string stored;
        KZGlobalParam().getMediaPassword(stored);
        return stored;
    }

    SealedConsole console;
};

TEST_F(MediaPassword, AnswersByTheOldPassword) {
    struct Case {
        const char* name;
        std::vector<std::pair<ItemId, std::string>> items;
        uint32_t status;
        std::string text;
        const char* storedAfter;
    };
    const std::vector<Case> cases = {
        {"the old password matches", {{Item::MediaPasswordOld, "old"}, {Item::MediaPasswordNew, "new"}}, 1, "", "new"},
        {"a wrong old password",
         {{Item::MediaPasswordOld, "guess"}, {Item::MediaPasswordNew, "new"}},
         2,
         kWrongOld,
         "old"},
        {"a new password without an old one", {{Item::MediaPasswordNew, "new"}}, 2, kWrongOld, "old"},
        {"the old password after the new one",
         {{Item::MediaPasswordNew, "new"}, {Item::MediaPasswordOld, "old"}},
         2,
         kWrongOld,
         "old"},
        {"no item", {}, 1, "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store("old");
        const LegacyAnswer answer = send(c.items);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_TRUE(storedIs(c.storedAfter));
    }
}

TEST_F(MediaPassword, EqualNewPasswordWritesNothing) {
    store("same");
    const std::string before = storedForm();
    const LegacyAnswer answer = send({{Item::MediaPasswordOld, "same"}, {Item::MediaPasswordNew, "same"}});
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(storedForm(), before);
}

TEST_F(MediaPassword, FirstPasswordNeedsAnEmptyOldOne) {
    EXPECT_EQ(send({{Item::MediaPasswordOld, "anything"}, {Item::MediaPasswordNew, "first"}}).reply.status(), 2u);
    EXPECT_EQ(storedForm(), "");
    EXPECT_EQ(send({{Item::MediaPasswordOld, ""}, {Item::MediaPasswordNew, "first"}}).reply.status(), 1u);
    EXPECT_TRUE(storedIs("first"));
    EXPECT_TRUE(KZPassword::isStoredForm(storedForm().c_str()));
}

TEST_F(MediaPassword, OldPasswordThatCannotBeDecryptedRefusesTheNewOne) {
    store("old");
    RequestItems items;
    const std::string garbage = "not sealed";
    items.add(itemId(Item::MediaPasswordOld), garbage.data(), static_cast<uint32_t>(garbage.size()));
    console.addSealed(items, Item::MediaPasswordNew, console.seal("new"));
    const LegacyAnswer answer = console.send("onSetMediaPassword", items, kAdmin, 1);
    EXPECT_EQ(answer.reply.status(), 2u);
    EXPECT_EQ(answer.reply.statusText(), kWrongOld);
    EXPECT_TRUE(storedIs("old"));
}

TEST_F(MediaPassword, RefusedCallerAndClosedSession) {
    store("old");
    const LegacyAnswer refused = send({{Item::MediaPasswordOld, "old"}, {Item::MediaPasswordNew, "new"}}, kAlice, 10);
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2 comment [User [alice] does not have "
                                        "the right to [Administrative Management] on [Halvorn [2]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_TRUE(storedIs("old"));

    const LegacyAnswer closed = send({{Item::MediaPasswordOld, "old"}, {Item::MediaPasswordNew, "new"}}, kAdmin, 3);
    EXPECT_FALSE(closed.reply.hasStatus());
    EXPECT_TRUE(storedIs("old"));
}

// The failures of each step held whole: the answer, the rows changed and the
// records, on the stored password "old" unless the case stores another form.
TEST_F(MediaPassword, EachFailingStepIsAnsweredWhole) {
    struct Case {
        const char* name;
        const char* storedForm;  // stored as it is in place of "old"; null: "old"
        RequestItems items;
        bool storeFails, unreadable;
        const char* outcome;
    };
    const std::string notSealed = "not sealed";
    RequestItems matched;
    console.addSealed(matched, Item::MediaPasswordOld, console.seal("old"));
    console.addSealed(matched, Item::MediaPasswordNew, console.seal("new"));
    RequestItems undecipherable;
    console.addSealed(undecipherable, Item::MediaPasswordOld, console.seal("old"));
    undecipherable.add(itemId(Item::MediaPasswordNew), notSealed.data(), static_cast<uint32_t>(notSealed.size()));
    const Case cases[] = {
        {"a stored password that cannot be opened", "not a stored password", matched, false, false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save the new Media Password because the old Media Password is incorrect.
rows: none
records: none
log:
error ::onSetMediaPassword: Unable to compare passwords.
)"},
        {"a new password that does not open", nullptr, undecipherable, false, false, R"(answer: legacy, result 0
status code 0 request 0x29: Internal error.
rows: none
records: none
log:
error ::onSetMediaPassword: failed to decrypt password
)"},
        {"a new password that cannot be stored", nullptr, matched, true, false, R"(answer: legacy, result 0
status code 0 request 0x29: Internal error.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [MediaPassword]: write refused
error ::onSetMediaPassword: Failed to save the Media Password in Rarazize database.
)"},
        {"a stored password that cannot be read", nullptr, matched, false, true, R"(answer: legacy, result 0
status code 0 request 0x29: Internal error.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MediaPassword]: integer overflow
error ::onSetMediaPassword: Unable to get [7143] [MediaPasswordNew] 
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name = 'MediaPassword'");
        if (c.storedForm) {
            sql("INSERT INTO QZGlobalParam (name, value) VALUES ('MediaPassword', ?1)", {std::string(c.storedForm)});
        } else {
            store("old");
        }
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        {
            std::optional<FailingWrite> fault;
            if (c.storeFails) fault.emplace("QZGlobalParam", 1);
            std::optional<FailingRead> broken;
            if (c.unreadable) broken.emplace("QZGlobalParam", 1);
            answer = console.send("onSetMediaPassword", c.items, kAdmin, 1);
        }
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// The request makes the passwords' key before it reads an item: in a key
// folder without one, and where the key file is not the private file of
// this user (every use of the key refused, the request's own first).
class MediaPasswordKey : public KeyFolderFixture {
protected:
    void SetUp() override {
        KeyFolderFixture::SetUp();
        seedSession(1, 1);
    }
    std::filesystem::path keyFile() const {
        return std::filesystem::path(dbPath()).parent_path() / "keys" / "password.key";
    }

    SealedConsole console;
};

TEST_F(MediaPasswordKey, IsMadeBeforeTheItemsAreRead) {
    struct Case {
        const char* name;
        bool sharedKeyFile;  // a key file that others may read is in place
        Passwords items;
        bool keyAfter;
        const char* outcome;
    };
    const Case cases[] = {
        {"no item, no key yet", false, {}, true, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the first password, no key yet",
         false,
         {{Item::MediaPasswordOld, ""}, {Item::MediaPasswordNew, "first"}},
         true,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ QZGlobalParam id=3 name=MediaPassword value=<sealed#1> created=<time> modified=<time>
records: none
)"},
        {"a key file that is not private",
         true,
         {{Item::MediaPasswordOld, ""}, {Item::MediaPasswordNew, "first"}},
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Internal error.
rows: none
records: none
log:
error KZPassword: Key file <tmp>/keys/password.key is not a private file of this user (mode 0600)
error KZPassword: Key file <tmp>/keys/password.key is not a private file of this user (mode 0600)
error ::onSetMediaPassword: failed to decrypt password
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(keyFile());
        sql("DELETE FROM QZGlobalParam WHERE name = 'MediaPassword'");
        if (c.sharedKeyFile) {
            std::ofstream(keyFile()) << std::string(32, 'k');
            std::filesystem::permissions(keyFile(), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write |
                                                        std::filesystem::perms::group_read);
        }
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendPasswords(console, c.items, kAdmin, 1);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(std::filesystem::exists(keyFile()), c.keyAfter);
    }
}

}  // namespace media_password_test
