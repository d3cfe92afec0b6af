// A search cloud's properties: creation, description, rename, large-file
// support and the search settings pushed to the cloud's nodes, and the read
// of the properties.

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace search_cloud_properties_test {

namespace SetReq = EVGui::FASTCloudSetPropsReqFields;
namespace Props = EVGui::FASTCloudPropertiesFields;
namespace Settings = EVGui::SearchSettingsFields;
namespace IdName = EVGui::utf8IdNameFields;
namespace GetResp = EVGui::FASTCloudGetPropsRespFields;

const GenericFailure kDone{0, ""};
const std::string kPath = "Machines\\<client>\\SearchServer\\Config";

// What a set request changes; an unset optional leaves its field unset.
struct Change {
    Change(long long id, std::string cloudName, long long createFlag = 0)
        : cloudId(id), name(std::move(cloudName)), create(createFlag) {}
    long long cloudId;
    std::string name;
    long long create;
    std::optional<std::string> description;
    std::optional<long long> largeFiles;
    std::optional<std::string> newName;
    bool settings = false;
    std::optional<long long> preview;
    std::optional<long long> dataQuality;
};

class SearchCloudProperties : public SearchCloudFixture {
protected:
    static EVGui::FASTCloudSetPropsReq request(const Change& change) {
        EVGui::FASTCloudSetPropsReq request;
        auto* cloud = request.getObjectAccessor<EVGui::utf8IdName>(true, SetReq::cloud);
        cloud->setint64(IdName::id, change.cloudId);
        cloud->setstring(IdName::name, change.name);
        request.setint64(SetReq::create, change.create);
        if (change.description || change.largeFiles) {
            auto* properties = request.getObjectAccessor<EVGui::FASTCloudProperties>(true, SetReq::properties);
            if (change.description) properties->setstring(Props::description, *change.description);
            if (change.largeFiles) properties->setint64(Props::supportLargeFiles, *change.largeFiles);
        }
        if (change.newName) request.setstring(SetReq::newName, *change.newName);
        if (change.settings) {
            auto* settings = request.getObjectAccessor<EVGui::SearchSettings>(true, SetReq::searchSettings);
            if (change.preview) settings->setint64(Settings::generatePreview, *change.preview);
            if (change.dataQuality) settings->setint64(Settings::dataQuality, *change.dataQuality);
        }
        return request;
    }

    // Through the router, which answers in the text and returns nothing.
    static XmlAnswer set(const Change& change, uint32_t user = 1) {
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgFAST", request(change), envelope);
    }

    static XmlAnswer get(long long cloudId) {
        EVGui::FASTCloudGetPropsReq request;
        request.setint64(EVGui::FASTCloudGetPropsReqFields::cloudId, cloudId);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgFAST", request, envelope);
    }

    static std::vector<std::string> cloudNames() {
        return column("SELECT stringVal FROM APP_ComponentProp WHERE componentType = 1 AND modified = 0 ORDER BY id");
    }

    // The cloud's search-setting keys as "name=value", in the order written.
    static std::vector<std::string> settingKeys(long long cloudId) {
        return column(
            "SELECT keyName || '=' || value FROM KzEntityRegistryKeys WHERE entityType = 150 AND entityId = "
            "?1 AND keyPath = ?2 AND valueType = 'STRING' ORDER BY id",
            {cloudId, kPath});
    }

    static std::vector<std::string> pushes() {
        return column("SELECT clientId || ': ' || details FROM APP_WorkQueue WHERE token = 11 ORDER BY clientId");
    }

    static unsigned long largeFiles(long long cloudId) {
        unsigned long flag = 0;
        EXPECT_EQ(ContentIndexEngine(static_cast<unsigned long long>(cloudId)).getSupportLargeFiles(flag, nullptr), 0);
        return flag;
    }
};

TEST_F(SearchCloudProperties, CreateMakesAUnityServerCloudOfTheGivenName) {
    Change create{0, "Alpha", 1};
    create.description = "the first";
    create.largeFiles = 1;
    XmlAnswer answer = set(create);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), kDone);
    ASSERT_EQ(cloudNames(), (std::vector<std::string>{"Alpha"}));
    ContentIndexEngine engine;
    ASSERT_EQ(engine.getCloudFromName("Alpha", nullptr), 0);
    unsigned long unity = 0;
    engine.getUnityServerFlag(unity, nullptr);
    EXPECT_EQ(unity, 1u);
    EXPECT_EQ(largeFiles(static_cast<long long>(engine.getCloudId())), 1u);
    EXPECT_EQ(audits(), (std::vector<std::string>{"540001DA 5500054C: Support for large files switched on"}));

    // A create of a cloud that has an id changes it; a name in use is refused with the engine's text.
    Change again{static_cast<long long>(engine.getCloudId()), "Alpha", 1};
    again.description = "changed";
    EXPECT_EQ(set(again).failure(), kDone);
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"Alpha"}));
    XmlAnswer taken = set({0, "ALPHA", 1});
    EXPECT_EQ(taken.failure().first, 1);
    EXPECT_NE(taken.failure().second.find("ALPHA"), std::string::npos) << taken.failure().second;
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"Alpha"}));
}

TEST_F(SearchCloudProperties, RenameIsAuditedAndAnEmptyNameChangesNothing) {
    const long long cloudId = addCloud("Old");
    Change rename{cloudId, "Old"};
    rename.newName = "";
    EXPECT_EQ(set(rename).failure(), kDone);
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"Old"}));
    EXPECT_TRUE(audits().empty());

    rename.newName = "New";
    EXPECT_EQ(set(rename).failure(), kDone);
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"New"}));
    EXPECT_EQ(audits(), (std::vector<std::string>{"540001DA 5500054A: Search engine renamed from [Old] to [New]"}));
}

TEST_F(SearchCloudProperties, LargeFilesChangeOnlyWhenTheFlagsDiffer) {
    struct Case {
        unsigned long stored;
        long long requested;
        unsigned long after;
        std::vector<std::string> audited;
    };
    const std::vector<Case> cases = {
        {1, 5, 1, {}},
        {0, 0, 0, {}},
        {0, 1, 1, {"540001DA 5500054C: Support for large files switched on"}},
        {1, 0, 0, {"540001DA 5500054D: Support for large files switched off"}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM EvGuiAuditParams");
        sql("DELETE FROM EvGuiAudits");
        const long long cloudId = addCloud("Files " + std::to_string(c.stored) + std::to_string(c.requested));
        ASSERT_EQ(ContentIndexEngine(static_cast<unsigned long long>(cloudId)).setSupportLargeFiles(c.stored, nullptr),
                  0);
        Change change{cloudId, "Files"};
        change.largeFiles = c.requested;
        EXPECT_EQ(set(change).failure(), kDone);
        EXPECT_EQ(largeFiles(cloudId), c.after) << c.requested;
        EXPECT_EQ(audits(), c.audited) << c.requested;
    }
}

TEST_F(SearchCloudProperties, ChangedSettingsAreSavedAndPushedToEveryNode) {
    const long long cloudId = addCloud("Search", {7, 8});
    Change preview{cloudId, "Search"};
    preview.settings = true;
    preview.preview = 1;
    preview.dataQuality = 1;
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer saved = set(preview);
    EXPECT_EQ(outcomeText(xmlAnswerText(saved.result, saved.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_WorkQueue id=1 token=11 clientId=7 secondId=0 details=receive\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.DQConfigForContentChain\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.DQConfigForMetaChain\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.ifGeneratePreview flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=8 secondId=0 details=receive\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.DQConfigForContentChain\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.DQConfigForMetaChain\nMachines\\<client>\\SearchServer\\Config\tsolr.extract.ifGeneratePreview flags=0 queued=<time>
+ KzEntityRegistryKeys id=1 entityType=150 entityId=1 keyPath=Machines\\<client>\\SearchServer\\Config keyName=solr.extract.ifGeneratePreview valueType=STRING value=true protectedValue= comment= modified=<time>
+ KzEntityRegistryKeys id=2 entityType=150 entityId=1 keyPath=Machines\\<client>\\SearchServer\\Config keyName=solr.extract.DQConfigForContentChain valueType=STRING value=true protectedValue= comment= modified=<time>
+ KzEntityRegistryKeys id=3 entityType=150 entityId=1 keyPath=Machines\\<client>\\SearchServer\\Config keyName=solr.extract.DQConfigForMetaChain valueType=STRING value=true protectedValue= comment= modified=<time>
records: none
)");
    EXPECT_EQ(settingKeys(cloudId), (std::vector<std::string>{"solr.extract.ifGeneratePreview=true",
                                                              "solr.extract.DQConfigForContentChain=true",
                                                              "solr.extract.DQConfigForMetaChain=true"}));
    const std::string keys = "receive\n" + kPath + "\tsolr.extract.DQConfigForContentChain\n" + kPath +
                             "\tsolr.extract.DQConfigForMetaChain\n" + kPath + "\tsolr.extract.ifGeneratePreview";
    EXPECT_EQ(pushes(), (std::vector<std::string>{"7: " + keys, "8: " + keys}));

    // Preview 1 against 1 adds nothing; data quality 0 against 1 turns both keys off.
    sql("DELETE FROM APP_WorkQueue");
    Change quality{cloudId, "Search"};
    quality.settings = true;
    quality.preview = 1;
    quality.dataQuality = 0;
    EXPECT_EQ(set(quality).failure(), kDone);
    EXPECT_EQ(settingKeys(cloudId), (std::vector<std::string>{"solr.extract.ifGeneratePreview=true",
                                                              "solr.extract.DQConfigForContentChain=false",
                                                              "solr.extract.DQConfigForMetaChain=false"}));
    EXPECT_EQ(pushes().size(), 2u);

    // A settings record without either field saves no key and pushes nothing.
    sql("DELETE FROM APP_WorkQueue");
    Change neither{cloudId, "Search"};
    neither.settings = true;
    EXPECT_EQ(set(neither).failure(), kDone);
    EXPECT_TRUE(pushes().empty());
    EXPECT_EQ(settingKeys(cloudId).size(), 3u);
}

TEST_F(SearchCloudProperties, PreviewOneAgainstZeroIsTheOneKey) {
    const long long cloudId = addCloud("Preview", {9});
    Change change{cloudId, "Preview"};
    change.settings = true;
    change.preview = 1;
    change.dataQuality = 0;
    EXPECT_EQ(set(change).failure(), kDone);
    EXPECT_EQ(settingKeys(cloudId), (std::vector<std::string>{"solr.extract.ifGeneratePreview=true"}));
    EXPECT_EQ(pushes(), (std::vector<std::string>{"9: receive\n" + kPath + "\tsolr.extract.ifGeneratePreview"}));
}

// The settings and their work items are stored together: a creation or a
// change that fails at any of its writes, or is killed before one, leaves
// nothing of itself.
TEST_F(SearchCloudProperties, CreationAndPushedSettingsAreWholeOrNothing) {
    const long long cloudId = addCloud("Pushed", {7, 8});
    Change settings{cloudId, "Pushed"};
    settings.description = "indexed";
    settings.settings = true;
    settings.preview = 1;
    // Its last write marks the new cloud a unity-server cloud.
    const Change create{0, "Created", 1};
    for (const Change& change : {settings, create}) {
        SCOPED_TRACE(change.name);
        RequestFaults faults([&] { return set(change).failure().first != 0; });
        const RequestRun whole = expectWholeOrNothing(faults);
        if (change.create != 0) {
            EXPECT_FALSE(whole.changes.addedTo("APP_ComponentProp").empty());
        } else {
            EXPECT_EQ(whole.changes.addedTo("KzEntityRegistryKeys").size(), 1u);
            EXPECT_EQ(whole.changes.addedTo("APP_WorkQueue").size(), 2u) << "one work item per node";
        }
    }
}

// A record that cannot be written is logged; the change stands, answered as stored.
TEST_F(SearchCloudProperties, AnAuditThatCannotBeWrittenLeavesTheChange) {
    const long long cloudId = addCloud("Old");
    Change rename{cloudId, "Old"};
    rename.newName = "New";
    EvLogCapture log;
    {
        FailingWrite audit("EvGuiAudits", 1);
        EXPECT_EQ(set(rename).failure(), kDone);
    }
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"New"}));
    EXPECT_TRUE(audits().empty());
    EXPECT_TRUE(log.contains("Failed to add gui audit.")) << "the record's failure is logged";
}

// A later step that fails leaves no row and no record of the earlier ones.
TEST_F(SearchCloudProperties, AFailingStepLeavesNoRow) {
    const long long cloudId = addCloud("Kept");
    Change rename{cloudId, "Kept"};
    rename.description = "not kept";
    rename.newName = "Lost";
    rename.largeFiles = 1;
    rename.settings = true;
    rename.preview = 1;
    {
        FailingWrite save("KzEntityRegistryKeys", 1);
        EXPECT_EQ(set(rename).failure(), (GenericFailure{1, "Failed to save Search Engines."}));
    }
    Change settings{cloudId, "Kept"};
    settings.description = "not kept";
    settings.largeFiles = 1;
    settings.settings = true;
    settings.preview = 1;
    {
        FailingWrite save("KzEntityRegistryKeys", 1);
        const XmlAnswer answer = set(settings);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to save Search Engines."}));
    }
    {
        FailingWrite create("APP_ComponentProp", 1);
        EXPECT_EQ(set({0, "Never", 1}).failure().first, 1);
    }
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(largeFiles(cloudId), 0u);
    EXPECT_TRUE(settingKeys(cloudId).empty());
    EXPECT_TRUE(audits().empty());
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE propertyTypeId = 1001"), 0);
}

// A step the engine refuses fails the request at that step: the answer is
// the request's text and nothing of it, earlier steps included, is kept.
TEST_F(SearchCloudProperties, AStepTheEngineRefusesFailsTheRequest) {
    const long long cloudId = addCloud("Mine");
    addCloud("Theirs");
    struct Case {
        const char* what;
        Change change;
        int failingWrite;  // of APP_ComponentProp; 0: none fails
        const char* outcome;
    };
    const auto with = [](Change change, const std::function<void(Change&)>& set) {
        set(change);
        return change;
    };
    const Case cases[] = {
        {"a rename to another cloud's name",
         with({cloudId, "Mine"},
              [](Change& c) {
                  c.description = "lost";
                  c.newName = "Theirs";
              }),
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save Search Engines." />
rows: none
records: none
log:
error setFASTCloudProperties: ErrorCode [524293] returned from setNewSearchEngineName.
)"},
        {"a rename of a cloud that is not stored", with({404, "Gone"}, [](Change& c) { c.newName = "Back"; }), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save Search Engines." />
rows: none
records: none
log:
error setFASTCloudProperties: ErrorCode [524289] returned from setNewSearchEngineName.
)"},
        {"large files of a cloud that is not stored", with({404, "Gone"}, [](Change& c) { c.largeFiles = 1; }), 0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save Search Engines." />
rows: none
records: none
log:
error setFASTCloudProperties: ErrorCode [524289] returned from setUseLargeFiles.
)"},
        {"large files whose write fails after the rename",
         with({cloudId, "Mine"},
              [](Change& c) {
                  c.newName = "Renamed";
                  c.largeFiles = 1;
              }),
         2,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save Search Engines." />
rows: none
records: none
log:
error setFASTCloudProperties: ErrorCode [19] returned from setUseLargeFiles.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        std::optional<FailingWrite> refused;
        if (c.failingWrite != 0) refused.emplace("APP_ComponentProp", c.failingWrite);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = set(c.change);
        refused.reset();
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

TEST_F(SearchCloudProperties, ATransactionThatCannotStartOrCommitAnswersTheRequestsText) {
    const long long cloudId = addCloud("Held", {7});
    Change change{cloudId, "Held"};
    change.description = "not kept";
    change.settings = true;
    change.preview = 1;
    struct Case {
        bool commitFails;  // else another connection holds the database's lock
        std::string line;
    };
    const Case cases[] = {{true, "Failed to commit transaction."}, {false, "Failed to start transaction."}};
    for (const Case& c : cases) {
        EvLogCapture log;
        XmlAnswer setAnswer, getAnswer;
        if (c.commitFails) {
            FailingCommit refused;
            setAnswer = set(change);
            getAnswer = get(cloudId);
        } else {
            HeldDatabaseLock lock(dbPath());
            setAnswer = set(change);
            getAnswer = get(cloudId);
        }
        EXPECT_EQ(setAnswer.failure(), (GenericFailure{1, "Failed to save Search Engines."})) << c.line;
        EXPECT_EQ(getAnswer.failure(), (GenericFailure{1, "Failed to get Search Client."})) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE propertyTypeId = 1001"), 0);
    EXPECT_TRUE(settingKeys(cloudId).empty());
    EXPECT_TRUE(pushes().empty());
}

TEST_F(SearchCloudProperties, UndecodableCurrentPropertiesCommitNothing) {
    const long long cloudId = addCloud("Broken");
    // The database's procedure answers a failure of its own instead of the properties.
    auto stored = ServerProcedures::registerNative("AppGetCloudDetails", [](ProcedureCall& call, std::string*) {
        call.result.push_back({DbValue("<KZGui_GenericResp errorCode=\"5\" errorMessage=\"details unreadable\" />")});
        return 0;
    });
    Change change{cloudId, "Broken"};
    change.description = "lost";
    change.settings = true;
    change.preview = 1;
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = set(change);
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    // The getter answers the procedure's text the same way.
    const XmlAnswer read = get(cloudId);
    ServerProcedures::registerNative("AppGetCloudDetails", stored);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "details unreadable"}));
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="details unreadable" />
rows: none
records: none
)");
    EXPECT_EQ(xmlAnswerText(read.result, read.xml), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="details unreadable" />
)");
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE propertyTypeId = 1001"), 0);
    EXPECT_TRUE(settingKeys(cloudId).empty());
}

TEST_F(SearchCloudProperties, RefusedCallerChangesNothingAndRaisesTheAlert) {
    const long long cloudId = addCloud("Guarded");
    Change rename{cloudId, "Guarded"};
    rename.newName = "Taken";
    forgetRecords();
    const XmlAnswer answer = set(rename, 10);
    EXPECT_EQ(answer.failure().first, 1);
    EXPECT_EQ(cloudNames(), (std::vector<std::string>{"Guarded"}));
    EXPECT_EQ(recordedAlerts(), deniedAlert("53000118", "Content Indexing Engine Properties"));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(SearchCloudProperties, TheGetterAnswersTheStoredProperties) {
    const long long cloudId = addCloud("Read", {7});
    Change change{cloudId, "Read"};
    change.description = "indexed mail";
    change.largeFiles = 1;
    change.settings = true;
    change.dataQuality = 1;
    ASSERT_EQ(set(change).failure(), kDone);

    XmlAnswer answer = get(cloudId);
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::FASTCloudGetPropsResp>();
    auto* cloud = response.getObjectAccessor<EVGui::utf8IdName>(false, GetResp::cloud);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getint64(IdName::id), cloudId);
    EXPECT_EQ(cloud->getstring(IdName::name), "Read");
    auto* properties = response.getObjectAccessor<EVGui::FASTCloudProperties>(false, GetResp::properties);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->getstring(Props::description), "indexed mail");
    EXPECT_EQ(properties->getint64(Props::supportLargeFiles), 1);
    auto* settings = response.getObjectAccessor<EVGui::SearchSettings>(false, GetResp::searchSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getint64(Settings::dataQuality), 1);
    EXPECT_EQ(settings->getint64(Settings::generatePreview), 0);

    // No such cloud: the empty response; a procedure that fails: its text.
    XmlAnswer none = get(404);
    EXPECT_EQ(none.result, 0);
    EXPECT_FALSE(none.decode<EVGui::FASTCloudGetPropsResp>().isSet(GetResp::cloud));
    sql("DROP TABLE KzEntityRegistryKeys");
    XmlAnswer failed = get(cloudId);
    EXPECT_EQ(failed.failure().first, 1);
    EXPECT_NE(failed.failure().second.find("KzEntityRegistryKeys"), std::string::npos) << failed.failure().second;
}

}  // namespace search_cloud_properties_test
