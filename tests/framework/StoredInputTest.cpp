// Every writer of the host table, given the requests its tests send (the
// handler seeds of fuzz/corpus/handlers) with one value it must not store,
// stores nothing: an XML id field of -1 or 2^32-1, an XML name over 4,096
// bytes or not UTF-8, a legacy entity text over its item buffer or not UTF-8.
// A writer is a handler whose seed, sent as it is, changes rows of the world
// below; the Ev* records (the log, events, alerts, audit) are left out. The
// writers that the seeds' world does not let write are given a text wider
// than its column by a table of their own, and answer their failure.

#include "Db/Tbl/QZGlobalParam.h"
#include "catalogue/EntityTexts.h"
#include "catalogue/messages/Common.h"
#include "framework/StoredInput.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/SeedWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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
// attribute over-long and not UTF-8, one at a time.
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
        }
    }
    return variants;
}

void putU32(std::string& bytes, size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, sizeof value); }

// The legacy body (first word, item count, items) with each entity text
// over-long and not UTF-8, one at a time; none when the body is no items.
std::vector<Variant> legacyVariants(const std::string& body) {
    std::vector<Variant> variants;
    if (body.size() < 8) return variants;
    uint32_t count = 0;
    std::memcpy(&count, body.data() + 4, sizeof count);
    size_t at = 8;
    for (uint32_t i = 0; i < count && at + 8 <= body.size(); ++i) {
        uint32_t id = 0, length = 0;
        std::memcpy(&id, body.data() + at, 4);
        std::memcpy(&length, body.data() + at + 4, 4);
        if (at + 8 + length > body.size()) break;
        const int offset = entityTextOffset(id);
        if (offset >= 0 && length > static_cast<uint32_t>(offset) + 1) {
            auto with = [&](const std::string& what, const std::string& text, const std::string& marker) {
                std::string data = body.substr(at + 8, static_cast<size_t>(offset)) + text + '\0';
                std::string payload =
                    body.substr(0, at + 4) + std::string(4, '\0') + data + body.substr(at + 8 + length);
                putU32(payload, at + 4, static_cast<uint32_t>(data.size()));
                variants.push_back({"item " + std::to_string(id), what, std::move(payload), {marker}});
            };
            const std::string text(body.data() + at + 8 + offset,
                                   strnlen(body.data() + at + 8 + offset, length - static_cast<uint32_t>(offset)));
            with("of 5000 bytes", std::string(kOverLongName, 'n'), kNameMarker);
            with("not UTF-8", text + kBadUtf8, kBadUtf8);
        }
        at += 8 + length;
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
std::string arrayAdd(const std::string& vendor, const std::string& controlHost) {
    EVGui::MMSMSetArrayDetailsReq request;
    request.setint64(EVGui::MMSMSetArrayDetailsReqFields::arrayAdd, 1);
    FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo);
    info.getObjectAccessor(true, I::vendor)->setstring(N::name, vendor);
    info.getObjectAccessor(true, I::array)->setstring(N::name, "acme1");
    info.setstring(I::controlHost, controlHost);
    std::string xml;
    request.serialize(xml);
    return xml;
}

// A change of the web settings with one text set.
std::string webSetting(const FkField& field, const std::string& text) {
    App::SetWebServerConfigReq request;
    request.setstring(field, text);
    std::string xml;
    request.serialize(xml);
    return xml;
}

class WideTexts : public RightsFixture {};

TEST_F(WideTexts, AWriterGivenATextWiderThanItsColumnStoresNothing) {
    using Failure = GenericFailure (XmlAnswer::*)() const;
    const Failure kzGui = &XmlAnswer::failureAs<KZGui::GenericResp>, evGui = &XmlAnswer::failureAs<EVGui::GenericResp>,
                  app = &XmlAnswer::failureAs<App::GenericResp>;
    const GenericFailure undecoded{1, "XML Message unserialization failed."},
        noClient{Msg::ArrayNotConfiguredCheck, "Failed to create NAS NDMP Client"},
        wideHost{1, "The control host is longer than 4096 characters."},
        wideVendor{1, "The vendor name is longer than 512 characters."},
        unsealed{1, "XML error: please refer to logs for more details."};
    namespace W = App::SetWebServerConfigReqFields;
    const struct {
        const char* name;
        const char* handler;
        std::string request;
        long result;
        Failure failure;
        GenericFailure answer;
    } cases[] = {
        {"an OAuth application's key", "setOAuthApplications", oauthAdd(kWide), 1, kzGui, undecoded},
        {"a NAS client's name and host name", "onMsgMMSMAddNASClientReq", nasClientFor(kWide),
         Msg::ArrayNotConfiguredCheck, kzGui, noClient},
        {"an array's control host", "onMsgMMSMSetArrayDetailsReq", arrayAdd("Acme", kWide), 1, evGui, wideHost},
        {"an array's vendor name", "onMsgMMSMSetArrayDetailsReq", arrayAdd(kWide, "acme1.lan"), 1, evGui, wideVendor},
        // The web settings answer a failure with 0.
        {"the report console URL of 8 MB", "onSetWebServerConfigReq",
         webSetting(W::reportConsoleUrl, std::string(8 << 20, 'u')), 0, app, unsealed},
        {"the web server's install location", "onSetWebServerConfigReq", webSetting(W::installLocation, kWide), 0, app,
         unsealed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope envelope;
        envelope->userId = 1;
        XmlAnswer answer;
        const RowChanges changes =
            withoutRecords(changesBy([&] { answer = callXmlText(c.handler, c.request, envelope); }));
        EXPECT_EQ(answer.result, c.result) << answer.xml;
        EXPECT_EQ((answer.*c.failure)(), c.answer);
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

}  // namespace stored_input_test
