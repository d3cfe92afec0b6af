// Item 7110 of the apply request: the folder of the DR dumps, checked as the
// ER destination's user.

#include "platform/base/ThreadAccount.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/TempDir.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dr_destination_item_test {

constexpr unsigned kStranger = 54321;  // an account that owns nothing here

// Each test sends item 7110 through the apply request and judges the result by three traces: the
// reply (status 1 accepted, 0 refused, with its exact wording), the DRDumpLocation parameter, and
// what exists on disk afterwards. A test that needs the logon and the folder check calls erUser
// first; without that row the item skips both.
class DrDestinationItem : public HalvornApplyFixture {
protected:
    // Encrypts the clear password into the form both tables hold. The size goes in as the buffer's
    // capacity, and encrypt reports success with a nonzero value. The buffer starts zeroed, so it
    // is a terminated string even before encrypt writes to it.
    static std::string storedForm(const std::string& clear) {
        char stored[512] = {};
        unsigned long size = sizeof stored;
        EXPECT_NE(KZPassword().encrypt(clear.c_str(), stored, &size), 0);
        return stored;
    }
    // The Halvorn's ER user, and the account the logon accepts for it.
    void erUser(const std::string& name, unsigned uid) {
        // The two settings belong to Halvorn 2. The ER password here and the account's password
        // below encrypt the same clear text, which is what lets the logon succeed.
        sql("INSERT INTO APP_HalvornSetting (halvornId, name, position, value) VALUES (2, 'ERUserName', 0, ?1), "
            "(2, 'ERPassword', 0, ?2)",
            {name, storedForm("er-secret")});
        // The uid is bound to ?3, which fills the gid column as well.
        sql("INSERT INTO KZLogonAccounts (name, password, uid, gid) VALUES (?1, ?2, ?3, ?3)",
            {name, storedForm("er-secret"), static_cast<long long>(uid)});
    }
    // The request carries this one item, so the reply's status and text come from it alone.
    LegacyAnswer send(const std::string& folder) { return apply(RequestItems().text(7110, folder)); }
    // A folder outside the database's, which the DR dumps may not use.
    std::string folder(const std::string& name) const { return m_folders.file(name); }

private:
    // Separate from the fixture's tempDir(), because any folder in or below that one is refused
    // before the other checks could be reached.
    TempDir m_folders;
};

// No ER user is set up, and without one an acceptable folder is stored unchecked. Each refusal
// here must therefore come from the rules on the path itself.
TEST_F(DrDestinationItem, FoldersRefusedBeforeAnyLogon) {
    // A bare drive, with or without its backslash, gets the "folder name is required" answer,
    // which repeats the folder as sent. The other forms get the "invalid path" answer, which does
    // not name the folder.
    struct Case {
        const char* folder;
        const char* text;
    } cases[] = {
        {"C:",
         "Failed to save Disaster Recovery Destination [C:] in Rarazize database because a folder name is "
         "required."},
        {"C:\\",
         "Failed to save Disaster Recovery Destination [C:\\] in Rarazize database because a folder name is "
         "required."},
        {"C:\\DR", "Failed to save Disaster Recovery Destination in Rarazize database because it is an invalid path."},
        {"/", "Failed to save Disaster Recovery Destination in Rarazize database because it is an invalid path."},
        {"\\\\host\\share",
         "Failed to save Disaster Recovery Destination in Rarazize database because it is an "
         "invalid path."},
    };
    for (const Case& c : cases) {
        const LegacyAnswer answer = send(c.folder);
        EXPECT_EQ(answer.reply.status(), 0u) << c.folder;
        EXPECT_EQ(answer.reply.statusText(), c.text) << c.folder;
        EXPECT_EQ(parameter("DRDumpLocation"), "") << c.folder;
    }
    // The database's own folder, also through a link to it.
    EXPECT_EQ(send(tempDir().file("")).reply.status(), 0u);
    TempDir elsewhere;
    // The link leads from an unrelated folder into the database's. The text of the path below it
    // gives no hint of this, so the check has to resolve links, even though the last part, dr,
    // does not exist yet.
    std::filesystem::create_directory_symlink(tempDir().path(), elsewhere.path() / "database");
    EXPECT_EQ(send(elsewhere.file("database/dr")).reply.status(), 0u);
    EXPECT_EQ(parameter("DRDumpLocation"), "");
    // Looks at the real place behind the link: a refused folder must not have been created on the
    // way.
    EXPECT_FALSE(std::filesystem::exists(tempDir().file("dr")));
}

// The comparison with the stored folder ignores case. The request counts as accepted, but the
// stored spelling stays /srv/DR and no audit message is written, since nothing changed.
TEST_F(DrDestinationItem, SameFolderInOtherCaseChangesNothing) {
    storeParameter("DRDumpLocation", "/srv/DR");
    EXPECT_EQ(send("/SRV/dr").reply.status(), 1u);
    EXPECT_EQ(parameter("DRDumpLocation"), "/srv/DR");
    EXPECT_TRUE(auditMessages().empty());
}

TEST_F(DrDestinationItem, WithoutAnErUserTheFolderIsStoredUnchecked) {
    const std::string dr = folder("unchecked/dr");
    EXPECT_EQ(send(dr).reply.status(), 1u);
    EXPECT_EQ(parameter("DRDumpLocation"), dr);
    // Neither dr nor its parent exists beforehand. Creating folders belongs to the check as the ER
    // user, so this road leaves the disk alone.
    EXPECT_NE(access(dr.c_str(), F_OK), 0) << "nothing created";
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002E4"});
}

TEST_F(DrDestinationItem, FoldersCheckedAsTheErUser) {
    // The ER user gets the uid the test runs under, so it owns the folders made below and their
    // 0750 mode lets it in.
    const unsigned self = static_cast<unsigned>(getuid());
    erUser("backup", self);
    mkdir(folder("empty").c_str(), 0750);
    mkdir(folder("used").c_str(), 0750);
    std::ofstream(folder("used/dump.bak")) << "x";
    mkdir(folder("closed").c_str(), 0755);
    struct Case {
        const char* name;
        std::string folder;
        uint32_t status;
        const char* text;
    } cases[] = {
        {"a new folder", folder("new/dr"), 1, ""},
        {"an empty folder", folder("empty"), 1, ""},
        {"a folder with an entry", folder("used"), 0, "is already being used for Disaster Recovery."},
    };
    for (const Case& c : cases) {
        // Clears the folder stored by the case before. Otherwise the refused third case would
        // still find the second case's folder in the parameter, where it expects an empty value.
        sql("DELETE FROM QZGlobalParam");
        const LegacyAnswer answer = send(c.folder);
        EXPECT_EQ(answer.reply.status(), c.status) << c.name << ": " << answer.reply.statusText();
        // An empty text is found in any string, so the accepted cases check no wording here; their
        // reply text is only printed if the status is wrong.
        EXPECT_NE(answer.reply.statusText().find(c.text), std::string::npos) << c.name;
        EXPECT_EQ(parameter("DRDumpLocation"), c.status ? c.folder : "") << c.name;
    }
    EXPECT_EQ(access(folder("new/dr").c_str(), F_OK), 0) << "created";
    EXPECT_EQ(actingAccount(), nullptr) << "the thread acts as itself again";
    // setfsuid returns the previous file system uid whether or not it succeeds, and -1 is no valid
    // uid. The call thus reads the current value without changing it, and shows that the switch to
    // the ER user was undone.
    EXPECT_EQ(static_cast<unsigned>(setfsuid(static_cast<uid_t>(-1))), self);
}

TEST_F(DrDestinationItem, FoldersTheErUserMayNotUse) {
    erUser("stranger", kStranger);
    // Without search permission for others here, the stranger would be stopped at this folder and
    // the modes of closed and locked would not be tested.
    chmod(folder("").c_str(), 0755);  // the stranger sees the folders here, not into them
    // To the stranger, 0755 allows entering but not writing, so making dr inside fails: "create
    // folder". The 0700 of the next folder shuts the stranger out of a folder that already exists:
    // "access folder".
    mkdir(folder("closed").c_str(), 0755);
    mkdir(folder("locked").c_str(), 0700);
    const std::string prefix =
        "Failed to save Disaster Recovery Destination in Rarazize database because Disaster Recovery user [stranger] "
        "does not have permission to ";
    struct Case {
        std::string folder;
        const char* refusal;
    } cases[] = {
        {folder("closed/dr"), "create folder ["},
        {folder("locked"), "access folder ["},
    };
    for (const Case& c : cases) {
        const LegacyAnswer answer = send(c.folder);
        EXPECT_EQ(answer.reply.status(), 0u) << c.folder;
        // The refusal names the full folder that was asked for, as in "create folder
        // [.../closed/dr].", not the parent that lacks the permission.
        EXPECT_EQ(answer.reply.statusText(), prefix + c.refusal + c.folder + "].");
        EXPECT_EQ(parameter("DRDumpLocation"), "") << c.folder;
    }
    EXPECT_NE(access(folder("closed/dr").c_str(), F_OK), 0);
}

TEST_F(DrDestinationItem, OtherCreationFailureIsNotStored) {
    erUser("backup", static_cast<unsigned>(getuid()));
    // A plain file stands where the parent folder should be, so creating dr fails for a reason
    // other than permission. The answer then has no "because" part, and neither parameter nor
    // audit record is written.
    std::ofstream(folder("plain")) << "x";
    const LegacyAnswer answer = send(folder("plain/dr"));
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Disaster Recovery Destination in Rarazize database.");
    EXPECT_EQ(parameter("DRDumpLocation"), "");
    EXPECT_TRUE(auditMessages().empty());
}

TEST_F(DrDestinationItem, SharesReachedThroughTheirMount) {
    erUser("backup", static_cast<unsigned>(getuid()));
    const std::string mount = folder("mount");
    mkdir(mount.c_str(), 0750);
    const std::string settings = folder("platform.ini");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the settings are pointed at it.
    std::ofstream(settings) << "[ShareMounts]\n\\\\host\\dumps = " << mount << "\n";
    KZPlatformInfo::setSettingsFile(settings);
    const char* invalid =
        "Failed to save Disaster Recovery Destination in Rarazize database because it is an invalid path.";
    // Host and share are matched without regard to case and replaced by the mount; the rest
    // becomes the path below it, so \\host\dumps\dr\daily creates dr/daily there. The order of the
    // rows matters, since the third relies on folders the first two made.
    struct Case {
        const char* folder;
        uint32_t status;
        const char* text;
        const char* created;  // under the mount
    } cases[] = {
        {"\\\\host\\dumps\\dr\\daily", 1, "", "dr/daily"},
        {"\\\\HOST\\Dumps\\other", 1, "", "other"},
        // The mount itself, which the rows above filled.
        {"\\\\host\\dumps", 0,
         "Failed to save Disaster Recovery Destination in Rarazize database because folder [\\\\host\\dumps] is "
         "already being used for Disaster Recovery.",
         nullptr},
        {"\\\\elsewhere\\dumps\\dr", 0, invalid, nullptr},
        {"\\\\host", 0, invalid, nullptr},
        {"\\\\host\\dumps\\..\\escaped", 0, invalid, nullptr},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM QZGlobalParam");
        const LegacyAnswer answer = send(c.folder);
        EXPECT_EQ(answer.reply.status(), c.status) << c.folder << ": " << answer.reply.statusText();
        EXPECT_EQ(answer.reply.statusText(), c.text) << c.folder;
        // The parameter keeps the share path exactly as sent, not the local path under the mount.
        EXPECT_EQ(parameter("DRDumpLocation"), c.status ? c.folder : "") << c.folder;
        if (c.created) {
            EXPECT_EQ(access((mount + "/" + c.created).c_str(), F_OK), 0) << c.folder;
        }
    }
    // This is where the row with ".." would have landed had it been followed: beside the mount
    // instead of inside it.
    EXPECT_NE(access(folder("escaped").c_str(), F_OK), 0);
    KZPlatformInfo::setSettingsFile("");
    // Without the setting no share is reached, and no local folder is made.
    EXPECT_EQ(send("\\\\host\\dumps\\later").reply.statusText(), invalid);
    EXPECT_NE(access((mount + "/later").c_str(), F_OK), 0);
}

TEST_F(DrDestinationItem, WrongErPasswordFailsTheLogon) {
    erUser("backup", static_cast<unsigned>(getuid()));
    // erUser gives the setting and the account the same password, so the account's is changed
    // afterwards to make the two differ.
    sql("UPDATE KZLogonAccounts SET password = ?1", {storedForm("other")});
    const LegacyAnswer answer = send(folder("dr"));
    EXPECT_EQ(answer.reply.statusText(),
              "Failed to save Disaster Recovery Destination in Rarazize database. Unable to Log on as Disaster "
              "Recovery user.");
    EXPECT_EQ(parameter("DRDumpLocation"), "");
}

// Each road of the item held whole: the answer, the rows it changed and its
// records, with a table unreadable or its nth write failing where the case
// says, or the Halvorn's settings unreadable from the ER user's row; item
// 7805 after it shows that the request goes on.
TEST_F(DrDestinationItem, EachRoadRunWhole) {
    enum class Unreadable { None, ErUser };
    struct Case {
        const char* name;
        bool erUser;
        std::string folder;
        // In order: the table whose write fails, which write that is, and the table that cannot be
        // read. With {"QZGlobalParam", 1, nullptr} both the folder and the later JobAliveRetry are
        // refused.
        apply_outcome::Faults faults;
        Unreadable unreadable;
        const char* outcome;
    };
    // The cases share one database, so ids run on and the order is fixed. Parameters 3 and 4 come
    // from the first case, 5 goes to the folder stored ahead of the second, and the last case
    // writes 6. The raw strings are compared to the letter, including the blank after "request
    // 0x29:" when the status text is empty.
    const Case cases[] = {
        {"a new folder checked as the ER user",
         true,
         folder("checked/dr"),
         {},
         Unreadable::None,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=3 name=DRDumpLocation value=<tmp>/checked/dr created=<time> modified=<time>
+ QZGlobalParam id=4 name=JobAliveRetry value=4 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002E4 text=Disaster Recovery destination set to [<tmp>/checked/dr]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The Disaster Recovery destination is now [<tmp>/checked/dr].
  eventMessageId=0x4A00003F commentMessageId=0x53000032 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000032 argumentType=11 sequence=1 text=<tmp>/checked/dr
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The Disaster Recovery destination is now [<tmp>/checked/dr].]
)"},
        {"a stored folder that cannot be read",
         false,
         folder("unread"),
         {nullptr, 0, "QZGlobalParam"},
         Unreadable::None,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Destination in Rarazize database.Failed to save Job Alive Check in Rarazize database.
rows:
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [DRDumpLocation]: integer overflow
error ::onHalvornParametersReturn: Error getting existing ER Path; unable to set new ER Path.
error KZGlobalParam: Failed to read parameter [JobAliveRetry]: integer overflow
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a folder that cannot be stored",
         false,
         folder("unstored"),
         {"QZGlobalParam", 1, nullptr},
         Unreadable::None,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Destination in Rarazize database.Failed to save Job Alive Check in Rarazize database.
rows:
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [DRDumpLocation]: write refused
error ::onHalvornParametersReturn: Unable to set [7110] [DrDumpLocation] = [<tmp>/unstored]
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: write refused
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"an ER user that cannot be read", true, folder("nouser"), {}, Unreadable::ErUser, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Destination in Rarazize database. Unable to get Halvorn User Name.
rows:
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=6 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned by getUserName.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        // Removes both ERUserName and ERPassword, so that the cases without an ER user do not
        // inherit the one from the first case.
        sql("DELETE FROM APP_HalvornSetting WHERE name LIKE 'ER%'");
        sql("DELETE FROM KZLogonAccounts");
        if (c.erUser) erUser("backup", static_cast<unsigned>(getuid()));
        // A stored folder, which the unreadable table's first row fails.
        if (c.faults.unreadable) storeParameter("DRDumpLocation", "/srv/old");
        // Taken before reads are made to fail, as it reads the same table. With no ER user, max
        // gives null and the result is 0.
        const long long from = number("SELECT ifnull(max(rowid), 0) FROM APP_HalvornSetting WHERE name = 'ERUserName'");
        const auto run = [&] {
            // Declared inside run so that the failing read lasts only for the apply call and ends
            // when run returns.
            std::optional<FailingRead> broken;
            if (c.unreadable != Unreadable::None) broken.emplace("APP_HalvornSetting", from);
            // Item 7805 comes second and sets JobAliveRetry to 4. Its row, or its own error in the
            // log, proves that a failure of 7110 did not end the request.
            return apply(RequestItems().text(7110, c.folder).u32(7805, 4));
        };
        EXPECT_EQ(apply_outcome::outcomeOf(run, c.faults), c.outcome);
    }
}

}  // namespace dr_destination_item_test
