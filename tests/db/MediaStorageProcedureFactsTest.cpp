// What the definitions of the media, storage-array, snapshot and
// archive-copy procedures state: names, tags, stored schemas, no keys; the
// text form of their inputs and its reserve; inputs kept whole and replaced
// by a second setValues.

#include "Db/Proc/MMGetCloudControllerListForCloudBZ.h"
#include "Db/Proc/MMGetDDBDetailsForMoveAfterBZDeletion.h"
#include "Db/Proc/MMGetMagLibVolReconResult.h"
#include "Db/Proc/MMIsSelectedVCHasNonPowerManagedProxy.h"
#include "Db/Proc/MMOnAddClientGrpPowerMgmt.h"
#include "Db/Proc/MMOnRemoveClientGrpPowerMgmt.h"
#include "Db/Proc/MMS2CanDeconfigureNASClient.h"
#include "Db/Proc/MMSummPageGetDresmond.h"
#include "Db/Proc/MMSummPageGetMediaGroupsByLib.h"
#include "Db/Proc/MM_SMCreateSnapToSnapRelation.h"
#include "Db/Proc/MM_SMGetArrayControllers.h"
#include "Db/Proc/MM_SMGetLastSuccessfulAccessNodeForArray.h"
#include "Db/Proc/MM_SMGetSnapMirrorCopyList.h"
#include "Db/Proc/MM_SMGetSnapShotsForBackupSet.h"
#include "Db/Proc/MM_SMGetSnapToSnap.h"
#include "Db/Proc/MM_SMGetSnapsOfSnapBackup.h"
#include "Db/Proc/MM_SMGetVolumesOfSnapBackup.h"
#include "Db/Proc/MM_SMSetSnapToSnapRelation.h"
#include "Db/Proc/MM_SMXMLDeleteArray.h"
#include "Db/Proc/MM_SMXMLGetArrayDetails.h"
#include "Db/Proc/MM_SMXMLGetSnapEngines.h"
#include "Db/Proc/MM_SMXMLSetArrayDetails.h"
#include "Db/Proc/SMDeconfigArrayEntries.h"
#include "Db/Proc/SMGetArrayApplications.h"
#include "Db/Proc/SMGetArrayBrankels.h"
#include "Db/Proc/SMGetArrayClientVolumes.h"
#include "Db/Proc/SMGetArrayClients.h"
#include "Db/Proc/SMGetArrayDataStores.h"
#include "Db/Proc/SMGetArrayDetails.h"
#include "Db/Proc/SMGetArrayStoragePools.h"
#include "Db/Proc/SMGetArrayVolumes.h"
#include "Db/Proc/SMUpdateControlHostUniqueId.h"
#include "Db/Proc/archCheckDataAcessNodeConfigurationAllowed.h"
#include "Db/Proc/archDeleteIndexingAFOnDeletingBackupSet.h"
#include "Db/Proc/archSetCopyAppRegionMap.h"
#include "Db/Proc/archViewCloudSnaps.h"
#include "tests/db/GeneratedObjectProbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace media_storage_procedure_facts_test {

// Expected and found facts share this type and are filled by position, here and in factsOf, so the
// order of members must stay in step: the first four are all strings and would swap without a
// compile error. The two names are kept apart because they can differ: the row description gives
// ArchViewCloudSnaps, the procedure object archViewCloudSnaps.
struct ProcedureFacts {
    std::string tableName;
    std::string databaseName;
    std::string tag;
    std::string structDef;
    size_t columns;
    unsigned long reserve;  // the constant the text form is sized with, before texts
};

// Builds the procedure with a null argument, so only its definition is looked at, and checks on
// the spot what is the same for all the procedures listed. What varies goes back to the caller.
// The messages and the label check use desc.className, so desc has to be the description of P
// itself; the FACTS macro pairs the two.
template <class P>
ProcedureFacts factsOf(const DbObjectDesc& desc) {
    P procedure(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(procedure.getRowDescription());
    EXPECT_EQ(row->getHeaderType(), 2) << desc.className;
    // -1 stands for no serial column; 0 would make the first column the serial one.
    EXPECT_EQ(row->getSerialColNum(), -1) << desc.className;
    EXPECT_EQ(row->getPrimaryWhere(), "") << desc.className;
    EXPECT_TRUE(row->getPrimaryData().empty()) << desc.className;
    EXPECT_TRUE(row->getForeignKeyMap().empty()) << desc.className;
    EXPECT_EQ(procedure.getLabel(), std::string("Procedure ") + desc.className);
    EXPECT_EQ(procedure.getTran(), nullptr);
    unsigned long reserve = std::strlen(desc.valuesFormat);
    // Each integer input adds 12 characters, enough for the longest int, -2147483648, at 11. Texts
    // add nothing, as their length is known only once values are set. For a text and an integer, a
    // format of the shape '%s',%d has 7 characters, and 7 + 12 gives the 19 of
    // MM_SMXMLGetArrayDetails. The loop ends at the terminating null, so paramKinds may be empty
    // but not null.
    for (const char* kind = desc.paramKinds; *kind; ++kind) reserve += *kind == 'i' ? 12 : 0;
    return {row->getTableName(), procedure.getTableName(), procedure.getTag(),
            row->getStructDef(), row->getData().size(),    reserve};
}

// Expands to two initialisers, the class name as text and a lambda calling factsOf, and so fills
// the first two members of Case at once. The description is found by pasting _desc to the name, so
// P has to be a plain class name without namespace or template arguments.
#define FACTS(P) #P, [] { return factsOf<P>(P##_desc); }

// In a stored schema each column is a letter with an optional width, closed by a bar, so the count
// listed after it equals the number of bars: i|s513| goes with 2, the empty schema with 0. When a
// definition gains a column, schema and count change together.
TEST(MediaStorageProcedureFacts, NamesTagsSchemasAndReserves) {
    struct Case {
        const char* name;
        std::function<ProcedureFacts()> facts;
        ProcedureFacts want;
    } cases[] = {
        {FACTS(MM_SMXMLGetArrayDetails),
         {"MM_SMXMLGetArrayDetails", "MM_SMXMLGetArrayDetails", "00010021000200190000", "", 0, 19}},
        // The short tag lands in the same 21-byte field.
        {FACTS(MM_SMXMLSetArrayDetails),
         {"MM_SMXMLSetArrayDetails", "MM_SMXMLSetArrayDetails", "v1.33.2.23.4.1", "", 0, 4}},
        {FACTS(MM_SMXMLDeleteArray), {"MM_SMXMLDeleteArray", "MM_SMXMLDeleteArray", "00010006005800100000", "", 0, 4}},
        {FACTS(MM_SMXMLGetSnapEngines),
         {"MM_SMXMLGetSnapEngines", "MM_SMXMLGetSnapEngines", "00d:0000000000000000", "i|s513|", 2, 19}},
        {FACTS(MM_SMGetArrayControllers),
         {"MM_SMGetArrayControllers", "MM_SMGetArrayControllers", "00010003001200030000", "i|i|i|i|i|i|i|s513|i|s1025|",
          10, 94}},
        {FACTS(SMDeconfigArrayEntries),
         {"SMDeconfigArrayEntries", "SMDeconfigArrayEntries", "00010010001200040000", "i|s1025|", 2, 29}},
        {FACTS(SMUpdateControlHostUniqueId),
         {"SMUpdateControlHostUniqueId", "SMUpdateControlHostUniqueId", "00d:0000000000000000", "i|s2049|", 2, 4}},
        {FACTS(MM_SMGetLastSuccessfulAccessNodeForArray),
         {"MM_SMGetLastSuccessfulAccessNodeForArray", "MM_SMGetLastSuccessfulAccessNodeForArray",
          "00d:0000000000000000", "i|i|", 2, 4}},
        {FACTS(SMGetArrayStoragePools),
         {"SMGetArrayStoragePools", "SMGetArrayStoragePools", "00010007000000000000", "s|", 1, 29}},
        {FACTS(SMGetArrayVolumes), {"SMGetArrayVolumes", "SMGetArrayVolumes", "00010021000000000000", "s|", 1, 44}},
        {FACTS(SMGetArrayDetails), {"SMGetArrayDetails", "SMGetArrayDetails", "00010017000000000000", "s|", 1, 14}},
        {FACTS(SMGetArrayApplications),
         {"SMGetArrayApplications", "SMGetArrayApplications", "00010004000000000000", "s|", 1, 29}},
        {FACTS(SMGetArrayClients), {"SMGetArrayClients", "SMGetArrayClients", "00010007000000000000", "s|", 1, 29}},
        {FACTS(SMGetArrayClientVolumes),
         {"SMGetArrayClientVolumes", "SMGetArrayClientVolumes", "00010016000000000000", "s|", 1, 65}},
        {FACTS(SMGetArrayDataStores),
         {"SMGetArrayDataStores", "SMGetArrayDataStores", "00010019000000000000", "s|", 1, 4}},
        {FACTS(SMGetArrayBrankels), {"SMGetArrayBrankels", "SMGetArrayBrankels", "00010016000000000000", "s|", 1, 4}},
        // Class and row-description names with a capital first letter; the database's without.
        {FACTS(ArchSetCopyAppRegionMap),
         {"ArchSetCopyAppRegionMap", "archSetCopyAppRegionMap", "00010001000200060000", "i|s8001|", 2, 19}},
        {FACTS(ArchDeleteIndexingAFOnDeletingBackupSet),
         {"ArchDeleteIndexingAFOnDeletingBackupSet", "archDeleteIndexingAFOnDeletingBackupSet", "00d:0000000000000000",
          "i|s1025|", 2, 20}},
        {FACTS(ArchCheckDataAcessNodeConfigurationAllowed),
         {"ArchCheckDataAcessNodeConfigurationAllowed", "archCheckDataAcessNodeConfigurationAllowed",
          "00010001000200010000", "i|i|i|i|", 4, 4}},
        {FACTS(MM_SMGetSnapShotsForBackupSet),
         {"MM_SMGetSnapShotsForBackupSet", "MM_SMGetSnapShotsForBackupSet", "00010025008600010000", "", 0, 34}},
        {FACTS(MM_SMGetSnapsOfSnapBackup),
         {"MM_SMGetSnapsOfSnapBackup", "MM_SMGetSnapsOfSnapBackup", "00010024001200080000", "", 0, 19}},
        {FACTS(MM_SMGetVolumesOfSnapBackup),
         {"MM_SMGetVolumesOfSnapBackup", "MM_SMGetVolumesOfSnapBackup", "00010038001200160000", "", 0, 19}},
        {FACTS(MM_SMGetSnapToSnap), {"MM_SMGetSnapToSnap", "MM_SMGetSnapToSnap", "00010004021000010000", "", 0, 19}},
        {FACTS(MM_SMGetSnapMirrorCopyList),
         {"MM_SMGetSnapMirrorCopyList", "MM_SMGetSnapMirrorCopyList", "00010003021000010000", "", 0, 29}},
        {FACTS(MM_SMSetSnapToSnapRelation),
         {"MM_SMSetSnapToSnapRelation", "MM_SMSetSnapToSnapRelation", "00010005021000010000", "", 0, 19}},
        {FACTS(MM_SMCreateSnapToSnapRelation),
         {"MM_SMCreateSnapToSnapRelation", "MM_SMCreateSnapToSnapRelation", "00010005021000010000", "", 0, 19}},
        {FACTS(ArchViewCloudSnaps),
         {"ArchViewCloudSnaps", "archViewCloudSnaps", "00010001000200110000",
          "s4097|s2049|s2049|i|i|i|i|i|s4097|s|s2049|i|", 12, 116}},
        {FACTS(MMOnAddClientGrpPowerMgmt),
         {"MMOnAddClientGrpPowerMgmt", "MMOnAddClientGrpPowerMgmt", "00d:0000000000000000", "s|", 1, 34}},
        {FACTS(MMOnRemoveClientGrpPowerMgmt),
         {"MMOnRemoveClientGrpPowerMgmt", "MMOnRemoveClientGrpPowerMgmt", "00d:0000000000000000", "i|s|", 2, 19}},
        {FACTS(MMIsSelectedVCHasNonPowerManagedProxy),
         {"MMIsSelectedVCHasNonPowerManagedProxy", "MMIsSelectedVCHasNonPowerManagedProxy", "00d:0000000000000000",
          "i|", 1, 14}},
        {FACTS(MMGetDDBDetailsForMoveAfterBZDeletion),
         {"MMGetDDBDetailsForMoveAfterBZDeletion", "MMGetDDBDetailsForMoveAfterBZDeletion", "00d:0000000000000000",
          "i|i|s1025|s1025|i|", 5, 14}},
        {FACTS(MMGetCloudControllerListForCloudBZ),
         {"MMGetCloudControllerListForCloudBZ", "MMGetCloudControllerListForCloudBZ", "00010001000200060000",
          "i|s2049|", 2, 44}},
        {FACTS(MMGetMagLibVolReconResult),
         {"MMGetMagLibVolReconResult", "MMGetMagLibVolReconResult", "00010013000200010000", "", 0, 64}},
        {FACTS(MMS2CanDeconfigureNASClient),
         {"MMS2CanDeconfigureNASClient", "MMS2CanDeconfigureNASClient", "00010005020800020000", "i|", 1, 29}},
        {FACTS(MMSummPageGetMediaGroupsByLib),
         {"MMSummPageGetMediaGroupsByLib", "MMSummPageGetMediaGroupsByLib", "00010003019800030000", "", 0, 44}},
        {FACTS(MMSummPageGetDresmond),
         {"MMSummPageGetDresmond", "MMSummPageGetDresmond", "00010005019000020000", "", 0, 29}},
    };
    for (const Case& c : cases) {
        // Calling facts also runs the checks inside factsOf, so a row can fail there even when the
        // comparisons below hold.
        ProcedureFacts got = c.facts();
        EXPECT_EQ(got.tableName, c.want.tableName) << c.name;
        EXPECT_EQ(got.databaseName, c.want.databaseName) << c.name;
        EXPECT_EQ(got.tag, c.want.tag) << c.name;
        EXPECT_EQ(got.structDef, c.want.structDef) << c.name;
        EXPECT_EQ(got.columns, c.want.columns) << c.name;
        // ArchViewCloudSnaps shows the sum: seven integers give 7 * 12 = 84, and a format with
        // seven %d, two N'%s' and eight commas has 14 + 10 + 8 = 32 characters, together 116.
        EXPECT_EQ(got.reserve, c.want.reserve) << c.name;
    }
    EXPECT_STREQ(ArchViewCloudSnaps_desc.headerPath, "Db/Proc/archViewCloudSnaps");
    // Column numbers start at 0, so 9 is the last of the ten columns.
    EXPECT_STREQ(MM_SMGetArrayControllers_t2().getColumnName_t2(9), "o_ErrorMsg");
    // A text without a width, plain s in the schema, is a pointer in the record and starts null;
    // one with a width, such as s2049, is an array inside the record and starts as an empty
    // string. Code that reads a fresh record has to test the first kind for null.
    ArchViewCloudSnaps_t snaps;
    EXPECT_EQ(snaps.o_rdsAttributes, nullptr);
    EXPECT_STREQ(snaps.o_snapShotName, "");
    ArchSetCopyAppRegionMap_t regionMap;
    EXPECT_EQ(regionMap.o_errorCode, 0);
    // Building the string from the full size of the array compares all 8001 bytes, where a C
    // string comparison would stop at the first null and accept leftovers behind it.
    EXPECT_EQ(std::string(regionMap.o_errorMessage, sizeof regionMap.o_errorMessage), std::string(8001, '\0'));
    MMOnRemoveClientGrpPowerMgmt_t removed;
    EXPECT_EQ(removed.o_errorMessage, nullptr);
}

// Both layers give the same text form, quotes doubled, and size it with the
// constant plus the escaped texts.
TEST(MediaStorageProcedureFacts, TextFormsOfTheInputs) {
    const std::string hundred(100, 'x');
    const std::string min = "-2147483648";
    // Written as a difference because 2147483648 does not fit an int: the literal would get a
    // wider type, the minus sign would not bring it back, and the argument passed on would no
    // longer be an int.
    const int least = -2147483647 - 1;
    // form is a function rather than a finished result, so the same row can be evaluated once
    // under each layer. hundred is declared before the table and outlives it, which keeps the
    // pointer from hundred.c_str() valid for both passes.
    struct Case {
        const char* name;
        std::function<ValuesForm()> form;
        std::string clause;
        unsigned long reserve;
    } cases[] = {
        {"MM_SMXMLGetArrayDetails empty", valuesFormOf<MM_SMXMLGetArrayDetails>("", 5), "'',5", 19},
        {"MM_SMGetArrayControllers", valuesFormOf<MM_SMGetArrayControllers>(7, 0, 0, 0, 0, 0, ""), "7,0,0,0,0,0,''",
         94},
        {"SMDeconfigArrayEntries", valuesFormOf<SMDeconfigArrayEntries>(least, least), min + "," + min, 29},
        {"SMUpdateControlHostUniqueId quotes",
         valuesFormOf<SMUpdateControlHostUniqueId>("<Alias Name = \"O'Neil\" Type = \"1\" />"),
         "'<Alias Name = \"O''Neil\" Type = \"1\" />'", 41},
        {"SMGetArrayStoragePools", valuesFormOf<SMGetArrayStoragePools>(1, least), "1," + min, 29},
        {"SMGetArrayVolumes", valuesFormOf<SMGetArrayVolumes>(least, least, least), min + "," + min + "," + min, 44},
        {"SMGetArrayClientVolumes empty", valuesFormOf<SMGetArrayClientVolumes>(1, 2, 3, "", 1), "1,2,3,N'',1", 65},
        {"SMGetArrayDataStores empty", valuesFormOf<SMGetArrayDataStores>(""), "''", 4},
        {"ArchSetCopyAppRegionMap", valuesFormOf<ArchSetCopyAppRegionMap>(4, "<a n='1'/>"), "4,'<a n=''1''/>'", 31},
        {"ArchDeleteIndexingAFOnDeletingBackupSet empty", valuesFormOf<ArchDeleteIndexingAFOnDeletingBackupSet>("", 0),
         "N'',0", 20},
        {"ArchCheckDataAcessNodeConfigurationAllowed", valuesFormOf<ArchCheckDataAcessNodeConfigurationAllowed>("'"),
         "''''", 6},
        {"MM_SMGetSnapsOfSnapBackup empty", valuesFormOf<MM_SMGetSnapsOfSnapBackup>("", 7), "'',7", 19},
        {"MM_SMGetSnapShotsForBackupSet", valuesFormOf<MM_SMGetSnapShotsForBackupSet>("<r/>", 3, 0), "'<r/>',3,0", 38},
        {"MM_SMGetSnapMirrorCopyList negative", valuesFormOf<MM_SMGetSnapMirrorCopyList>(least, -1), min + ",-1", 29},
        {"ArchViewCloudSnaps instance only", valuesFormOf<ArchViewCloudSnaps>(5, 0, 0, 0, 0, 0, 0, "", ""),
         "5,0,0,0,0,0,0,N'',N''", 116},
        {"ArchViewCloudSnaps names", valuesFormOf<ArchViewCloudSnaps>(5, 6, 1, 2, 100, 200, 3, "db's", ""),
         "5,6,1,2,100,200,3,N'db''s',N''", 121},
        {"MMOnAddClientGrpPowerMgmt empty", valuesFormOf<MMOnAddClientGrpPowerMgmt>(12, 1, ""), "12,1,''", 34},
        {"MMOnRemoveClientGrpPowerMgmt empty", valuesFormOf<MMOnRemoveClientGrpPowerMgmt>(12, ""), "12,''", 19},
        {"MMGetCloudControllerListForCloudBZ", valuesFormOf<MMGetCloudControllerListForCloudBZ>(0, 28, 5), "0,28,5",
         44},
        {"MMGetMagLibVolReconResult 100", valuesFormOf<MMGetMagLibVolReconResult>(0, 9, 4, hundred.c_str(), 0),
         "0,9,4,'" + hundred + "',0", 164},
        {"MMGetMagLibVolReconResult quote", valuesFormOf<MMGetMagLibVolReconResult>(0, 9, 3, "a'b", 0),
         "0,9,3,'a''b',0", 68},
        {"MMS2CanDeconfigureNASClient", valuesFormOf<MMS2CanDeconfigureNASClient>(33, 1), "33,1", 29},
        {"MMSummPageGetDresmond", valuesFormOf<MMSummPageGetDresmond>(1, 0), "1,0", 29},
    };
    // The loop variable is the static switch itself: 1 in the first pass, 0 in the second, -1 when
    // the loop ends. The checks inside are EXPECTs, which let the test run on to the reset after
    // the loop; a failing ASSERT would return early and leave the switch changed.
    for (DBtable::b_newDBBase = 1; DBtable::b_newDBBase >= 0; --DBtable::b_newDBBase) {
        for (const Case& c : cases) {
            ValuesForm got = c.form();
            EXPECT_EQ(got.clause, c.clause) << c.name << ", layer " << DBtable::b_newDBBase;
            // Texts count at their escaped length. SMUpdateControlHostUniqueId has a constant of
            // 4; its text of 36 characters holds one quote and becomes 37, which gives 41. For
            // ArchViewCloudSnaps the name db's takes 5 characters, so 116 becomes 121.
            EXPECT_EQ(got.reserve, c.reserve) << c.name << ", layer " << DBtable::b_newDBBase;
            // The finished text has to fit its reserve. Two smallest integers need 11 + 1 + 11 =
            // 23 characters against the 29 of SMDeconfigArrayEntries.
            EXPECT_LE(got.clause.size(), got.reserve) << c.name;
        }
    }
    // The switch is static, so it outlives this test, and it stands at -1 here; the next test
    // expects bound inputs and needs the 1.
    DBtable::b_newDBBase = 1;
}

TEST(MediaStorageProcedureFacts, InputsAreKeptWholeAndASecondCallReplacesTheFirst) {
    std::string request = "<EVGui_GetArrayDataStoresReq arrayId=\"4\" note=\"it's\" />";
    Probe<SMGetArrayDataStores> stores(nullptr);
    Probe<SMGetArrayBrankels> brankels(nullptr);
    stores.setValues(request.c_str());
    brankels.setValues(request.c_str());
    const std::string sent = request;
    // Assigning the same number of characters reuses the string's storage, so a pointer kept by
    // setValues would now read # signs instead of the request.
    request.assign(request.size(), '#');  // the caller reuses its buffer for the response
    request.clear();
    for (const auto* kept : {&stores.bodyArgs(), &brankels.bodyArgs()}) {
        // Has to end the test on failure, because element 0 is read next.
        ASSERT_EQ(kept->size(), 1u);
        // The bound value keeps the single quote of it's; only the text form, checked below,
        // doubles it.
        EXPECT_EQ((*kept)[0].asText(), sent);
    }
    // The flag is 1 when the inputs were bound, which goes with the layer switch at 1.
    EXPECT_EQ(stores.getBoundFlag(), 1);
    EXPECT_EQ(brankels.getValuesClause(), "'<EVGui_GetArrayDataStoresReq arrayId=\"4\" note=\"it''s\" />'");

    Probe<MM_SMGetSnapMirrorCopyList> copies(nullptr);
    copies.setValues(0, 0);
    // The calls differ in the first input only, 0 and then 1, so the text and the first bound
    // value both tell which call won. If setValues appended, four inputs would be bound, and the
    // size check would catch it.
    copies.setValues(1, 0);
    EXPECT_EQ(copies.getValuesClause(), "1,0");
    ASSERT_EQ(copies.bodyArgs().size(), 2u);
    EXPECT_EQ(copies.bodyArgs()[0].asInt64(), 1);
    Probe<MM_SMCreateSnapToSnapRelation> relations(nullptr);
    relations.setValues("<first/>", 0);
    relations.setValues("<second/>", 0);
    EXPECT_EQ(relations.getValuesClause(), "'<second/>',0");
    EXPECT_EQ(relations.bodyArgs()[0].asText(), "<second/>");
}

}  // namespace media_storage_procedure_facts_test
