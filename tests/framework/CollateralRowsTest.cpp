// Every writer of the host table (SeedWorld.h), each of its seeds run as it
// is on a fresh copy of the world, leaves the rows of what its request does
// not name as they were: no row that holds the id of one of the world's
// second entities changes, unless the table below names the writer, the
// table and a value those rows hold, and why. Sent by a caller it refuses,
// each keeps no row and writes none of the records of its whole run.

#include "tests/support/SeedWorld.h"

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/FinancialCalendars.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/items/JobControllerFilters.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace collateral_rows_test {

// Rows of another entity that a writer changes: its handler form, the table,
// and a column's value ("name=value") that each of those rows holds.
struct AllowedRows {
    const char* form;
    const char* table;
    const char* holding;
};

const AllowedRows kAllowed[] = {
    // The system owners' capabilities go to every owner's sharing row.
    {"onMsgSetSystemOwnerCapabilities", "UMUserandGroupEntityAssociation", "entityType=2009"},
};

// Whether a column of `row` ends with `text` ("=6101", " entityType=2009"):
// a value ends at a blank or at the row's end.
bool holds(const std::string& row, const std::string& text) {
    const std::string padded = " " + row + " ";
    for (size_t at = padded.find(text); at != std::string::npos; at = padded.find(text, at + 1))
        if (padded[at + text.size()] == ' ') return true;
    return false;
}

// The entry of kAllowed that lets `form` change `row` of `table`, if any.
const AllowedRows* allowing(const std::string& form, const std::string& table, const std::string& row) {
    for (const AllowedRows& allowed : kAllowed)
        if (form == allowed.form && table == allowed.table && holds(row, std::string(" ") + allowed.holding))
            return &allowed;
    return nullptr;
}

// The rows of `table` that `changes` removed or added, that hold a second
// entity's id and that no entry lets `form` change, one line each naming the
// entity; the entries that let it change one go into `used`.
std::string unnamedRows(const std::string& form, const RowChanges& changes, const std::string& table,
                        std::set<const AllowedRows*>& used) {
    std::string lines;
    for (const auto& [sign, rows] : {std::pair{"- ", changes.removedFrom(table)}, {"+ ", changes.addedTo(table)}})
        for (const std::string& row : rows)
            for (const SecondEntity& entity : secondEntities()) {
                if (!holds(row, "=" + std::to_string(entity.id))) continue;
                if (const AllowedRows* allowed = allowing(form, table, row))
                    used.insert(allowed);
                else
                    lines += std::string(sign) + entity.what + ": " + row + "\n";
                break;
            }
    return lines;
}

class CollateralRows : public SeedWorldTest {
protected:
    // The writers whose seeds change nothing in the world, each with a
    // request the handler tests send that does, sent by the administrator.
    static std::vector<HandlerInput> unseededWriters();
};

// The callers every writer refuses, by the seed's flags that name each; a
// refused user's answer is a failure, unless kAnswersNoCode names the writer;
// a disabled one, who has no open session, may go unanswered but is never
// answered success.
struct RefusedCaller {
    uint8_t flags;
    const char* who;
    bool answersFailure;
};
// The caller bits of Alice's seeds.
constexpr uint8_t kAlice = 1;

const RefusedCaller kRefusedCallers[] = {
    {1, "a user without rights", true},
    {3, "a disabled user", false},
};

// Writers whose refusal answers no code, by handler form.
const std::set<std::string> kAnswersNoCode = {
    // Its failure answer is the empty response (type 0), which holds no code.
    "onMsgDefaultImportExportPath",
    // Its answer is the database's error text, the empty one when stored: a
    // refusal answers the refusal's text.
    "onMsgSetHJMMergeMedia",
};

TEST_F(CollateralRows, EveryWriterLeavesTheRowsOfWhatItsRequestDoesNotNameAsTheyWere) {
    std::set<std::string> forms, reported;
    std::set<const AllowedRows*> used;
    for (const WriterSeed& writer : writerSeeds()) {
        const std::string form = handlerForm(writer.input);
        forms.insert(form);
        for (const std::string& table : writer.run.changes.tables()) {
            const std::string rows = unnamedRows(form, writer.run.changes, table, used);
            if (!rows.empty() && reported.insert(form + " " + table).second)
                ADD_FAILURE() << form << " changed rows of " << table << " that its request does not name:\n"
                              << rows << writer.run.answer.describe();
        }
    }
    for (const AllowedRows& allowed : kAllowed)
        EXPECT_TRUE(used.count(&allowed))
            << allowed.form << " changes no row of " << allowed.table << " with " << allowed.holding;
    std::printf("writers checked for collateral rows: %zu\n", forms.size());
}

// Each writer's seed sent by a caller it refuses keeps no row and writes
// none of the records of its whole run (those name a change that was not
// stored), but where the writer records the attempt.
TEST_F(CollateralRows, EveryWriterRefusingItsCallerKeepsNoRowAndRecordsNoneOfItsChanges) {
    std::set<std::string> forms, answeredNoCode;
    for (const WriterSeed& writer : writerSeeds()) {
        const std::string form = handlerForm(writer.input);
        if (!forms.insert(form).second) continue;
        const std::multiset<std::string> wholeRecords = recordsOf(writer.run.changes);
        for (const RefusedCaller& caller : kRefusedCallers) {
            HandlerInput refused = writer.input;
            refused.flags = static_cast<uint8_t>((refused.flags & ~HandlerInput::kCallerMask) | caller.flags);
            const SeedRun run = runOnCopy(refused, refused.payload);
            const RowChanges kept = withoutRecords(run.changes);
            EXPECT_TRUE(kept.empty()) << form << " sent by " << caller.who << " kept rows:\n" << kept.describe();
            if (caller.answersFailure && !run.answer.failed()) {
                answeredNoCode.insert(form);
                EXPECT_TRUE(kAnswersNoCode.count(form))
                    << form << " sent by " << caller.who << " answered no failure: " << run.answer.describe();
            }
            if (!caller.answersFailure) {
                EXPECT_FALSE(answeredSuccess(refused, run.answer))
                    << form << " sent by " << caller.who << " answered success: " << run.answer.describe();
            }
            if (recordsTheAttempt(form)) continue;
            for (const std::string& record : recordsOf(run.changes))
                EXPECT_EQ(wholeRecords.count(record), 0u)
                    << form << " sent by " << caller.who << " records a change it did not store: " << record;
        }
    }
    // Those without a seed that writes are seen by the test below.
    for (const std::string& form : kAnswersNoCode)
        if (forms.count(form)) {
            EXPECT_TRUE(answeredNoCode.count(form)) << form;
        }
    std::printf("writers sent by refused callers: %zu\n", forms.size());
}

// The seeds of the console's users (the administrator's and Alice's, each
// sent as it is by its own caller) that change rows of the world.
std::vector<WriterSeed> writersOfEveryUser(const std::vector<WriterSeed>& administrators,
                                           const std::function<SeedRun(const HandlerInput&)>& run) {
    std::vector<WriterSeed> writers = administrators;
    for (HandlerInput& input : handlerSeeds()) {
        if ((input.flags & HandlerInput::kCallerMask) != kAlice) continue;
        SeedRun whole = run(input);
        if (!withoutRecords(whole.changes).empty()) writers.push_back({std::move(input), std::move(whole)});
    }
    return writers;
}

// `words` as the item `id` of consecutive 32-bit numbers.
RequestItems& words(RequestItems& items, ItemId id, std::initializer_list<uint32_t> words) {
    const std::vector<uint32_t> values(words);
    return items.add(itemId(id), values.data(), static_cast<uint32_t>(values.size() * sizeof(uint32_t)));
}

HandlerInput xmlInput(const char* name, const char* xml) { return {name, 0, xml}; }

std::vector<HandlerInput> CollateralRows::unseededWriters() {
    RequestItems clientData, encryption, calendar, filters, volumeUnit;
    words(clientData, Item::PropertyRequest, {8001});
    words(clientData, Item::ClientHeader, {2, 5});
    clientData
        .text(itemId(Item::XmlText),
              "<EVGui_GenericXMLClientProperty><deDupProperty enableDeDuplication=\"0\" "
              "bufferC")
        .text(itemId(Item::XmlText),
              "acheSize=\"64\" intelligentBlockAlignment=\"1\" /></EVGui_GenericXMLClientProperty>");
    words(encryption, Item::ClientHeader, {2, 5})
        .u32(itemId(Item::EncryptionFlags), 1)
        .u32(itemId(Item::RestoreAccess), 0)
        .u32(itemId(Item::DrToolAccess), 2)
        .add(itemId(Item::End), "", 0);
    calendar.numbered(itemId(Item::CalendarIdentity), 0, "FY");
    words(calendar, Item::CalendarNumbers, {3, 1, 2026});
    words(calendar, Item::CalendarStartDate, {3, 1, 2026})
        .u32(itemId(Item::CalendarFlags), 10)
        .u32(itemId(Item::Operation), 1);
    for (const auto& [id, name, texts, flag] :
         {std::tuple{99u, "running", std::vector<std::string>{"status = ", "running", " and age > 2"}, 1u},
          std::tuple{0u, "failed", std::vector<std::string>{"status = failed"}, 2u}}) {
        filters.u32(itemId(Item::Operation), 1)
            .numbered(itemId(Item::JobControllerFilter), id, name)
            .u32(itemId(Item::JobControllerFilterNumber), 4);
        for (const std::string& text : texts) filters.text(itemId(Item::JobControllerFilterText), text);
        filters.u32(itemId(Item::JobControllerFilterFlag), flag).add(itemId(Item::End), "", 0);
    }
    words(volumeUnit, Item::AppTypeHeader, {2, 5, 47})
        .numbered(itemId(Item::AssocSnapshotSubclient), 0, "unitB")
        .u32(itemId(Item::Operation), 1)
        .add(itemId(Item::End), "", 0);
    return {
        legacyInput("onHalvornParametersReturn", RequestItems().u32(itemId(Item::RestoreInterruptsOtherJobs), 1)),
        legacyInput("onMsgGUIDataClient", clientData),
        legacyInput("onMsgSetClientEncryptionProps", encryption),
        legacyInput("onMsgSetFinancialCalendar", calendar),
        legacyInput("onMsgSetJobControllerFilters", filters),
        legacyInput("onMsgSetSnapshotVolumeUnit", volumeUnit),
        xmlInput(
            "HandleUMDSMsg",
            "<EVGui_UMDSProviderOpsReq operationType=\"1\"><provider serviceType=\"5\"><shortName providerId=\"0\" "
            "providerName=\"Enabled-One\" /><firewall enabled=\"1\"><proxyInfo><clients clientName=\"proxy1\" "
            "/></proxyInfo></firewall></provider></EVGui_UMDSProviderOpsReq>"),
        xmlInput("SetHalvornNotifications",
                 "<App_SetHalvornNotificationReq><notifications notificationType=\"4\" enabled=\"1\" "
                 "recipients=\"ops@example.com\" /><notifications notificationType=\"9\" "
                 "/></App_SetHalvornNotificationReq>"),
        xmlInput("SetPushNotificationConfig",
                 "<App_SetPushNotificationConfigReq enabled=\"1\" provider=\"firebase\" senderId=\"sender-7\" />"),
        xmlInput("createObjServerPseudoClientRequest",
                 "<Jov_ObjectServerCreateClientReq memberServers=\"\"><client clientName=\"os2\" "
                 "/></Jov_ObjectServerCreateClientReq>"),
        // The caller's own objects, which no right covers.
        xmlInput("handleQr8ComplianceXmlMsg",
                 "<Qr8ContentIndexing_TagOperationReq operation=\"1\"><tag tagId=\"0\" description=\"about bobs\" "
                 "tagName=\"bobs\" /></Qr8ContentIndexing_TagOperationReq>"),
        xmlInput(
            "handleQr8ComplianceXmlMsg",
            "<Qr8ContentIndexing_RecordCenterDeleteReq operation=\"1\"><recordCenter recordCenterId=\"0\" "
            "description=\"about sneaked\" recordCenterName=\"sneaked\" /></Qr8ContentIndexing_RecordCenterDeleteReq>"),
        xmlInput("onMsgToolOperationReq",
                 "<App_ToolOperationReq operation=\"1\"><tool><tool name=\"df\" command=\"/bin/echo\" isPublic=\"0\">"
                 "<entityKinds>3</entityKinds></tool></tool></App_ToolOperationReq>"),
        // A read that stores the defaults of the limits it does not find.
        xmlInput("onMsgFAST", "<EVGui_JVMParamsReq clientId=\"5\" />"),
        xmlInput("onMsgFAST",
                 "<EVGui_FASTCloudSetPropsReq create=\"1\"><cloud id=\"0\" name=\"Created\" "
                 "/></EVGui_FASTCloudSetPropsReq>"),
        xmlInput("handleSurveyConfigurationInfoRequest",
                 "<EVGui_SetRarazizeSurveyConfigurationReq privateSide=\"0\"><configuration enabled=\"1\" "
                 "dataCollectionTime=\"7200\" runNow=\"0\" uploadFrequency=\"7\" forwarding=\"0\"><cloudConfiguration "
                 "services=\"\" downloadSite=\"\" uploadSite=\"\" /><clientGroups clientGroupId=\"-1\" "
                 "/></configuration></EVGui_SetRarazizeSurveyConfigurationReq>"),
        xmlInput("handleUserSharingXmlMsg",
                 "<GuiServer_UpdateUsersAndGroupsForSharingRequest entityType=\"3\" entityId=\"5\"><shares "
                 "capabilities=\"1\"><user id=\"10\" /></shares></GuiServer_UpdateUsersAndGroupsForSharingRequest>"),
        xmlInput("onMsgCertificateRequest",
                 "<GuiServer_CertificateReq operation=\"0\"><certificate builtinRefused=\"1\" "
                 "/></GuiServer_CertificateReq>"),
        xmlInput("onMsgMMSMAddNASClientReq",
                 "<EVGui_MMSMAddClientForArray><arrayInfo arrayType=\"0\"><vendor id=\"3\" /><array id=\"0\" "
                 "name=\"filer2\" /></arrayInfo></EVGui_MMSMAddClientForArray>"),
        xmlInput(
            "onMsgMMSMSetArrayDetailsReq",
            "<EVGui_MMSMSetArrayDetailsReq copyId=\"0\" appId=\"0\" clientId=\"0\" assocType=\"3\" arrayAdd=\"1\" "
            "forceAdd=\"0\" flags=\"0\" arrayControllers=\"\"><arrayInfo controlHost=\"lun1.lan\" "
            "passwordChanged=\"0\" enabled=\"1\" arrayType=\"1\"><vendor id=\"3\" name=\"NetApp\" /><array id=\"0\" "
            "name=\"lun1\" /><client id=\"0\" /><userPassword userName=\"admin\" password=\"Plain-Filer-Secret\" "
            "password_enc=\"1\" /></arrayInfo></EVGui_MMSMSetArrayDetailsReq>"),
        xmlInput("onMsgQuotaLimitsReq", "<App_QuotaLimitsReq requestType=\"2\" value=\"1\" />"),
        xmlInput("onMsgROMSSettingsControl",
                 "<EVGui_ROMSPropReq><current status=\"1\" heartBeatInterval=\"30\" mcAfeeEnabled=\"0\" "
                 "monitoringStatus=\"0\" /><settings status=\"1\" heartBeatInterval=\"45\" mcAfeeEnabled=\"0\" "
                 "monitoringStatus=\"0\" /></EVGui_ROMSPropReq>"),
        xmlInput("onMsgSetClientGroupCloudVMManagementInfoReq",
                 "<EVGui_SetClientGroupCloudVMManagementInfoReq clientGroupId=\"3\"><info enabled=\"1\" "
                 "proxyRule=\"0\"><virtualClient clientId=\"6\" clientName=\"beta\" "
                 "/></info></EVGui_SetClientGroupCloudVMManagementInfoReq>"),
        xmlInput(
            "onMsgSetClientGroupsForClient",
            "<EVGui_SetClientGroupsForClientReq clientId=\"6\" groupsToAdd=\"\"><groupsToRemove>23</groupsToRemove>"
            "</EVGui_SetClientGroupsForClientReq>"),
        xmlInput("onMsgSetEntityOwnersCapabilities",
                 "<App_SetEntityOwnerCapabilitiesReq><owners operationType=\"1\"><capabilities>3</capabilities>"
                 "<capabilities>5</capabilities></owners></App_SetEntityOwnerCapabilitiesReq>"),
        xmlInput("onMsgSetHJMMergeMedia",
                 "<HJMMergeMedia><MediaType source=\"LTO4\" target=\"LTO6\"/><MediaType source=\"DLT\" "
                 "target=\"\"/></HJMMergeMedia>"),
        xmlInput("onMsgSetSnapToSnapRelationReq",
                 "<EVGui_SetSVSMRelationListReq><relations snapToSnapId=\"1\" srcCtrlHostId=\"12\" srcPath=\"/vol/a\" "
                 "tgtCtrlHostId=\"13\" tgtPath=\"/vol/a_copy\" /><relations srcCtrlHostId=\"13\" srcPath=\"/vol/c\" "
                 "tgtCtrlHostId=\"12\" tgtPath=\"/vol/c_vault\" /></EVGui_SetSVSMRelationListReq>"),
        xmlInput(
            "onVMAllocationPolicyReq",
            "<Jov_VMAllocationPolicyReq operation=\"0\"><policy name=\"placement\" useDestinationClient=\"1\"><type "
            "typeCode=\"1\" /><dataCenter dataCenterId=\"1\" /><clientGroup clientGroupId=\"3\" /><destinationClient "
            "clientId=\"6\" clientName=\"beta\" /></policy></Jov_VMAllocationPolicyReq>"),
        xmlInput("setOAuthApplications",
                 "<App_HJSetApplicationInfoReq operation=\"1\"><app appKey=\"portal-key\" appName=\"Portal\" "
                 "isEnabled=\"1\" appSecret=\"very-secret\" appSecret_enc=\"1\" /></App_HJSetApplicationInfoReq>"),
        xmlInput("setPreferredCurrency", "<EVGui_SetPreferredCurrency currencyCode=\"EUR\" />"),
    };
}

// Every writer, each of its seeds (and each writer without one, with a
// request of its own) sent by its own caller with an open session once that
// user is disabled, the administrator too: refused, never answered success,
// nothing kept and none of the records of its whole run written. A writer
// of kAnswersNoCode answers otherwise than its whole run did.
TEST_F(CollateralRows, EveryWriterSentByItsCallerOnceDisabledChangesNothing) {
    const auto run = [&](const HandlerInput& input) { return runOnCopy(input, input.payload); };
    std::vector<WriterSeed> writers = writersOfEveryUser(writerSeeds(), run);
    std::set<std::string> unseeded;
    for (HandlerInput& input : unseededWriters()) {
        unseeded.insert(handlerForm(input));
        SeedRun whole = run(input);
        EXPECT_FALSE(withoutRecords(whole.changes).empty())
            << handlerForm(input) << " wrote nothing: " << whole.answer.describe() << "\n"
            << input.payload;
        writers.push_back({std::move(input), std::move(whole)});
    }
    addToWorld({"UPDATE UMUsers SET enabled = 0 WHERE id IN (1, 10)"});
    std::set<std::string> forms, answeredNoCode;
    for (const WriterSeed& writer : writers) {
        const std::string form = handlerForm(writer.input);
        forms.insert(form);
        const char* who = (writer.input.flags & HandlerInput::kCallerMask) == kAlice ? "Alice" : "the administrator";
        const SeedRun disabled = run(writer.input);
        const RowChanges kept = withoutRecords(disabled.changes);
        EXPECT_TRUE(kept.empty()) << form << " sent by " << who << " disabled kept rows:\n" << kept.describe();
        if (kAnswersNoCode.count(form) && answeredSuccess(writer.input, disabled.answer)) {
            answeredNoCode.insert(form);
            EXPECT_NE(disabled.answer.describe(), writer.run.answer.describe())
                << form << " sent by " << who << " disabled answered as it stores";
        } else {
            EXPECT_FALSE(answeredSuccess(writer.input, disabled.answer))
                << form << " sent by " << who << " disabled answered success: " << disabled.answer.describe();
        }
        if (recordsTheAttempt(form)) continue;
        const std::multiset<std::string> wholeRecords = recordsOf(writer.run.changes);
        for (const std::string& record : recordsOf(disabled.changes))
            EXPECT_EQ(wholeRecords.count(record), 0u)
                << form << " sent by " << who << " disabled records a change it did not store: " << record;
    }
    // Those with a seed that writes are seen by the test above.
    for (const std::string& form : kAnswersNoCode)
        if (unseeded.count(form)) {
            EXPECT_TRUE(answeredNoCode.count(form)) << form;
        }
    std::printf("writer requests sent by disabled callers: %zu, of %zu writers\n", writers.size(), forms.size());
}

}  // namespace collateral_rows_test
