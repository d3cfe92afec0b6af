// What the definitions of the global-parameter, report, migration, rename,
// software-installation, update-agent and summary-page objects state: keys
// and serials of the tables, names, tags and column formats, the text forms
// of the calls with their reserves, and the records' starting values.

#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Cursor/DagClientNameChange.h"
#include "Db/Cursor/HJMCaptureOstrandClient.h"
#include "Db/Cursor/NasClientNameChange.h"
#include "Db/Cursor/simCheckIFSPAssociatedToNAS.h"
#include "Db/Cursor/simCurGetLicAppType.h"
#include "Db/Proc/DLPClientGroupProp.h"
#include "Db/Proc/DbXMLRepTapeLibSummary.h"
#include "Db/Proc/DbXMLStoragePolicySummary.h"
#include "Db/Proc/EntityIdToNameConverter.h"
#include "Db/Proc/HJMGetAllHalvornSIDBXML.h"
#include "Db/Proc/HJMGetOQTreeXML.h"
#include "Db/Proc/HJMMergeOstrandClient.h"
#include "Db/Proc/HJMMergeSetMediaTypeXML.h"
#include "Db/Proc/HJMSetAnswersXML.h"
#include "Db/Proc/HJ_GetOAuthAppInfo.h"
#include "Db/Proc/HJ_OAuthAppOperation.h"
#include "Db/Proc/MHJ_SaveRedirectsForRouterOQ.h"
#include "Db/Proc/MHJ_UnregisterServiceHalvorn.h"
#include "Db/Proc/RptGetSpareGroupList.h"
#include "Db/Proc/RptGetUpdateBaseline.h"
#include "Db/Proc/RptHJReadinessCheck.h"
#include "Db/Proc/SetPatchApplianceOS.h"
#include "Db/Proc/SetPatchUAContentConfig.h"
#include "Db/Proc/SetPatchUpdateAgentInfo.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetClientInfo.h"
#include "Db/Proc/SummPageGetHalvornInfo.h"
#include "Db/Proc/rptGetUserCapabilityRptInfo.h"
#include "Db/Proc/simGetAssociatedWebConsoles.h"
#include "Db/Proc/simGetClientPackageSPVersion.h"
#include "Db/Proc/simGetOSType.h"
#include "Db/Proc/simPackageDetailsInfo.h"
#include "Db/Tbl/CloudMonitoringService.h"
#include "Db/Tbl/EvCancelledOps.h"
#include "Db/Tbl/PatchUpdateAgentInfo.h"
#include "Db/Tbl/QZGlobalParam.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "Db/TblCommon/simAllOmbrelRel.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "tests/db/TableFacts.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <string>
#include <vector>

namespace other_object_facts_test {

// For a class whose constructor takes a further argument ahead of the null pointer, here
// SimAllOmbrelRel; the other tables go through the shared factsOf. The result has the same type,
// so both kinds fit one list of cases.
template <class T>
TableFacts optionFactsOf() {
    Probe<T> table(0, nullptr);
    return describe(table.getRowDescription(), table.keyName(), table.keyOffset(), table.orderBy());
}

// Makes m_revision readable from outside by deriving from the table class. The inherited
// constructors let it be built just like the table itself, with one argument or, for
// SimAllOmbrelRel, two.
template <class T>
struct Revision : T {
    using T::T;
    // this-> is needed because m_revision belongs to a base that depends on T, where the compiler
    // would not look for a bare name. A null revision becomes an empty text, as a std::string
    // cannot be built from null.
    std::string revision() const { return this->m_revision ? this->m_revision : ""; }
};

TEST(OtherTableFacts, KeysSerialsAndOrder) {
    // want lists by position the where text, the number of key columns, the serial column or -1,
    // its name and offset, the order, the schema and the foreign keys. QZGlobalParam has serial
    // column 0 but no key; SimInstalledPackages has two key columns, neither of them its serial
    // id.
    struct Case {
        const char* name;
        std::function<TableFacts()> facts;
        TableFacts want;
    } cases[] = {
        // A serial id that is no key: no primary-key where text or data.
        {"QZGlobalParam", factsOf<QZGlobalParam>, {"", 0, 0, "id", 0, "id", "i|s129|s|b|b|", {}}},
        {"EvCancelledOps", factsOf<EvCancelledOps>, {"", 0, -1, "", -1, "", "i|i|i|i|s|", {}}},
        {"CloudMonitoringService",
         factsOf<CloudMonitoringService>,
         {"id = ?", 1, -1, "", -1, "id", "i|s1025|s1025|s151|i|i|i|i|i|", {}}},
        {"SimInstalledPackages",
         factsOf<SimInstalledPackages>,
         {"ClientId = ?AND simPackageID = ?",
          2,
          0,
          "id",
          0,
          "ClientId, simPackageID",
          "i|i|i|t|s26|i|i|s|s|s511|i|i|i|s|s|i|i|",
          {{"APP_client", {{"ClientId", "id"}}}, {"simPackage", {{"simPackageID", "id"}}}}}},
        {"SimAllOmbrelRel", optionFactsOf<SimAllOmbrelRel>, {"id = ?", 1, -1, "", -1, "id", "i|s129|i|", {}}},
        {"PatchUpdateAgentInfo",
         factsOf<PatchUpdateAgentInfo>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|s511|s511|s511|i|i|i|i|i|s511|",
          {{"APP_client", {{"clientId", "id"}}}}}},
    };
    for (const Case& c : cases) expectFacts(c.name, c.facts(), c.want);

    struct Named {
        std::string label, tableName, revision;
    };
    // Generic because each Revision is a type of its own. The Named it returns holds copies of the
    // three texts, so the pairs below do not point into the tables.
    auto named = [](auto& table) {
        return Named{table.getLabel(), table.getRowDescription()->getTableName(), table.revision()};
    };
    Revision<QZGlobalParam> params(nullptr);
    Revision<EvCancelledOps> cancelled(nullptr);
    Revision<CloudMonitoringService> services(nullptr);
    Revision<SimInstalledPackages> packages(nullptr);
    Revision<SimAllOmbrelRel> releases(0, nullptr);
    Revision<PatchUpdateAgentInfo> agents(nullptr);
    const std::vector<std::pair<Named, Named>> names = {
        {named(params), {"Table QZGlobalParam", "QZGlobalParam", "1.120.88.3"}},
        {named(cancelled), {"Table EvCancelledOps", "EvCancelledOps", "1.2.290.1"}},
        {named(services), {"Table CloudMonitoringService", "CloudMonitoringService", "1.3.88.1"}},
        {named(packages), {"Table SimInstalledPackages", "SimInstalledPackages", "1.15.276.7"}},
        {named(releases), {"Table SimAllOmbrelRel", "SimAllOmbrelRel", "1.17.58.4"}},
        {named(agents), {"Table PatchUpdateAgentInfo", "PatchUpdateAgentInfo", "1.5.276.2"}},
    };
    for (const auto& [got, want] : names) {
        EXPECT_EQ(got.label, want.label);
        EXPECT_EQ(got.tableName, want.tableName) << want.label;
        EXPECT_EQ(got.revision, want.revision) << want.label;
    }
    // The table object gives the database's spelling; the loop has compared that of the row
    // description, which follows the class name.
    EXPECT_EQ(packages.getTableName(), "simInstalledPackages");
    EXPECT_EQ(releases.getTableName(), "simAllOmbrelRel");
}

// Serves procedures and cursors alike. headerType tells them apart, 2 for a procedure and 3 for a
// cursor, in step with the first word of the label; the cursors listed below also have an empty
// tag.
struct ObjectFacts {
    std::string label, tableName, tag, structDef;
    int headerType;
};

// tableName is taken from the row description and so has the class's spelling. Where the
// database's name differs, it has to be read from the object, as is done at the end of the test
// below.
template <class P>
ObjectFacts objectFactsOf() {
    P object(nullptr);
    KZDBRowBase* row = object.getRowDescription();
    return {object.getLabel(), row->getTableName(), object.getTag(), row->getStructDef(), row->getHeaderType()};
}

TEST(OtherProcedureFacts, NamesTagsAndColumnFormats) {
    struct Case {
        std::function<ObjectFacts()> facts;
        ObjectFacts want;
    } cases[] = {
        {objectFactsOf<EntityIdToNameConverter>,
         {"Procedure EntityIdToNameConverter", "EntityIdToNameConverter", "00010054000200060000", "s|", 2}},
        {objectFactsOf<DbXMLStoragePolicySummary>,
         {"Procedure DbXMLStoragePolicySummary", "DbXMLStoragePolicySummary", "00010032000200150000", "s|", 2}},
        {objectFactsOf<DbXMLRepTapeLibSummary>,
         {"Procedure DbXMLRepTapeLibSummary", "DbXMLRepTapeLibSummary", "00010013019800030000", "s|", 2}},
        {objectFactsOf<HJMGetAllHalvornSIDBXML>,
         {"Procedure HJMGetAllHalvornSIDBXML", "HJMGetAllHalvornSIDBXML", "00d:0000000000000000", "s|", 2}},
        {objectFactsOf<HJMGetOQTreeXML>,
         {"Procedure HJMGetOQTreeXML", "HJMGetOQTreeXML", "00010012001400080000", "s|", 2}},
        {objectFactsOf<HJMSetAnswersXML>,
         {"Procedure HJMSetAnswersXML", "HJMSetAnswersXML", "00d:0000000000000000", "i|s4001|", 2}},
        {objectFactsOf<HJMMergeOstrandClient>,
         {"Procedure HJMMergeOstrandClient", "HJMMergeOstrandClient", "v1.1.2.6.6.3", "i|s1025|i|", 2}},
        {objectFactsOf<HJMCaptureOstrandClient>,
         {"Cursor HJMCaptureOstrandClient", "HJMCaptureOstrandClient", "", "i|s2049|s|", 3}},
        {objectFactsOf<MHJ_SaveRedirectsForRouterOQ>,
         {"Procedure MHJ_SaveRedirectsForRouterOQ", "MHJ_SaveRedirectsForRouterOQ", "00d:0000000000000000", "", 2}},
        {objectFactsOf<HJ_OAuthAppOperation>,
         {"Procedure HJ_OAuthAppOperation", "HJ_OAuthAppOperation", "00010008001400020000", "", 2}},
        {objectFactsOf<NasClientNameChange>, {"Cursor NasClientNameChange", "NasClientNameChange", "", "i|", 3}},
        {objectFactsOf<CGUpdateProp>, {"Cursor CGUpdateProp", "CGUpdateProp", "", "i|", 3}},
        {objectFactsOf<DLPClientGroupProp>,
         {"Procedure DLPClientGroupProp", "DLPClientGroupProp", "00010004006000010000", "i|i|i|s1025|", 2}},
        {objectFactsOf<SimPackageDetailsInfo>,
         {"Procedure SimPackageDetailsInfo", "SimPackageDetailsInfo", "00010032000200060000", "", 2}},
        {objectFactsOf<SimCurGetLicAppType>, {"Cursor SimCurGetLicAppType", "SimCurGetLicAppType", "", "i|s256|", 3}},
        {objectFactsOf<SimGetClientPackageSPVersion>,
         {"Procedure SimGetClientPackageSPVersion", "SimGetClientPackageSPVersion", "00010001000200100000",
          "i|i|i|i|i|i|i|s|", 2}},
        {objectFactsOf<SimGetOSType>,
         {"Procedure SimGetOSType", "SimGetOSType", "00010005008800020000", "i|s65|s65|s65|s256|s256|", 2}},
        {objectFactsOf<SimCheckIFSPAssociatedToNAS>,
         {"Cursor SimCheckIFSPAssociatedToNAS", "SimCheckIFSPAssociatedToNAS", "", "i|s513|i|s145|i|s65|", 3}},
        {objectFactsOf<SetPatchUpdateAgentInfo>,
         {"Procedure SetPatchUpdateAgentInfo", "SetPatchUpdateAgentInfo", "00010010008400020000", "i|i|", 2}},
        {objectFactsOf<SetPatchApplianceOS>,
         {"Procedure SetPatchApplianceOS", "SetPatchApplianceOS", "00010001000400020000", "i|", 2}},
        {objectFactsOf<RptHJReadinessCheck>,
         {"Procedure RptHJReadinessCheck", "RptHJReadinessCheck", "v1.40.14.21.8.1", "i|", 2}},
        {objectFactsOf<RptGetUpdateBaseline>,
         {"Procedure RptGetUpdateBaseline", "RptGetUpdateBaseline", "00010008003600050000", "s511|i|s256|i|s|s|s511|",
          2}},
        // The u column keeps its letter in the column format.
        {objectFactsOf<RptGetUserCapabilityRptInfo>,
         {"Procedure RptGetUserCapabilityRptInfo", "RptGetUserCapabilityRptInfo", "00010001000200040000",
          "s511|u1021|i|s511|", 2}},
        {objectFactsOf<SummPageGetHalvornInfo>,
         {"Procedure SummPageGetHalvornInfo", "SummPageGetHalvornInfo", "00010008021000070000", "", 2}},
        {objectFactsOf<SummPageGetClientComupters>,
         {"Procedure SummPageGetClientComupters", "SummPageGetClientComupters", "v1.31.34.4.20.1", "", 2}},
    };
    for (const Case& c : cases) {
        ObjectFacts got = c.facts();
        // No name is added to this message, since the label itself names the object.
        EXPECT_EQ(got.label, c.want.label);
        EXPECT_EQ(got.tableName, c.want.tableName) << c.want.label;
        EXPECT_EQ(got.tag, c.want.tag) << c.want.label;
        EXPECT_EQ(got.structDef, c.want.structDef) << c.want.label;
        EXPECT_EQ(got.headerType, c.want.headerType) << c.want.label;
    }
    RptGetUserCapabilityRptInfo capability(nullptr);
    EXPECT_EQ(capability.getTableName(), "rptGetUserCapabilityRptInfo");
}

// The text form of a call and the room reserved for it.
struct TextForm {
    std::string clause;
    unsigned long reserve;
    size_t inputs;
    std::string firstInput;  // as bound
};

// The returned function builds the object anew at each call, under the layer then in force.
// Arguments are captured by value, but a text is only a pointer: a literal lives as long as the
// program, whereas a string passed with c_str() has to outlive the call, as longXml does by being
// declared before the cases.
template <class P, class... A>
std::function<TextForm()> formOf(A... args) {
    return [=] {
        Probe<P> object(nullptr);
        // Comes first because the clause, the reserve and the bound inputs read below are its
        // results. bound refers into object, which ends with the lambda, so TextForm carries
        // copies out.
        object.setValues(args...);
        const std::vector<DbValue>& bound = object.bodyArgs();
        // A bound integer reads as decimal text, so SetPatchUpdateAgentInfo, called with 5 first,
        // gives "5". If nothing was bound, the first input is given as empty, since bound[0] must
        // not be read then.
        return TextForm{object.getValuesClause(), object.getTextReserve(), bound.size(),
                        bound.empty() ? "" : bound[0].asText()};
    };
}

TEST(OtherProcedureFacts, TextFormsOfEmptyTextsZerosAndWholeTexts) {
    // 3 + 5000 + 4 = 5007 characters, none of them a quote. The text must come back uncut both in
    // the clause and as the bound value, with a reserve of 5007 + 4 = 5011.
    const std::string longXml = "<r>" + std::string(5000, 'x') + "</r>";
    struct Case {
        const char* name;
        std::function<TextForm()> form;
        TextForm want;
    } cases[] = {
        {"MHJ_SaveRedirectsForRouterOQ",
         formOf<MHJ_SaveRedirectsForRouterOQ>("", "", 0, 0, "", ""),
         {"'',N'',0,0,N'',''", 51, 6, ""}},
        {"MHJ_SaveRedirectsForRouterOQ, one character more",
         formOf<MHJ_SaveRedirectsForRouterOQ>("a", "", 1, 0, "", ""),
         {"'a',N'',1,0,N'',''", 52, 6, "a"}},
        {"MHJ_UnregisterServiceHalvorn", formOf<MHJ_UnregisterServiceHalvorn>(""), {"N''", 5, 1, ""}},
        {"HJ_GetOAuthAppInfo", formOf<HJ_GetOAuthAppInfo>(""), {"''", 4, 1, ""}},
        {"HJMMergeSetMediaTypeXML", formOf<HJMMergeSetMediaTypeXML>(""), {"''", 4, 1, ""}},
        {"HJMMergeOstrandClient", formOf<HJMMergeOstrandClient>("", 17), {"'',17", 19, 2, ""}},
        {"DbXMLStoragePolicySummary", formOf<DbXMLStoragePolicySummary>("", 1033), {"'',1033", 19, 2, ""}},
        {"DbXMLRepTapeLibSummary, a long request whole",
         formOf<DbXMLRepTapeLibSummary>(longXml.c_str()),
         {"'" + longXml + "'", longXml.size() + 4, 1, longXml}},
        {"SetPatchUpdateAgentInfo, a delete",
         formOf<SetPatchUpdateAgentInfo>(5, 0, 0, 0, "", "", "", 1, ""),
         {"5,0,0,0,'','','',1,''", 94, 9, "5"}},
        {"SetPatchUAContentConfig", formOf<SetPatchUAContentConfig>(3, "", 0), {"3,'',0", 34, 3, "3"}},
        {"SetPatchApplianceOS", formOf<SetPatchApplianceOS>(5, 2, ""), {"5,2,''", 34, 3, "5"}},
        {"RptHJReadinessCheck", formOf<RptHJReadinessCheck>(0, 2, 0, ""), {"0,2,0,''", 49, 4, "0"}},
        {"DLPClientGroupProp",
         formOf<DLPClientGroupProp>(4, 0, 0, "enableDLP", "1"),
         {"4,0,0,N'enableDLP',N'1'", 66, 5, "4"}},
        {"SummPageGetClientInfo", formOf<SummPageGetClientInfo>(7, 1, 0, ""), {"7,1,0,N''", 50, 4, "7"}},
        {"SummPageGetHalvornInfo, user 0", formOf<SummPageGetHalvornInfo>(0, 0), {"0,0", 29, 2, "0"}},
        {"SimGetAssociatedWebConsoles", formOf<SimGetAssociatedWebConsoles>(2, 1), {"2,1", 29, 2, "2"}},
        {"RptGetSpareGroupList", formOf<RptGetSpareGroupList>(3), {"3", 14, 1, "3"}},
    };
    for (const Case& c : cases) {
        TextForm got = c.form();
        EXPECT_EQ(got.clause, c.want.clause) << c.name;
        // Integers count 12 each, texts their length, and the rest is the format.
        // DLPClientGroupProp has three integers, 36, a format %d,%d,%d,N'%s',N'%s' of 20
        // characters, and texts of 9 and 1: 66. An N prefix costs one character, hence 5 for
        // MHJ_UnregisterServiceHalvorn against 4 for HJ_GetOAuthAppInfo.
        EXPECT_EQ(got.reserve, c.want.reserve) << c.name;
        // Empty texts and zeros are bound like other values, so the count equals the number of
        // arguments: nine for SetPatchUpdateAgentInfo, though its four texts are empty.
        EXPECT_EQ(got.inputs, c.want.inputs) << c.name;
        EXPECT_EQ(got.firstInput, c.want.firstInput) << c.name;
    }
    // The older layer formats the same clause without binding.
    DBtable::b_newDBBase = 0;
    // Created after the switch went to 0, so its whole life falls under the older layer.
    SummPageGetClientInfo older(nullptr);
    older.setValues(7, 1, 0, "");
    EXPECT_EQ(older.getBoundFlag(), 0);
    EXPECT_EQ(older.getValuesClause(), "7,1,0,N''");
    // The switch is static and shared between tests; left at 0, later ones that look at bound
    // inputs would run on the other layer.
    DBtable::b_newDBBase = 1;
}

// For these classes getValuesClause gives a whole batch of statements with the arguments set into
// it, not a plain list of values. The reserve differs too: the fixed part, the escaped texts and
// 12 per integer are added up, and the sum is doubled.
TEST(OtherProcedureFacts, BatchesFormatTheirArgumentsIntoTheirText) {
    NasClientNameChange nas(nullptr);
    nas.setValues(12, "new'host", "old");
    const std::string& text = nas.getValuesClause();
    // rfind with position 0 tries the very beginning only, so a result of 0 means that the text
    // starts with these words.
    EXPECT_EQ(text.rfind("SET NOCOUNT ON \n\tSET NOCOUNT ON \n\tdeclare @clId int", 0), 0u);
    EXPECT_NE(text.find("set @clId=12 set @newClHostName='new''host' set @oldClHostName='old' \n"), std::string::npos);
    // new''host counts 9 characters, old 3 and the one integer 12, on top of the fixed 443: 467,
    // doubled to 934.
    EXPECT_EQ(nas.getTextReserve(), 2u * (443 + 9 + 3 + 12));  // the new name's quote doubled
    DagClientNameChange dag(nullptr);
    dag.setValues(1, "", "");
    // With two empty texts only the fixed part and one integer remain: 453 + 12 = 465, doubled to
    // 930.
    EXPECT_EQ(dag.getTextReserve(), 2u * (453 + 12));
    CGUpdateProp group(nullptr);
    group.setValues(0, 3200, 1, "");
    // Spaces and line ends are part of the comparison, so a change in the layout of the batch
    // fails here even if the statements mean the same.
    EXPECT_NE(
        group.getValuesClause().find("set @clientGroupId = 0 \nset @propertyType = 3200 \nset @propertyValI = 1 \n"
                                     "set @assocEntityXmlW = N'' \n"),
        std::string::npos);
    EXPECT_EQ(group.getTextReserve(), 2u * (1205 + 36));
    SimCurGetLicAppType license(nullptr);
    license.setValues(4, 33);
    EXPECT_NE(license.getValuesClause().find(
                  "set @inClientValue = 4 \n\t declare @inAppValue integer \n\t set @inAppValue = 33"),
              std::string::npos);
    EXPECT_EQ(license.getTextReserve(), 2u * (464 + 24));
    SimCheckIFSPAssociatedToNAS nasCheck(nullptr);
    nasCheck.setValues(9);
    EXPECT_EQ(nasCheck.getTextReserve(), 2u * (1071 + 12));
    HJMCaptureOstrandClient capture(nullptr);
    capture.setValues(0, "", "", -1, "guid", "name");
    EXPECT_NE(capture.getValuesClause().find("set @offlineOQGUID = 'guid'"), std::string::npos);
    // The fixed part is read from the description here, so this check follows a change in the
    // batch's length, while the literal numbers above have to be updated by hand. guid and name
    // add 4 each, the integers 0 and -1 add 12 each.
    EXPECT_EQ(capture.getTextReserve(), 2u * (HJMCaptureOstrandClient_desc.templateLength + 8 + 24));
}

// No row is read: getDataPtr gives the object's own record as construction left it. A text column
// without a width is a null pointer there, one with a width an empty string, so code that reads a
// record before it is filled must expect null in the first kind.
TEST(OtherProcedureFacts, RecordsStartEmptyWithAbsentHeapTexts) {
    QZGlobalParam params(nullptr);
    EXPECT_EQ(params.getDataPtr()->value, nullptr);
    EvCancelledOps cancelled(nullptr);
    EXPECT_EQ(cancelled.getDataPtr()->params, nullptr);
    CloudMonitoringService services(nullptr);
    EXPECT_STREQ(services.getDataPtr()->description, "");
    EntityIdToNameConverter names(nullptr);
    EXPECT_EQ(names.getDataPtr()->output, nullptr);
    HJMCaptureOstrandClient capture(nullptr);
    EXPECT_EQ(capture.getDataPtr()->OstrandClientXml, nullptr);
    EXPECT_STREQ(capture.getDataPtr()->errString, "");
    RptGetUpdateBaseline baseline(nullptr);
    EXPECT_EQ(baseline.getDataPtr()->o_baselineDeltaSP, nullptr);
    EXPECT_EQ(baseline.getDataPtr()->o_baselineDeltaUpdate, nullptr);
    RptGetSpareGroupList spares(nullptr);
    EXPECT_EQ(spares.getDataPtr()->o_libName, nullptr);
    SimGetClientPackageSPVersion version(nullptr);
    EXPECT_EQ(version.getDataPtr()->o_friendlyName, nullptr);
    SimInstalledPackages packages(nullptr);
    EXPECT_EQ(packages.getDataPtr()->AdditionalPatches, nullptr);
}

class OtherTableWidths : public ServerDbTest {};

// Texts longer than the fields are inserted and read back through the table classes. A field of
// width n holds n - 1 characters and the terminating null, and the reads still succeed although
// the tail is lost: OpType is s26, so 40 characters become 25.
TEST_F(OtherTableWidths, FixedTextsKeepTheirWidthLessOne) {
    std::string error;
    // Ends the test on failure, since the reads below need this row. The long texts go in as
    // values for ?1 and ?2, and error joins the message when the call does not return 0.
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType, Node) VALUES (2, 1, ?1, ?2)",
                        {std::string(40, 'o'), std::string(600, 'n')}, &error),
              0)
        << error;
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO CloudMonitoringService (id, description) VALUES (1, ?1)",
                        {std::string(200, 'd')}, &error),
              0)
        << error;
    SimInstalledPackages packages(nullptr);
    // The condition is a format filled in with its arguments, here ClientId = 2, which picks the
    // row inserted above.
    packages.setWhere("ClientId = %d", 2);
    // The record is looked at only after a result of 0, which is why this is an ASSERT.
    ASSERT_EQ(getOneRow(&packages, false, -1, 0), 0);
    EXPECT_EQ(std::string(packages.getDataPtr()->OpType), std::string(25, 'o'));
    // Node is s511, so 510 of the 600 characters remain.
    EXPECT_EQ(std::string(packages.getDataPtr()->Node), std::string(510, 'n'));
    CloudMonitoringService services(nullptr);
    services.setWhere("id > 0");
    ASSERT_EQ(getOneRow(&services, false, -1, 0), 0);
    // description is s151, so 150 of the 200 characters remain.
    EXPECT_EQ(std::string(services.getDataPtr()->description), std::string(150, 'd'));
}

}  // namespace other_object_facts_test
