#pragma once
// The request of the older SQL Server agent's subclient setter, as its items
// left it, and the marking of a file selection on a database layout.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class KZSQLDatabaseLayout;

namespace sql_subclient_setter {

// A selection entry: file group id, file id (kWholeGroup for the group).
using Selection = std::vector<std::pair<uint32_t, uint32_t>>;
constexpr uint32_t kWholeGroup = 0xFFFFFFFF;

struct SqlSubclientRequest {
    uint32_t ids[6] = {};  // Halvorn, client, agent type, instance, backup set, subclient
    bool allowed = false;  // the identity came and the rights check passed
    uint32_t operation = 0;
    std::string name;
    bool nameCame = false;
    uint32_t dataPolicy = 0, indexPolicy = 0;
    bool dataPolicyCame = false, indexPolicyCame = false;
    uint32_t archiveOption = 0, archiveSecondOption = 0;
    struct Command {
        std::string text;
        bool came = false;
    } preBackup, postBackup, preSnap, postSnap;
    uint32_t streams = 0, logStreams = 0;
    bool streamsCame = false, logStreamsCame = false;
    Selection selection;
    std::string prePostUser;
    unsigned long usePrePostUser = 0;
    bool prePostUserCame = false;
    std::string password, storedPassword;
    bool passwordCame = false;
    int prePostOption = 0;
    bool failOverFirst = false, failOverSecond = false;
    bool optionsCame = false;
    uint32_t encryption = 0;
    bool encryptionCame = false;
    bool activityEnabled = true, activityCame = false;
};

// The 9055 word's pre/post options: 1, 2, 4 and 8 from bits 0x2000, 0x4000,
// 41 and 42, the bits the pages send them in.
int prePostOptionOf(uint64_t word);

// Marks a new subclient's selection for addition; true when a node was marked.
bool markAdditions(KZSQLDatabaseLayout& layout, const Selection& selection);
// Marks the change of an existing file subclient's selection; true when any
// node was marked, whether or not its word changed.
bool markChanges(KZSQLDatabaseLayout& layout, const Selection& selection);

}  // namespace sql_subclient_setter
