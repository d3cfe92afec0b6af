/*
 * Builds a small database, the world, and replays stored handler requests on throwaway copies of
 * it, telling for each what it answered and which rows it changed. SetUp seeds the rows, saves
 * them as one file and keeps a snapshot; each runOnCopy then opens a new copy, sends the request
 * and compares the copy with that snapshot. The overloads differ in what surrounds the request:
 * nothing, a write counter, a denied read or a failing write. The free functions choose the seeds
 * and judge the answers, legacy and XML ones by different rules.
 */
#include "tests/support/SeedWorld.h"

#include "catalogue/items/ClientReplies.h"
#include "framework/HostInterface.h"
#include "fuzz/FuzzWorld.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>

namespace {

// The second entities and their own rows, of the kinds the writers write
// for the first ones (properties, settings, firewall and throttling rows,
// rules), so that a write that misses its restriction changes one of them.
// Names are the first ones' where they are no key.
const char* const kSecondWorld[] = {
    "INSERT INTO UMUsers (id, name, login, enabled) VALUES ({user}, 'Bob', 'bob', 1)",
    "INSERT INTO UMGroups (id, name) VALUES ({userGroup}, 'second users')",
    "INSERT INTO UMUserGroupMembers (userId, groupId) VALUES ({user}, {userGroup})",
    "INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES ({halvorn}, 'Second Halvorn', 'guid2')",
    "INSERT INTO APP_Client (id, name, net_hostname) VALUES ({client}, 'beta', 'beta.lan')",
    "INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES ({agent}, {client}, 33)",
    "INSERT INTO APP_InstanceName (id, name) VALUES ({instance}, 'one')",
    "INSERT INTO APP_BackupSetName (id, name, status) VALUES ({backupSet}, 'defaultBackupSet', 8)",
    "INSERT INTO archGroup (id, name) VALUES ({policy}, 'second policy')",
    "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID) "
    "VALUES ({subclient}, {client}, 33, {instance}, {backupSet}, 'default', {policy})",
    "INSERT INTO APP_ClientGroup (id, name) VALUES ({clientGroup}, 'second group')",
    "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES ({clientGroup}, {client})",
    // The group's creator, and an owner's sharing of it.
    "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId, ownerUserId) VALUES "
    "({user}, 0, 2572, {clientGroup}, {user}), ({user}, 0, 2009, {clientGroup}, {user})",
    "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES "
    "({client}, 'Content Indexing Enabled', 7, '1'), ({client}, 'UPDATE CACHE AGENT ID', 7, '1'), "
    "({client}, 'OverrideGlobalSettingsForWBA', 7, '1'), ({client}, 'ClientConfigurationForWBA', 1, ''), "
    "({client}, 'OwnerHalvornId', 7, '{halvorn}')",
    "INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal) VALUES ({agent}, 'Deleted', 7, '0')",
    "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal) VALUES "
    "({instance}, 'Virtual Server Instance Type', 7, '100')",
    "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal) VALUES "
    "(1, {halvorn}, 1, 1, 0), (8, {clientGroup}, 3955, 7, 1), (8, {clientGroup}, 3316, 1, 0)",
    "INSERT INTO APP_HalvornSetting (halvornId, name, position, value) VALUES ({halvorn}, 'SLAInterval', 0, '3'), "
    "({halvorn}, 'UseExactIndexForRestore', 0, '1'), ({halvorn}, 'ExchangeMBExcludeFilters', 0, '*.pst'), "
    "({halvorn}, 'WindowsFSExcludeFilters', 0, '*.bak'), ({halvorn}, 'UnixFSExcludeFilters', 0, '/tmp')",
    "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, stringVal) VALUES "
    "({halvorn}, 1, 7, 5, NULL), ({halvorn}, 2, 1, 0, 'two'), ({halvorn}, 15, 1, 0, '0x1003'), "
    "({halvorn}, 19, 7, 77, NULL), ({halvorn}, 30, 7, 1, NULL)",
    "INSERT INTO APP_Firewall (clientId, forClientId, restrictionType) VALUES ({client}, 3, 1)",
    "INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType) VALUES ({clientGroup}, 3, 1)",
    "INSERT INTO App_FirewallOptions (clientId, keepAliveSeconds) VALUES ({client}, 180)",
    "INSERT INTO App_FirewallOptions (clientGroupId, keepAliveSeconds) VALUES ({clientGroup}, 180)",
    "INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES ({client}, 8400, 8410)",
    "INSERT INTO App_FWOutGoingRoutes (clientId, forClientGroupId, fwOutGoingRouteOptions) VALUES "
    "({client}, {clientGroup}, '')",
    "INSERT INTO APP_NetworkThrottle (clientId, forClientId) VALUES ({client}, 3)",
    "INSERT INTO APP_NetworkThrottleOptions (clientId, NetworkThrottleOptions) VALUES "
    "({client}, '<EVGui_ThrottleScheduleOptionList />')",
    "INSERT INTO APP_OpWindowRule (clientId, opType, daysOfWeek, endTime, description) VALUES "
    "({client}, 1, 2, 60, 'second')",
    "INSERT INTO APP_ActivityControl (clientId, activityType, enabled) VALUES ({client}, 1, 1)",
    "INSERT INTO PatchUpdateAgentInfo (clientId, cachePath, isEnabled) VALUES ({client}, '/cache', 1)",
    "INSERT INTO JobErrorRules (entityType, entityId, rulesXml) VALUES (3, {client}, ''), (1, {halvorn}, '')",
    "INSERT INTO APP_EntityAuditNote (entityType, entityId, userId, note) VALUES (3, {client}, 1, 'second')",
};

// `statement` with each {key} of a second entity replaced by its id.
std::string withSecondIds(std::string statement) {
    // The braces are part of the key, so "client" leaves "{clientGroup}" alone: they become 6101
    // and 6151. The search goes on from where the id was put in, and ends as an id holds no brace.
    for (const SecondEntity& entity : secondEntities()) {
        const std::string key = std::string("{") + entity.key + "}", id = std::to_string(entity.id);
        for (size_t at = statement.find(key); at != std::string::npos; at = statement.find(key, at))
            statement.replace(at, key.size(), id);
    }
    return statement;
}

// The peers the seeds name do not answer: their waits are short.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.001", 1);

// A file that can't be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The size is compared first, since the subtraction of unsigned sizes would wrap for a text
// shorter than `end`.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The code an element carries, if any: its errorCode or resultCode, or a
// status that comes with a failure's text.
std::optional<long long> codeOf(const pugi::xml_node& element) {
    // The first attribute present decides, even when it is 0: errorCode="0" hides a
    // resultCode="5".
    for (const char* name : {"errorCode", "resultCode"})
        if (pugi::xml_attribute code = element.attribute(name)) return code.as_llong();
    // A status alone says nothing about failure, as an element may carry one as plain data; it
    // counts only beside one of these texts.
    for (const char* text : {"errorMessage", "message", "text"})
        if (pugi::xml_attribute status = element.attribute("status"); status && element.attribute(text))
            return status.as_llong();
    return std::nullopt;
}

// The failure an XML answer reports: a result other than 0 (the host sends
// it as the answer's status), a generic response's code, else that of the
// response's own code or of a field that carries one.
bool xmlAnswerFailed(const std::string& xml, long result) {
    if (result != 0) return true;
    pugi::xml_document document;
    // With a result of 0, an answer that is empty or no XML reports no failure.
    if (xml.empty() || !document.load_buffer(xml.data(), xml.size())) return false;
    const pugi::xml_node root = document.document_element();
    // A code on the root settles it: with errorCode="0" there, codes further down are not looked
    // at.
    if (const std::optional<long long> own = codeOf(root)) return *own != 0;
    // A generic response without a code is a success.
    if (endsWith(root.name(), "GenericResp")) return false;
    // Only the root's direct children are looked at, and one code other than 0 among them is
    // enough.
    for (const pugi::xml_node& field : root.children())
        if (const std::optional<long long> code = codeOf(field); code && *code != 0) return true;
    return false;
}

// Makes the call as the seed's caller, in an envelope that collects the replies. `answer` is
// filled in place, so it must outlive the call.
void send(const HandlerInput& input, const std::string& payload, SeedAnswer& answer) {
    const HandlerInput::Caller& caller = input.caller();
    Envelope envelope;
    envelope->userId = caller.userId;
    std::snprintf(envelope->userName, sizeof envelope->userName, "%s", caller.name);
    envelope->browserSessionId = caller.session;
    envelope->messageType = input.flags & HandlerInput::kNoSessionType ? MessageInfo::kNoBrowserSessionType : 0;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 1));
    answer.legacy = input.legacy();
    answer.reply = envelope.run([&](MessageInfo* info) {
        if (!input.legacy()) {
            // The handler gets the request and gives its answer in the same string. One left as it
            // was is how answeredSuccess() tells that nothing was answered.
            answer.xml = payload;
            callXmlHandler(input.name, info, answer.xml, answer.result);
            return;
        }
        // The payload is what follows the first 8 bytes of the body. A longer one is cut to the
        // room left, so the copy stays within the body.
        const size_t body = std::min(payload.size(), MessageInfo::kBodySize - 8);
        std::memcpy(info->body + 8, payload.data(), body);
        info->bodyLength = static_cast<uint32_t>(8 + body);
        callLegacyHandler(input.name, info, {}, &answer.result);
    });
}

// The run of `input` with `payload`.
DirectRun sent(const HandlerInput& input, const std::string& payload) {
    // Input and payload are held by reference, so the returned run must not be kept longer than
    // either.
    return [&input, &payload] {
        SeedAnswer answer;
        send(input, payload, answer);
        return answer;
    };
}

}  // namespace

std::vector<HandlerInput> handlerSeeds() {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(APPMGR_SOURCE_DIR "/fuzz/corpus/handlers"))
        files.push_back(file.path());
    // A directory is listed in no set order; sorting gives the seeds the same order on every
    // machine.
    std::sort(files.begin(), files.end());
    std::vector<HandlerInput> inputs;
    for (const auto& file : files) {
        const std::string data = readFile(file);
        HandlerInput input;
        // Files that don't decode are left out without an error.
        if (HandlerInput::decode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), input))
            inputs.push_back(std::move(input));
    }
    return inputs;
}

// Ten apart, so that a row a request adds after one of them takes no other's id.
const std::vector<SecondEntity>& secondEntities() {
    // Each key is the placeholder that kSecondWorld writes in braces, and the text names the
    // entity in messages.
    static const std::vector<SecondEntity> entities = {
        {6101, "client", "the second client"},
        {6111, "agent", "the second client's agent"},
        {6121, "instance", "the second instance"},
        {6131, "backupSet", "the second backup set"},
        {6141, "subclient", "the second subclient"},
        {6151, "clientGroup", "the second client group"},
        {6161, "policy", "the second storage policy"},
        {6171, "halvorn", "the second Halvorn"},
        {6181, "user", "the second user"},
        {6191, "userGroup", "the second user group"},
    };
    return entities;
}

// A handler name called both ways counts as two forms, told apart by the suffix.
std::string handlerForm(const HandlerInput& input) { return input.name + (input.legacy() ? " (legacy)" : ""); }

std::vector<HandlerInput> oneSeedPerForm() {
    std::map<std::string, HandlerInput> chosen;
    // Pairs compare by their first part, so a seed whose caller bits are 0 beats one with others
    // whatever their sizes: (true, 40) is above (false, 900). Size decides only between equals.
    const auto rank = [](const HandlerInput& input) {
        return std::make_pair((input.flags & HandlerInput::kCallerMask) == 0, input.payload.size());
    };
    for (HandlerInput& input : handlerSeeds()) {
        // emplace gets a copy, so `input` is still whole when the next line moves it. On equal
        // rank the earlier seed stays, which follows the sorted file names.
        const auto [found, added] = chosen.emplace(handlerForm(input), input);
        if (!added && rank(input) > rank(found->second)) found->second = std::move(input);
    }
    std::vector<HandlerInput> seeds;
    // The map gives the seeds in order of their form.
    for (auto& [form, input] : chosen) seeds.push_back(std::move(input));
    return seeds;
}

// The error lines are not carried over: the result holds rows only.
RowChanges withoutRecords(const RowChanges& changes) {
    std::map<std::string, TableChange> kept;
    for (const std::string& table : changes.tables())
        if (!isRecordsTable(table)) kept[table] = {changes.removedFrom(table), changes.addedTo(table)};
    return RowChanges(std::move(kept));
}

std::multiset<std::string> recordsOf(const RowChanges& changes) {
    static const std::set<std::string> kRecordTables = {"EvGuiAudits", "EvGuiAuditParams", "EvAlerts",
                                                        "EvAlertComments", "EvEvents"};
    // These columns differ from run to run, so they are cut out before records are compared: "id=4
    // alertKey=9 sequence=1" leaves " sequence=1". A name must follow a blank or the start, so
    // alertId stays.
    static const std::regex volatileColumns(R"((^| )(id|recordKey|auditKey|alertKey|created)=[^ ]*)");
    // A multiset, so that a record written twice differs from one written once.
    std::multiset<std::string> found;
    for (const std::string& table : changes.tables())
        if (kRecordTables.count(table))
            for (const std::string& row : changes.addedTo(table))
                found.insert(table + " " + std::regex_replace(row, volatileColumns, ""));
    return found;
}

// The legacy form has " (legacy)" at its end, as handlerForm() writes it, and does not match.
bool recordsTheAttempt(const std::string& form) {
    // Its audit record and alert name the operation asked, done or not (the
    // lists it changed only when done).
    return form == "HandleHJPMsg";
}

const char* nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Clean: return "no success, nothing kept";
    case Outcome::KeepsRows: return "no success, rows kept";
    case Outcome::Success: return "success, nothing kept";
    case Outcome::SuccessWithRows: return "success, rows kept";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// The text of the first status item of 0 in the reply's stream: a failure
// answered inside it.
static std::optional<std::string> failedStatusItem(const Reply& reply) {
    for (const ReplyItem& item : reply.items()) {
        uint32_t status = 1;
        // Starting from 1 and skipping items of less than four bytes, a short status item is not
        // taken for a failure.
        if (item.id != itemId(Item::Status) || item.data.size() < sizeof status) continue;
        std::memcpy(&status, item.data.data(), sizeof status);
        // Going through c_str() ends the text at its first zero byte, so a terminator sent with it
        // is dropped.
        if (status == 0) return item.data.substr(sizeof status).c_str();
    }
    return std::nullopt;
}

// A request without any answer is no success, though failed() may not call it a failure: a legacy
// one needs a reply frame, an XML one a text other than its request.
bool answeredSuccess(const HandlerInput& input, const SeedAnswer& answer) {
    const bool answered = answer.legacy ? !answer.reply.frames.empty() : answer.xml != input.payload;
    return answered && !answer.failed();
}

// The two kinds count in opposite ways: an XML result of 0 is success, while a legacy status of 0
// is failure. A legacy reply without a status of its own fails only by a status item of 0 in its
// stream.
bool SeedAnswer::failed() const {
    if (!legacy) return xmlAnswerFailed(xml, result);
    if (reply.hasStatus()) return reply.status() == 0;
    return failedStatusItem(reply).has_value();
}

std::string SeedAnswer::describe() const {
    if (!legacy) return "status " + std::to_string(result) + ", answer " + xml;
    if (reply.hasStatus()) return "status " + std::to_string(reply.status()) + " \"" + reply.statusText() + "\"";
    const std::string frames = std::to_string(reply.frames.size()) + " reply frames";
    if (const std::optional<std::string> text = failedStatusItem(reply))
        return frames + ", status item 0 \"" + *text + "\"";
    return frames;
}

// Seeds the first entities, then the fuzz rows, then the second entities, and turns the result
// into the file that every run copies. Session 1 is the administrator's, session 2 Alice's, and
// session 3 is a closed one of the administrator.
void SeedWorldTest::SetUp() {
    (void)kFastTimeouts;
    ServerDbTest::SetUp();
    seedUser(1, "Administrator", "admin");
    seedUser(10, "Alice", "alice");
    seedUser(11, "Gone", "gone").disabled();
    seedSession(1, 1);
    seedSession(2, 10);
    seedSession(3, 1).closed();
    seedHalvorn(2, "Fuzz Halvorn").guid("guid");
    seedHalvorn(3, "Registered Halvorn").guid("guid3");
    seedClient(3, "files").host("files.lan");
    seedClient(5, "alpha").host("alpha.lan");
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System')");
    seedAgent(5, 33);
    seedInstance(11, "one");
    seedBackupSet(21, "defaultBackupSet").status(8);
    seedSubclient(5, 33, 11, 21, "default");
    for (const char* statement : kFuzzWorldRows) sql(statement);
    for (const char* statement : kSecondWorld) sql(withSecondIds(statement));
    // The key of sealed passwords and the server's local settings are the
    // world's own, whatever folder the test runs in.
    setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    setenv("KZ_PLATFORM_INFO", settingsFile().c_str(), 1);
    m_world = dbPath() + ".world";
    std::string error;
    // VACUUM INTO writes the whole database to one new file, so that copying this file copies all
    // rows.
    ASSERT_EQ(dbExecute(nullptr, "VACUUM INTO ?1", {m_world}, &error), 0) << error;
    // Taken from the fixture's database, which has the same rows as the world just written.
    m_before = RowSnapshot::take();
    // Opened once, the world is in the journal mode of the server's
    // connections, which each copy then keeps without a write of its own.
    open(m_world);
    rows("PRAGMA journal_mode");
    // Without a path the thread has no database between runs, so a stray statement does not reach
    // the world.
    DbDatabase::setPath("");
}

void SeedWorldTest::TearDown() {
    // Threads a handler started may still use the copy, so they end before it is closed and
    // removed. The fixture's own database is open again before the base class tears it down.
    waitForHandlerThreads();
    open(dbPath());
    removeCopy();
    ServerDbTest::TearDown();
    unsetenv("KZ_KEY_DIR");
    unsetenv("KZ_PLATFORM_INFO");
}

std::string SeedWorldTest::settingsFile() const { return tempDir().file("platform.ini"); }

void SeedWorldTest::open(const std::string& path) {
    std::string error;
    // A failed ASSERT leaves only this function; the caller goes on with the database not open.
    ASSERT_EQ(ServerDatabase::open(path, &error), 0) << error;
}

void SeedWorldTest::removeCopy() {
    if (m_copy.empty()) return;
    // The copy's write-ahead log and shared memory files go with it; remove() is no error for one
    // that is not there. Before the first run there is no copy, hence the check above.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(m_copy + end);
}

// Starts each run. The last run's threads must end and its database be let go before its files are
// removed, and the new copy is open before the log restarts, so the run's error lines begin with
// the request.
void SeedWorldTest::openCopy() {
    waitForHandlerThreads();
    DbDatabase::setPath("");
    removeCopy();
    // The world holds no local settings: a run's settings are not the next one's.
    std::filesystem::remove(settingsFile());
    // Each run has a new name, as copy_file throws when its target exists.
    m_copy = dbPath() + ".run" + std::to_string(++m_runs);
    std::filesystem::copy_file(m_world, m_copy);
    open(m_copy);
    m_before->restartLog();
}

// Rows that handler threads write after the answer belong to the run, so they are waited for
// before the snapshot.
SeedRun SeedWorldTest::changesSinceWorld(SeedAnswer answer) const {
    waitForHandlerThreads();
    SeedRun run;
    run.answer = std::move(answer);
    run.changes = m_before->changesTo(RowSnapshot::take());
    return run;
}

SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload) {
    openCopy();
    SeedAnswer answer;
    send(input, payload, answer);
    return changesSinceWorld(std::move(answer));
}

// The last argument only picks the counting overload; its value is not read.
SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload, SeedFault counted) {
    return runOnCopy(sent(input, payload), counted);
}

SeedRun SeedWorldTest::runOnCopy(const DirectRun& direct, SeedFault) {
    openCopy();
    SeedAnswer answer;
    int writes = 0;
    {
        // With so high a limit no write fails, and the object serves as a counter. It is read
        // before the block ends, as it does not live on to the snapshot.
        const FailingWrite counted("", std::numeric_limits<int>::max());
        answer = direct();
        writes = counted.writes();
    }
    SeedRun run = changesSinceWorld(std::move(answer));
    run.writes = writes;
    return run;
}

SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload, const ReadFault& fault) {
    openCopy();
    SeedAnswer answer;
    int reads = 0;
    std::string deniedTable;
    bool wrote = false;
    {
        // The denial has to end with this block: the snapshot taken afterwards reads every table
        // that holds rows and would otherwise fall under it. What it counted is therefore copied
        // out first.
        const DeniedRead denied(fault.nth);
        send(input, payload, answer);
        reads = denied.reads();
        deniedTable = denied.deniedTable();
        wrote = denied.wrote();
    }
    SeedRun run = changesSinceWorld(std::move(answer));
    run.reads = reads;
    run.deniedTable = deniedTable;
    run.wrote = wrote;
    return run;
}

SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload, const WriteFault& fault) {
    return runOnCopy(sent(input, payload), fault);
}

SeedRun SeedWorldTest::runOnCopy(const DirectRun& direct, const WriteFault& fault) {
    openCopy();
    SeedAnswer answer;
    // The fault covers the request alone; the changes are read after it is gone.
    underFault(fault, m_copy, [&] { answer = direct(); });
    return changesSinceWorld(std::move(answer));
}

// Adds rows that every later run starts from. Call it between runs, as it leaves the thread
// without a database.
void SeedWorldTest::addToWorld(const std::vector<std::string>& statements) {
    open(m_world);
    std::string error;
    for (const std::string& statement : statements)
        ASSERT_EQ(dbExecute(nullptr, statement, {}, &error), 0) << statement << ": " << error;
    // The copies are of the file alone.
    rows("PRAGMA wal_checkpoint(TRUNCATE)");
    // Taken again with the new rows in, or each later run would show them as added.
    m_before = RowSnapshot::take();
    DbDatabase::setPath("");
}

// The reverse of what send() does with a legacy payload: the items are written to a message and
// the first 8 bytes of its body left off.
HandlerInput SeedWorldTest::legacyInput(const std::string& name, const RequestItems& items) {
    Envelope envelope;
    items.writeTo(envelope.info());
    const MessageInfo& info = envelope.info();
    // Raising the length to at least 8 keeps the unsigned subtraction from wrapping: a body of 20
    // bytes gives 12, an empty one 0.
    return {name, HandlerInput::kLegacy,
            std::string(reinterpret_cast<const char*>(info.body) + 8, std::max<size_t>(info.bodyLength, 8) - 8)};
}

const std::vector<WriterSeed>& SeedWorldTest::writerSeeds() {
    // Worked out once per process, by the first test that asks, at the cost of a run for each seed
    // whose caller bits are 0. Later tests get the same list, so the runs show the world as it was
    // at that first call, without rows added since.
    static const std::vector<WriterSeed> writers = [this] {
        std::vector<WriterSeed> found;
        for (HandlerInput& input : handlerSeeds()) {
            if ((input.flags & HandlerInput::kCallerMask) != 0) continue;
            SeedRun run = runOnCopy(input, input.payload);
            // A seed that left only audits, alerts or events is not a writer. The payload has been
            // used by now, so the input can be moved.
            if (!withoutRecords(run.changes).empty()) found.push_back({std::move(input), std::move(run)});
        }
        return found;
    }();
    return writers;
}
