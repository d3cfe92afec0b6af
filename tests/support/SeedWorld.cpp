#include "tests/support/SeedWorld.h"

#include "framework/HostInterface.h"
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
#include <sstream>

namespace {

// The peers the seeds name do not answer: their waits are short.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.001", 1);

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The code an element carries, if any: its errorCode or resultCode, or a
// status that comes with a failure's text.
std::optional<long long> codeOf(const pugi::xml_node& element) {
    for (const char* name : {"errorCode", "resultCode"})
        if (pugi::xml_attribute code = element.attribute(name)) return code.as_llong();
    for (const char* text : {"errorMessage", "message"})
        if (pugi::xml_attribute status = element.attribute("status"); status && element.attribute(text))
            return status.as_llong();
    return std::nullopt;
}

// The failure an XML answer reports: a generic response's code, else that of
// the response's own code or of a field that carries one.
bool xmlAnswerFailed(const std::string& xml, long result) {
    pugi::xml_document document;
    if (xml.empty() || !document.load_buffer(xml.data(), xml.size())) return result != 0;
    const pugi::xml_node root = document.document_element();
    if (const std::optional<long long> own = codeOf(root)) return *own != 0;
    if (endsWith(root.name(), "GenericResp")) return false;
    for (const pugi::xml_node& field : root.children())
        if (const std::optional<long long> code = codeOf(field); code && *code != 0) return true;
    return false;
}

void send(const HandlerInput& input, const std::string& payload, SeedAnswer& answer) {
    struct Caller {
        uint32_t userId;
        const char* name;
        uint32_t session;
    };
    static const Caller kCallers[] = {{1, "admin", 1}, {10, "alice", 2}, {1, "admin", 3}, {11, "gone", 0}};
    const Caller& caller = kCallers[input.flags & HandlerInput::kCallerMask];
    Envelope envelope;
    envelope->userId = caller.userId;
    std::snprintf(envelope->userName, sizeof envelope->userName, "%s", caller.name);
    envelope->browserSessionId = caller.session;
    envelope->messageType = input.flags & HandlerInput::kNoSessionType ? MessageInfo::kNoBrowserSessionType : 0;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 1));
    answer.legacy = input.legacy();
    answer.reply = envelope.run([&](MessageInfo* info) {
        if (!input.legacy()) {
            answer.xml = payload;
            callXmlHandler(input.name, info, answer.xml, answer.result);
            return;
        }
        const size_t body = std::min(payload.size(), MessageInfo::kBodySize - 8);
        std::memcpy(info->body + 8, payload.data(), body);
        info->bodyLength = static_cast<uint32_t>(8 + body);
        callLegacyHandler(input.name, info, {}, &answer.result);
    });
}

}  // namespace

std::vector<HandlerInput> handlerSeeds() {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(APPMGR_SOURCE_DIR "/fuzz/corpus/handlers"))
        files.push_back(file.path());
    std::sort(files.begin(), files.end());
    std::vector<HandlerInput> inputs;
    for (const auto& file : files) {
        const std::string data = readFile(file);
        HandlerInput input;
        if (HandlerInput::decode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), input))
            inputs.push_back(std::move(input));
    }
    return inputs;
}

std::string handlerForm(const HandlerInput& input) { return input.name + (input.legacy() ? " (legacy)" : ""); }

RowChanges withoutRecords(const RowChanges& changes) {
    std::map<std::string, TableChange> kept;
    for (const std::string& table : changes.tables())
        if (!isRecordsTable(table)) kept[table] = {changes.removedFrom(table), changes.addedTo(table)};
    return RowChanges(std::move(kept));
}

const char* nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Clean: return "no success, nothing kept";
    case Outcome::KeepsRows: return "no success, rows kept";
    case Outcome::Success: return "success, nothing kept";
    case Outcome::SuccessWithRows: return "success, rows kept";
    }
    return "";
}

bool SeedAnswer::failed() const {
    if (!legacy) return xmlAnswerFailed(xml, result);
    return reply.hasStatus() && reply.status() == 0;
}

std::string SeedAnswer::describe() const {
    if (!legacy) return "status " + std::to_string(result) + ", answer " + xml;
    if (reply.hasStatus()) return "status " + std::to_string(reply.status()) + " \"" + reply.statusText() + "\"";
    return std::to_string(reply.frames.size()) + " reply frames";
}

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
    seedClient(3, "files").host("files.lan");
    seedClient(5, "alpha").host("alpha.lan");
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System')");
    seedAgent(5, 33);
    seedInstance(11, "one");
    seedBackupSet(21, "defaultBackupSet").status(8);
    seedSubclient(5, 33, 11, 21, "default");
    m_world = dbPath() + ".world";
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "VACUUM INTO ?1", {m_world}, &error), 0) << error;
    m_before = RowSnapshot::take();
    // Opened once, the world is in the journal mode of the server's
    // connections, which each copy then keeps without a write of its own.
    open(m_world);
    rows("PRAGMA journal_mode");
    DbDatabase::setPath("");
}

void SeedWorldTest::TearDown() {
    waitForHandlerThreads();
    open(dbPath());
    removeCopy();
    ServerDbTest::TearDown();
}

void SeedWorldTest::open(const std::string& path) {
    std::string error;
    ASSERT_EQ(ServerDatabase::open(path, &error), 0) << error;
}

void SeedWorldTest::removeCopy() {
    if (m_copy.empty()) return;
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(m_copy + end);
}

void SeedWorldTest::openCopy() {
    waitForHandlerThreads();
    DbDatabase::setPath("");
    removeCopy();
    m_copy = dbPath() + ".run" + std::to_string(++m_runs);
    std::filesystem::copy_file(m_world, m_copy);
    open(m_copy);
}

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

SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload, SeedFault) {
    openCopy();
    SeedAnswer answer;
    int writes = 0;
    {
        const FailingWrite counted("", std::numeric_limits<int>::max());
        send(input, payload, answer);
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
    {
        const DeniedRead denied(fault.nth);
        send(input, payload, answer);
        reads = denied.reads();
        deniedTable = denied.deniedTable();
    }
    SeedRun run = changesSinceWorld(std::move(answer));
    run.reads = reads;
    run.deniedTable = deniedTable;
    return run;
}

SeedRun SeedWorldTest::runOnCopy(const HandlerInput& input, const std::string& payload, const WriteFault& fault) {
    openCopy();
    SeedAnswer answer;
    underFault(fault, m_copy, [&] { send(input, payload, answer); });
    return changesSinceWorld(std::move(answer));
}

const std::vector<HandlerInput>& SeedWorldTest::writerSeeds() {
    static const std::vector<HandlerInput> writers = [this] {
        std::vector<HandlerInput> found;
        for (HandlerInput& input : handlerSeeds())
            if ((input.flags & HandlerInput::kCallerMask) == 0 &&
                !withoutRecords(runOnCopy(input, input.payload).changes).empty())
                found.push_back(std::move(input));
        return found;
    }();
    return writers;
}
