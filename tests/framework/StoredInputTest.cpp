// Every writer of the host table, given the requests its tests send (the
// handler seeds of fuzz/corpus/handlers) with one value it must not store,
// stores nothing: an XML id field of -1 or 2^32-1, an XML name over 4,096
// bytes, not UTF-8 or with a character XML does not hold (by reference), a
// legacy entity text over its item buffer or not UTF-8.
// Every text of those requests, XML attribute or legacy item text, made
// wider than its column, is stored in no column that has a width (the row
// descriptions' of db/defs); the texts that reach a column of no width are
// listed. A writer is a handler whose seed, sent as it is, changes rows of
// the world below; the Ev* records (the log, events, alerts, audit) are
// left out. The writers that the seeds' world does not let write are given
// a text wider than its column by a table of their own, and answer their
// failure.

#include "Db/Tbl/QZGlobalParam.h"
#include "catalogue/EntityTexts.h"
#include "catalogue/messages/Common.h"
#include "framework/StoredInput.h"
#include "framework/XmlErrors.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace stored_input_test {

constexpr size_t kOverLongName = 5000;

// One request with one value replaced; `markers` are what a row that stored
// the value holds.
struct Variant {
    std::string field;  // the attribute, or "item N"
    std::string what;
    std::string payload;
    std::vector<std::string> markers;
};

constexpr const char* kBadUtf8 = "\xC3(";
const std::string kNameMarker(32, 'n');

bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The XML request with each id attribute at -1 and 2^32-1, and each name
// attribute over-long, not UTF-8 and with a character XML does not hold, one
// at a time.
std::vector<Variant> xmlVariants(const std::string& xml) {
    static const std::regex attribute(R"re(([A-Za-z_][A-Za-z0-9_]*)="([^"]*)")re");
    std::vector<Variant> variants;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), attribute); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1].str(), value = (*it)[2].str();
        const std::string lowered = lower(name);
        const size_t at = static_cast<size_t>(it->position(2)), length = value.size();
        auto with = [&](const std::string& what, const std::string& replacement, std::vector<std::string> markers) {
            std::string payload = xml;
            payload.replace(at, length, replacement);
            variants.push_back({name, what, std::move(payload), std::move(markers)});
        };
        // Either id may be stored as the other, cut to 32 bits.
        const std::vector<std::string> idMarkers = {"=-1 ", "=4294967295 "};
        if (endsWith(lowered, "id") && isNumber(value) && value != "0") {
            with("-1", "-1", idMarkers);
            with("4294967295", "4294967295", idMarkers);
        }
        if (endsWith(lowered, "name") && !isNumber(value) && !value.empty()) {
            with("of 5000 bytes", std::string(kOverLongName, 'n'), {kNameMarker});
            with("not UTF-8", value + kBadUtf8, {kBadUtf8});
            with("with a character XML does not hold", value + "&#1;", {"\x01"});
        }
    }
    return variants;
}

void putU32(std::string& bytes, size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, sizeof value); }

// One item of a legacy body (first word, item count, items): its id, where
// its data starts and its length.
struct LegacyItem {
    uint32_t id;
    size_t data;
    uint32_t length;
};

// The items of a legacy body, up to the first that runs past its end; none
// when the body is no items.
std::vector<LegacyItem> legacyItems(const std::string& body) {
    std::vector<LegacyItem> items;
    if (body.size() < 8) return items;
    uint32_t count = 0;
    std::memcpy(&count, body.data() + 4, sizeof count);
    size_t at = 8;
    for (uint32_t i = 0; i < count && at + 8 <= body.size(); ++i) {
        LegacyItem item{0, at + 8, 0};
        std::memcpy(&item.id, body.data() + at, 4);
        std::memcpy(&item.length, body.data() + at + 4, 4);
        if (item.data + item.length > body.size()) break;
        items.push_back(item);
        at = item.data + item.length;
    }
    return items;
}

// The body with the data of `item` replaced by `data`.
std::string withItemData(const std::string& body, const LegacyItem& item, const std::string& data) {
    std::string payload =
        body.substr(0, item.data - 4) + std::string(4, '\0') + data + body.substr(item.data + item.length);
    putU32(payload, item.data - 4, static_cast<uint32_t>(data.size()));
    return payload;
}

// The legacy body with each entity text over-long and not UTF-8, one at a
// time.
std::vector<Variant> legacyVariants(const std::string& body) {
    std::vector<Variant> variants;
    for (const LegacyItem& item : legacyItems(body)) {
        const int offset = entityTextOffset(item.id);
        if (offset < 0 || item.length <= static_cast<uint32_t>(offset) + 1) continue;
        const char* start = body.data() + item.data + offset;
        auto with = [&](const std::string& what, const std::string& text, const std::string& marker) {
            const std::string data = body.substr(item.data, static_cast<size_t>(offset)) + text + '\0';
            variants.push_back({"item " + std::to_string(item.id), what, withItemData(body, item, data), {marker}});
        };
        const std::string text(start, strnlen(start, item.length - static_cast<uint32_t>(offset)));
        with("of 5000 bytes", std::string(kOverLongName, 'n'), kNameMarker);
        with("not UTF-8", text + kBadUtf8, kBadUtf8);
    }
    return variants;
}

// How often the markers occur in the rows `changes` added (a row ends with a blank).
size_t occurrences(const RowChanges& changes, const std::vector<std::string>& markers) {
    size_t count = 0;
    for (const std::string& table : changes.tables())
        for (const std::string& row : changes.addedTo(table))
            for (const std::string& marker : markers)
                for (size_t at = (row + ' ').find(marker); at != std::string::npos;
                     at = (row + ' ').find(marker, at + marker.size()))
                    ++count;
    return count;
}

// Whether the variant's value reached a row: a value the handler does not
// read (a property it skips, a field no definition names) leaves the rows
// of the request as they are.
bool storedFrom(const Variant& variant, const RowChanges& changes, const RowChanges& request) {
    return occurrences(changes, variant.markers) > occurrences(request, variant.markers);
}

// Values these writers may store: ids that are none (a
// locale, an alert criterion, an agent type), the special group -1 of a
// firewall topology (the central server), and names that go whole into a
// text column of no width, for which their request gives none either.
const std::set<std::string> kAllowedToStore = {
    "HandleAlertMsg localeId",
    "HandleAlertMsg criteriaId",
    "HandleAlertMsg appTypeId",
    "HandleAlertMsg senderDisplayName",  // in the rule's detail document
    "onMsgCreateFirewallTopology clientGroupId",
    "createLMAnalyticsCloud cloudName",            // APP_ComponentProp.stringVal
    "handleProxyInfoRequest userName",             // QZGlobalParam.value
    "onMsgConfigurationPolicyRequest policyName",  // APP_ConfigurationPolicy.name
    "onMsgDefaultDataPath brankelName",            // QZGlobalParam.value
    "onMsgDefaultDataPath drivePoolName",          // QZGlobalParam.value
    "onMsgDefaultDataPath libraryName",            // QZGlobalParam.value
    "onMsgDefaultDataPath spareGroupName",         // QZGlobalParam.value
    "onMsgEditResponseFileReq name",               // in the response file's document
    "onMsgSetVMTemplateListReq name",              // App_VMTemplate.name
    "populateCaseTablesByDefinition name",         // CMCaseCustodians.name
};

class StoredInput : public SeedWorldTest {
protected:
    // The rows (records aside) that `input` with `payload` changes on a
    // fresh copy of the world.
    RowChanges changesBy(const HandlerInput& input, const std::string& payload) {
        return withoutRecords(runOnCopy(input, payload).changes);
    }
};

TEST(StoredInputRules, IdsThatCanNameAnEntityAndTextsThatFitTheirColumn) {
    for (const long long id : {0LL, 1LL, 2147483647LL}) EXPECT_TRUE(isEntityId(id)) << id;
    for (const long long id : {-1LL, 2147483648LL, 4294967295LL}) EXPECT_FALSE(isEntityId(id)) << id;
    EXPECT_TRUE(fitsColumn(QZGlobalParam_desc, "name", std::string(128, 'n')));
    EXPECT_FALSE(fitsColumn(QZGlobalParam_desc, "name", std::string(129, 'n')));
    // A heap text has no width; a column the table lacks fits nothing.
    EXPECT_TRUE(fitsColumn(QZGlobalParam_desc, "value", std::string(5000, 'v')));
    EXPECT_FALSE(fitsColumn(QZGlobalParam_desc, "named", ""));
}

TEST(StoredInputRules, TheRefusalNamesTheFirstTextItsColumnCannotHold) {
    const std::string fits(9, 'a'), wide(10, 'b');
    EXPECT_EQ(widthRefusal({{"name", fits, 10}, {"path", "", 1}}), "");
    EXPECT_EQ(widthRefusal({{"name", fits, 10}, {"path", wide, 10}, {"host", wide, 2}}),
              "The path is longer than 9 characters.");
    EXPECT_EQ(widthRefusal({{"host", "h", 1}}), "The host is longer than 0 characters.");
}

TEST_F(StoredInput, NoWriterStoresAnIdThatNamesNothingANameOverItsWidthOrATextThatIsNotUtf8) {
    std::set<std::string> writers, stored;
    for (const WriterSeed& writer : writerSeeds()) {
        const HandlerInput& input = writer.input;
        const std::string form = handlerForm(input);
        // One request per handler form.
        if (writers.count(form)) continue;
        const std::vector<Variant> variants =
            input.legacy() ? legacyVariants(input.payload) : xmlVariants(input.payload);
        if (variants.empty()) continue;
        const RowChanges request = withoutRecords(writer.run.changes);
        writers.insert(form);
        for (const Variant& variant : variants) {
            const std::string key = input.name + " " + variant.field;
            if (kAllowedToStore.count(key) || stored.count(key)) continue;
            const RowChanges changes = changesBy(input, variant.payload);
            if (!storedFrom(variant, changes, request)) continue;
            stored.insert(key);
            ADD_FAILURE() << form << " with " << variant.field << " " << variant.what << " stored:\n"
                          << changes.describe();
        }
    }
    // The named writers of the families this check was written for are among those it runs.
    for (const char* writer : {"onMsgSetGRCHalvornProps", "onMsgSetEntityAuditNotes", "onMsgSetJobErrorDecision",
                               "onMsgManageServerGroupsSet (legacy)"})
        EXPECT_TRUE(writers.count(writer)) << writer;
    std::ostringstream list;
    for (const std::string& writer : writers) list << "  " << writer << "\n";
    std::printf("writers exercised (%zu):\n%s", writers.size(), list.str().c_str());
}

// The widths of the text columns that the row descriptions give
// (db/defs/*.toml), with the terminator: 0 for a heap text. A table that
// has no description (a schema file's) gives its texts no width.
class ColumnWidths {
public:
    ColumnWidths() {
        static const std::regex table(R"re(\[\[table\]\]\s*name = "([^"]+)"[\s\S]*?columns = \[([^\]]*)\])re");
        static const std::regex column(R"re("([A-Za-z0-9_]+) ([su])([0-9]*)")re");
        for (const auto& file : std::filesystem::directory_iterator(APPMGR_SOURCE_DIR "/db/defs")) {
            std::ifstream in(file.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto t = std::sregex_iterator(text.begin(), text.end(), table); t != std::sregex_iterator(); ++t) {
                const std::string columns = (*t)[2].str();
                for (auto c = std::sregex_iterator(columns.begin(), columns.end(), column); c != std::sregex_iterator();
                     ++c)
                    m_widths[lower((*t)[1].str())][lower((*c)[1].str())] =
                        (*c)[3].length() ? static_cast<unsigned>(std::stoul((*c)[3].str())) : 0;
            }
        }
    }

    unsigned of(const std::string& table, const std::string& column) const {
        const auto t = m_widths.find(lower(table));
        if (t == m_widths.end()) return 0;
        const auto c = t->second.find(lower(column));
        return c == t->second.end() ? 0 : c->second;
    }

private:
    std::map<std::string, std::map<std::string, unsigned>> m_widths;
};

// A request's text made wider than the columns it may go to: an XML
// attribute of 70,000 bytes, a legacy text of 4,000 (what an item's copy
// buffer takes).
constexpr size_t kWideXml = 70000, kWideLegacy = 4000;
const std::string kWideMarker(32, 'w');

// The XML request with each attribute, one at a time, 70,000 bytes long;
// an attribute of the same element met again in a later seed of the same
// form is left out.
std::vector<Variant> wideXmlTexts(const std::string& form, const std::string& xml, std::set<std::string>& tried) {
    static const std::regex attribute(R"re(([A-Za-z_][A-Za-z0-9_]*)="([^"]*)")re");
    const size_t body = xml.compare(0, 5, "<?xml") == 0 ? xml.find("?>") : 0;
    std::vector<Variant> variants;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), attribute); it != std::sregex_iterator(); ++it) {
        const size_t at = static_cast<size_t>(it->position(2));
        if (body == std::string::npos || at < body) continue;
        const size_t open = xml.rfind('<', at);
        const std::string element = xml.substr(open + 1, xml.find_first_of(" />", open) - open - 1);
        const std::string field = element + " " + (*it)[1].str();
        if (!tried.insert(form + " " + field).second) continue;
        std::string payload = xml;
        payload.replace(at, (*it)[2].length(), std::string(kWideXml, 'w'));
        variants.push_back({field, "of 70000 bytes", std::move(payload), {kWideMarker}});
    }
    return variants;
}

// The legacy body with each text of its items (a run of printable bytes
// that a NUL ends), one at a time, 4,000 bytes long.
std::vector<Variant> wideLegacyTexts(const std::string& form, const std::string& body, std::set<std::string>& tried) {
    std::vector<Variant> variants;
    for (const LegacyItem& item : legacyItems(body)) {
        const char* data = body.data() + item.data;
        for (size_t start = 0; start < item.length; ++start) {
            size_t end = start;
            while (end < item.length && std::isprint(static_cast<unsigned char>(data[end]))) ++end;
            const std::string field = "item " + std::to_string(item.id) + " at " + std::to_string(start);
            if (end - start >= 2 && end < item.length && data[end] == '\0' && tried.insert(form + " " + field).second) {
                const std::string text = body.substr(item.data, start) + std::string(kWideLegacy, 'w') +
                                         body.substr(item.data + end, item.length - end);
                variants.push_back({field, "of 4000 bytes", withItemData(body, item, text), {kWideMarker}});
            }
            start = std::max(start, end);
        }
    }
    return variants;
}

// Where a run stored a wide text: the table, the column and how much of it
// (a column cut to its width holds a part).
struct StoredText {
    std::string table, column;
    size_t length;
};

std::vector<StoredText> storedTexts(const RowChanges& changes) {
    std::vector<StoredText> found;
    for (const std::string& table : changes.tables()) {
        std::vector<std::string> columns;
        for (const DbRow& info : rows("PRAGMA table_info(\"" + table + "\")")) columns.push_back(info[1].asText());
        for (const std::string& row : changes.addedTo(table)) {
            const size_t at = row.find(kWideMarker);
            if (at == std::string::npos) continue;
            // The column whose "name=" stands last before the text.
            std::string column;
            size_t where = 0;
            for (const std::string& name : columns)
                for (size_t pos = row.rfind(name + "=", at); pos != std::string::npos;
                     pos = pos ? row.rfind(name + "=", pos - 1) : std::string::npos)
                    if (pos == 0 || row[pos - 1] == ' ') {
                        if (column.empty() || pos > where) where = pos, column = name;
                        break;
                    }
            size_t end = at;
            while (end < row.size() && row[end] == 'w') ++end;
            found.push_back({table, column, end - at});
        }
    }
    return found;
}

TEST_F(StoredInput, NoWriterStoresATextWiderThanItsColumn) {
    const ColumnWidths widths;
    std::set<std::string> tried, failed, unbounded;
    for (const WriterSeed& writer : writerSeeds()) {
        const HandlerInput& input = writer.input;
        const std::string form = handlerForm(input);
        const std::vector<Variant> variants =
            input.legacy() ? wideLegacyTexts(form, input.payload, tried) : wideXmlTexts(form, input.payload, tried);
        for (const Variant& variant : variants) {
            const SeedRun run = runOnCopy(input, variant.payload);
            for (const StoredText& stored : storedTexts(withoutRecords(run.changes))) {
                const std::string key = form + " " + variant.field + " -> " + stored.table + "." + stored.column;
                const unsigned width = widths.of(stored.table, stored.column);
                if (width == 0) {
                    unbounded.insert(key);
                    continue;
                }
                if (!failed.insert(key).second) continue;
                ADD_FAILURE() << form << " with " << variant.field << " " << variant.what << " stored " << stored.length
                              << " bytes of it in " << stored.table << "." << stored.column << ", whose width is "
                              << width - 1 << "; answered " << run.answer.describe();
            }
        }
    }
    // What is left: the texts that go to a column of no width.
    std::ostringstream list;
    for (const std::string& text : unbounded) list << "  " << text << "\n";
    std::printf("texts stored in columns of no width (%zu):\n%s", unbounded.size(), list.str().c_str());
}

namespace A = App::ClientThirdPartyAppPropFields;
namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;

const std::string kWide(70000, 'w');

std::string oauthAdd(const std::string& key) {
    App::ClientThirdPartyAppProp app;
    app.setstring(A::appKey, key);
    app.setstring(A::appName, "Portal");
    App::HJSetApplicationInfoReq request;
    request.setint64(App::HJSetApplicationInfoReqFields::operation, 1);
    request.setObjectAccessor(App::HJSetApplicationInfoReqFields::app, app);
    std::string xml;
    request.serialize(xml);
    return xml;
}

std::string nasClientFor(const std::string& arrayName) {
    EVGui::MMSMAddClientForArray request;
    FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMAddClientForArrayFields::arrayInfo);
    info.getObjectAccessor(true, I::vendor)->setint64(N::id, 3);
    info.getObjectAccessor(true, I::array)->setstring(N::name, arrayName);
    std::string xml;
    request.serialize(xml);
    return xml;
}

// A new array of a vendor outside the known ones, which goes straight to the save.
EVGui::MMSMSetArrayDetailsReq arrayRequest(const std::string& vendor, const std::string& controlHost) {
    EVGui::MMSMSetArrayDetailsReq request;
    request.setint64(EVGui::MMSMSetArrayDetailsReqFields::arrayAdd, 1);
    FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo);
    info.getObjectAccessor(true, I::vendor)->setstring(N::name, vendor);
    info.getObjectAccessor(true, I::array)->setstring(N::name, "acme1");
    info.setstring(I::controlHost, controlHost);
    return request;
}

std::string encoded(const FkMessageBase& request) {
    std::string xml;
    request.serialize(xml);
    return xml;
}

std::string arrayAdd(const std::string& vendor, const std::string& controlHost) {
    return encoded(arrayRequest(vendor, controlHost));
}

// The array of Acme with one more text of its entry, or its login's user name.
std::string arrayWith(const FkField& field, const std::string& text) {
    EVGui::MMSMSetArrayDetailsReq request = arrayRequest("Acme", "acme1.lan");
    request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo)->setstring(field, text);
    return encoded(request);
}
std::string arrayLogin(const std::string& user) {
    EVGui::MMSMSetArrayDetailsReq request = arrayRequest("Acme", "acme1.lan");
    request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo)
        ->getObjectAccessor(true, I::userPassword)
        ->setstring(Common::UserPasswordFields::userName, user);
    return encoded(request);
}

// A new external group of the company Acme (provider 100, which the
// directory does not check).
std::string directoryGroup(const std::string& name, const std::string& email) {
    EVGui::UMDSGroup group;
    group.setstring(EVGui::UMDSGroupFields::name, name);
    group.setstring(EVGui::UMDSGroupFields::email, email);
    group.getObjectAccessor(true, EVGui::UMDSGroupFields::provider)
        ->setint64(EVGui::UMDSProviderReferenceFields::providerId, 100);
    EVGui::UMDSExternalGroupOpsReq request;
    request.setint64(EVGui::UMDSExternalGroupOpsReqFields::operationType, 1);
    request.setObjectAccessor(EVGui::UMDSExternalGroupOpsReqFields::group, group);
    return encoded(request);
}

// A new operation window of the Halvorn: backups on Mondays, 1:00 to 2:00.
std::string operationWindow(const std::string& name) {
    namespace W = Api::OperationWindowFields;
    Api::AddOperationWindowReq request;
    request.getProcessinginstructioninfo(true)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 1);
    auto* window = request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window);
    window->setstring(W::name, name);
    window->setlistint64(W::operations, {1});
    Api::DayAndTime monday;
    monday.setlistint64(Api::DayAndTimeFields::days, {1});
    monday.setint64(Api::DayAndTimeFields::startTime, 3600);
    monday.setint64(Api::DayAndTimeFields::endTime, 7200);
    window->setlistobject(W::intervals, std::vector<Api::DayAndTime>{monday});
    request.getObjectAccessor(true, Api::AddOperationWindowReqFields::entity);
    return encoded(request);
}

// Client 5 excluded from the SLA for `reason`.
std::string slaExclusion(const std::string& reason) {
    namespace Entry = App::EntitySLAPropertyFields;
    App::EntitySLAProperty entry;
    auto* entity = entry.getObjectAccessor<KzEntities::GenericEntity>(true, Entry::entity);
    entity->setint64(KzEntities::GenericEntityFields::entityType, 3);
    entity->setint64(KzEntities::GenericEntityFields::clientId, 5);
    entry.setint64(Entry::excludeFromSla, 1);
    entry.setstring(Entry::excludeReason, reason);
    App::SetSLAPropertyReq request;
    request.getProcessinginstructioninfo(true)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 1);
    request.setlistobject(App::SetSLAPropertyReqFields::entities, std::vector<App::EntitySLAProperty>{entry});
    return encoded(request);
}

// A change of the web settings with one text set.
std::string webSetting(const FkField& field, const std::string& text) {
    App::SetWebServerConfigReq request;
    request.setstring(field, text);
    std::string xml;
    request.serialize(xml);
    return xml;
}

// Beside the rights fixture: the administrator's console session 7, the
// company Acme as a directory provider and client 5.
class WideTexts : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedSession(7, 1);
        seedClient(5, "db01");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled) VALUES "
            "(100, 'Acme', '', '', '', 5, 1)");
    }
};

using Failure = GenericFailure (*)(const XmlAnswer&);

template <class Response>
GenericFailure failureOf(const XmlAnswer& answer) {
    return answer.failureAs<Response>();
}
// The generic part of an operation window's answer.
GenericFailure windowFailure(const XmlAnswer& answer) {
    auto response = answer.decode<Api::SetOperationWindowResp>();
    return failureOf<Api::GenericResp>(
        {0, encoded(*response.getObjectAccessor(true, Api::SetOperationWindowRespFields::response))});
}
// An answer left empty: no failure to read.
GenericFailure noAnswer(const XmlAnswer& answer) { return {0, answer.xml}; }

TEST_F(WideTexts, AWriterGivenATextWiderThanItsColumnStoresNothing) {
    const Failure kzGui = failureOf<KZGui::GenericResp>, evGui = failureOf<EVGui::GenericResp>,
                  app = failureOf<App::GenericResp>;
    const std::string truncated = "String or binary data would be truncated: the group ";
    const GenericFailure undecoded{1, "XML Message unserialization failed."},
        noClient{Msg::ArrayNotConfiguredCheck, "Failed to create NAS NDMP Client"},
        wideHost{1, "The control host is longer than 4096 characters."},
        wideVendor{1, "The vendor name is longer than 512 characters."},
        wideUser{1, "The user name is longer than 4096 characters."},
        wideDescription{1, "The description is longer than 4096 characters."},
        wideIdentifier{1, "The unique identifier is longer than 4096 characters."},
        unsealed{1, "XML error: please refer to logs for more details."},
        wideGroupName{8152, truncated + "name is longer than 510 bytes."},
        wideGroupAddress{8152, truncated + "e-mail address is longer than 510 bytes."},
        wideWindowName{12, "The operation window's name is longer than 2048 characters."}, noReply{0, ""};
    namespace W = App::SetWebServerConfigReqFields;
    const std::vector<unsigned long> externalGroup{0x0D00061B}, add{1};
    const bool onConsole = true;
    const struct {
        const char* name;
        const char* handler;
        std::string request;
        long result;
        Failure failure;
        GenericFailure answer;
        std::vector<unsigned long> numbers{};
        bool console = false;
    } cases[] = {
        {"an OAuth application's key", "setOAuthApplications", oauthAdd(kWide), 1, kzGui, undecoded},
        {"a NAS client's name and host name", "onMsgMMSMAddNASClientReq", nasClientFor(kWide),
         Msg::ArrayNotConfiguredCheck, kzGui, noClient},
        {"an array's control host", "onMsgMMSMSetArrayDetailsReq", arrayAdd("Acme", kWide), 1, evGui, wideHost},
        {"an array's vendor name", "onMsgMMSMSetArrayDetailsReq", arrayAdd(kWide, "acme1.lan"), 1, evGui, wideVendor},
        {"an array's user name", "onMsgMMSMSetArrayDetailsReq", arrayLogin(kWide), 1, evGui, wideUser},
        {"an array's description", "onMsgMMSMSetArrayDetailsReq", arrayWith(I::description, kWide), 1, evGui,
         wideDescription},
        {"an array's unique identifier", "onMsgMMSMSetArrayDetailsReq", arrayWith(I::uniqueIdentifier, kWide), 1, evGui,
         wideIdentifier},
        // The web settings answer a failure with 0.
        {"the report console URL of 8 MB", "onSetWebServerConfigReq",
         webSetting(W::reportConsoleUrl, std::string(8 << 20, 'u')), 0, app, unsealed},
        {"the web server's install location", "onSetWebServerConfigReq", webSetting(W::installLocation, kWide), 0, app,
         unsealed},
        // The directory answers its failures in the generic response, with 0.
        {"a directory group's name", "HandleUMDSMsg", directoryGroup(kWide, ""), 0, kzGui, wideGroupName, externalGroup,
         onConsole},
        {"a directory group's e-mail address", "HandleUMDSMsg", directoryGroup("Sales", kWide), 0, kzGui,
         wideGroupAddress, externalGroup, onConsole},
        {"an operation window's name", "onMsgSetOperationWindowsRulesEx", operationWindow(kWide), 0, windowFailure,
         wideWindowName, add},
        // Refused as a request that does not decode: no reply.
        {"a client's exclude reason", "onMsgSetSLAPropertyReq", slaExclusion(kWide), kXmlUnserializeFailed, noAnswer,
         noReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope envelope;
        if (c.console)
            envelope.console(1, 7);
        else
            envelope->userId = 1;
        XmlAnswer answer;
        const RowChanges changes =
            withoutRecords(changesBy([&] { answer = callXmlText(c.handler, c.request, envelope, c.numbers); }));
        EXPECT_EQ(answer.result, c.result) << answer.xml.substr(0, 2000);
        EXPECT_EQ(c.failure(answer), c.answer);
        EXPECT_TRUE(changes.empty()) << changes.describe().substr(0, 4000);
    }
}

}  // namespace stored_input_test
