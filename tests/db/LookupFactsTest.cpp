// What the lookup classes of the client, backup-set, storage-policy and
// update areas state: header path, label, column count and schema text,
// tag, parameters, values format, and the row description's name.

#include "Db/Cursor/GetAllBackupsetsForSCP.h"
#include "Db/Cursor/GetDefaultSubclient.h"
#include "Db/Cursor/GetOnDemandBackupset.h"
#include "Db/Cursor/GetTreeViewForSCP.h"
#include "Db/Cursor/getClientProps.h"
#include "Db/Cursor/getPatchInfo.h"
#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/GetAppTypeGroups.h"
#include "Db/Proc/GetAssociatedAndQualifiedClientsForUA.h"
#include "Db/Proc/GetClientListForUAConfig.h"
#include "Db/Proc/GetClientSummaryList.h"
#include "Db/Proc/GetClientsForUA.h"
#include "Db/Proc/GetGUIPatches.h"
#include "Db/Proc/GetLogArchGroup.h"
#include "Db/Proc/GetPatchMultiCacheInfo.h"
#include "Db/Proc/GetPatchUAContentConfig.h"
#include "Db/Proc/GetSPCUVersion.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocList.h"
#include "Db/Proc/GetSubclientArchiveGroupAssocListForClients.h"
#include "Db/Proc/getAlertTypeCompatClient.h"
#include "Db/Proc/getClientNameList.h"
#include "Db/Proc/getCompatAppClient.h"
#include "Db/Proc/getclientlistAndInitialProps.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <string>

namespace lookup_facts_test {

struct Facts {
    const DbObjectDesc& desc;
    const char* header;
    int columns;
    const char* schema;  // null: not checked here (the definition states it)
    const char* tag;
    const char* params;
    const char* valuesFormat;
};

const Facts kFacts[] = {
    {GetclientlistAndInitialProps_desc, "Db/Proc/getclientlistAndInitialProps", 81, nullptr, "v1.121.2.64.8.1",
     "iiiiiiii", "%d,%d,%d,%d,%d,%d,%d,%d"},
    {GetClientNameList_desc, "Db/Proc/getClientNameList", 10, "i|s511|i|i|i|i|s41|s511|i|s511|", "00d:0000000000000000",
     "iiibbiiii", "%d,%d,%d,%lld,%lld,%d,%d,%d,%d"},
    {GetClientProps_desc, "Db/Cursor/getClientProps", 49, nullptr, nullptr, "iii", nullptr},
    {GetCompatAppClient_desc, "Db/Proc/getCompatAppClient", 6, "i|s256|i|i|s511|s511|", "00010081001200340000",
     "iiisii", "%d,%d,%d,'%s',%d,%d"},
    {GetAlertTypeCompatClient_desc, "Db/Proc/getAlertTypeCompatClient", 4, "i|s511|i|i|", "00010016021000020000", "ii",
     "%d,%d"},
    {GetClientSummaryList_desc, "Db/Proc/GetClientSummaryList", 0, "", "00010007020800030000", "bii", "%lld,%d,%d"},
    {GetAppTypeGroups_desc, "Db/Proc/GetAppTypeGroups", 0, "", "00010019018600040000", "bii", "%lld,%d,%d"},
    {GetPatchUpdateAgentInfo_desc, "Db/Cursor/getPatchUpdateAgentInfo", 12, "i|i|i|s256|s256|s256|i|i|i|i|i|s256|",
     nullptr, "ii", nullptr},
    {GetClientsForUA_desc, "Db/Proc/GetClientsForUA", 1, "i|", "00010001029400010000", "i", "%d"},
    {GetClientListForUAConfig_desc, "Db/Proc/GetClientListForUAConfig", 4, "i|s256|s1025|s1025|",
     "00010007006600030000", "i", "%d"},
    {GetAssociatedAndQualifiedClientsForUA_desc, "Db/Proc/GetAssociatedAndQualifiedClientsForUA", 1, "s|",
     "00010003006600020000", "ii", "%d,%d"},
    {GetPatchUAContentConfig_desc, "Db/Proc/GetPatchUAContentConfig", 1, "s|", "00010002008600020000", "iiii",
     "%d,%d,%d,%d"},
    {GetPatchInfo_desc, "Db/Cursor/getPatchInfo", 5, "i|i|i|s|s|", nullptr, "ii", nullptr},
    {GetPatchMultiCacheInfo_desc, "Db/Proc/GetPatchMultiCacheInfo", 10, "i|i|i|s101|i|s|i|i|i|s65|",
     "00010005006600080000", "iiiii", "%d,%d,%d,%d,%d"},
    {GetSPCUVersion_desc, "Db/Proc/GetSPCUVersion", 5, "i|s101|s101|s|s|", "00d:0000000000000000", "iii", "%d,%d,%d"},
    {GetGUIPatches_desc, "Db/Proc/GetGUIPatches", 2, "s33|s|", "00010021008800040000", "iis", "%d,%d,'%s'"},
    {GetDefaultSubclient_desc, "Db/Cursor/GetDefaultSubclient", 1, "i|", nullptr, "i", nullptr},
    {GetOnDemandBackupset_desc, "Db/Cursor/GetOnDemandBackupset", 10, "i|i|i|i|i|i|i|i|i|i|", nullptr, "i", nullptr},
    {GetAllBackupsetsForSCP_desc, "Db/Cursor/GetAllBackupsetsForSCP", 5, "i|i|i|i|i|", nullptr, "i", nullptr},
    {GetTreeViewForSCP_desc, "Db/Cursor/GetTreeViewForSCP", 2, "i|s513|", nullptr, "iiiiii", nullptr},
    {GetSubclientArchiveGroupAssocList_desc, "Db/Proc/GetSubclientArchiveGroupAssocList", 0, "", "00010019000200020000",
     "i", "%d"},
    {GetSubclientArchiveGroupAssocListForClients_desc, "Db/Proc/GetSubclientArchiveGroupAssocListForClients", 0, "",
     "00010005004800010000", "is", "%d,'%s'"},
    {GetLogArchGroup_desc, "Db/Proc/GetLogArchGroup", 1, "i|", "00010001000200020000", "iii", "%d,%d,%d"},
};

TEST(LookupFacts, EveryClassStatesItsParts) {
    for (const Facts& f : kFacts) {
        expectObjectFacts(f);
        if (f.schema) {
            EXPECT_STREQ(f.desc.schema, f.schema) << f.desc.className;
        }
    }
}

TEST(LookupFacts, RecordsStartEmptyAndRowDescriptionsTakeTheClassName) {
    GetclientlistAndInitialProps_t record;
    EXPECT_EQ(record.r_SPVersionAndPatchInfo, nullptr);
    EXPECT_EQ(record.r_nasCapabilities + record.r_indexingV2EnabledMask, 0);
    EXPECT_EQ(sizeof record.r_desc, 6145u);
    EXPECT_EQ(sizeof record.r_clientGuid, 41u);
    record.r_SPVersionAndPatchInfo = new char[4]{'S', 'P', '1', '\0'};  // released once by the record
    GetPatchUpdateAgentInfo_t agent;
    EXPECT_EQ(sizeof agent.cachePath, 256u);
    EXPECT_STREQ(agent.swShare, "");

    GetClientNameList names(nullptr);
    EXPECT_EQ(names.getTableName(), "getClientNameList");
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(names.getRowDescription())->getTableName(), "GetClientNameList");
    GetClientProps props(nullptr);
    EXPECT_EQ(props.getLabel(), "Cursor GetClientProps");
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(props.getRowDescription())->getTableName(), "GetClientProps");
    EXPECT_EQ(GetClientProps_desc.schema,
              std::string("s256|s256|s256|s256|i|i|i|i|s256|i|s256|s256|s511|i|i|i|s256|s511|s256|s256|s256|i|i|i|i|"
                          "s256|i|s256|i|i|i|i|i|s256|s256|s256|i|i|i|i|i|i|i|i|i|i|s256|s256|i|"));
}

}  // namespace lookup_facts_test
