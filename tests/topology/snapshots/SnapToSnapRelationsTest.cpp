// Snap-to-snap relations: the lists, the save, the delete and the detection
// through the scripted NetApp file servers.
//
// World: users 1 (admin) and 7, who manages arrays 12 and 13 alone; array
// entries 12 'filer1', 13 'filer2', 14 'filer3'; relations 1 (12 -> 13) and
// 2 (13 -> 14); storage policy 4 with its mirror copy 31 and secondary copy 32.

#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"
#include "tests/support/WellFormedXml.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace snap_to_snap_relations_test {

// A silent file server is given up after 3 s rather than 30.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr long kUndecodable = Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;

class SnapToSnapRelations : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(153, 12, 7, 1125899906842624), (153, 13, 7, 1125899906842624)");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName, SMHostPassword) "
            "VALUES (12, 'NetApp', 'filer1', 'admin', 'SEALED-1'), (13, 'NetApp', 'filer2', 'admin', 'SEALED-2'), "
            "(14, 'NetApp', 'filer3', 'admin', 'SEALED-3')");
        sql("INSERT INTO SMSnapToSnap (SnapToSnapId, SrcCtrlHostId, SrcPath, TgtCtrlHostId, TgtPath, CopyId) "
            "VALUES (1, 12, '/vol/a', 13, '/vol/a_mirror', 31), (2, 13, '/vol/b', 14, '/vol/b_vault', 32)");
        seedStoragePolicy(4, "snap policy");
        sql("INSERT INTO archGroupCopy (id, archGroupId, name, isSnapCopy, isMirrorCopy, sourceCopyId) VALUES "
            "(30, 4, 'primary', 1, 0, 0), (31, 4, 'mirror', 1, 1, 30), (32, 4, 'vault', 1, 0, 30)");
        m_arrays.publish({"filer1", "filer2"}, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    static XmlAnswer run(const char* handler, const FkMessageBase& request, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml(handler, request, envelope);
    }
    static XmlAnswer runText(const char* handler, const std::string& text) {
        Envelope envelope;
        envelope->userId = 1;
        return callXmlText(handler, text, envelope);
    }
    static EVGui::DeleteSVSMRelationReq deletion(const std::vector<long long>& ids) {
        EVGui::DeleteSVSMRelationReq request;
        std::vector<EVGui::SMSnapToSnapRelation> relations;
        for (long long id : ids) {
            EVGui::SMSnapToSnapRelation relation;
            relation.setint64(EVGui::SMSnapToSnapRelationFields::snapToSnapId, id);
            relations.push_back(relation);
        }
        request.setlistobject(EVGui::DeleteSVSMRelationReqFields::relations, relations);
        return request;
    }
    static EVGui::DetectSVSMRelationReq detection(const std::vector<std::string>& arrays) {
        EVGui::DetectSVSMRelationReq request;
        *request.getliststring(EVGui::DetectSVSMRelationReqFields::arrays, true) = arrays;
        return request;
    }
    // The file server's relationships as the ONTAP peer answers them.
    void filerReports(const std::string& document) {
        m_arrays.on("NetApp", "GetSVSMRelationshipList", {true, 0, "", {{document}}});
    }

    StorageArrayPeer m_arrays;
};

TEST_F(SnapToSnapRelations, TheListsUnderTheirResponses) {
    const std::string mirror =
        "<mirrorCopies copyId=\"31\" copyName=\"mirror\" storagePolicyId=\"4\" "
        "storagePolicyName=\"snap policy\"/>";
    const std::string secondary =
        "<secondaryCopies copyId=\"32\" copyName=\"vault\" storagePolicyId=\"4\" "
        "storagePolicyName=\"snap policy\"/>";
    EVGui::GetSVSMRelationListReq ofArray;
    ofArray.setint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId, 13);
    const XmlAnswer relations = run("onMsgGetSnapToSnapReq", ofArray);
    EXPECT_EQ(relations.result, 0);
    EXPECT_EQ(relations.xml, std::string(kDeclaration) +
                                 "<EVGui_GetSVSMRelationListResp><relations snapToSnapId=\"2\" srcCtrlHostId=\"13\" "
                                 "srcPath=\"/vol/b\" tgtCtrlHostId=\"14\" tgtPath=\"/vol/b_vault\" copyId=\"32\"/>" +
                                 mirror + secondary + "</EVGui_GetSVSMRelationListResp>");
    const XmlAnswer copies = run("onMsgGetSnapMirrorCopyListReq", EVGui::GetSnapStoragePolicyCopyListReq());
    EXPECT_EQ(copies.result, 0);
    EXPECT_EQ(copies.xml, std::string(kDeclaration) + "<EVGui_GetSnapStoragePolicyCopyListResp>" + mirror + secondary +
                              "</EVGui_GetSnapStoragePolicyCopyListResp>");

    // Empty first parts: no answer.
    ofArray.setint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId, 14);
    const XmlAnswer none = run("onMsgGetSnapToSnapReq", ofArray);
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.xml, "");
    sql("UPDATE archGroupCopy SET isMirrorCopy = 0 WHERE id = 31");
    const XmlAnswer noMirror = run("onMsgGetSnapMirrorCopyListReq", EVGui::GetSnapStoragePolicyCopyListReq());
    EXPECT_EQ(noMirror.result, 0);
    EXPECT_EQ(noMirror.xml, "");
}

// Paths and names stored with what XML cannot hold (control characters,
// bytes that are not UTF-8) are listed with U+FFFD in their place: the lists
// are well-formed and answered, not refused by their own check.
TEST_F(SnapToSnapRelations, TextsXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE SMSnapToSnap SET SrcPath = ?1, TgtPath = ?2 WHERE SnapToSnapId = 2",
        {std::string("/vol/b\x01"), std::string("/vol/b_\xC3(vault")});
    sql("UPDATE archGroupCopy SET name = ?1 WHERE id = 32", {std::string("va\x1Fult\xFF")});
    EVGui::GetSVSMRelationListReq ofArray;
    ofArray.setint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId, 13);
    const std::string secondary = "<secondaryCopies copyId=\"32\" copyName=\"va" + r + "ult" + r +
                                  "\" storagePolicyId=\"4\" storagePolicyName=\"snap policy\"/>";
    const XmlAnswer relations = run("onMsgGetSnapToSnapReq", ofArray);
    EXPECT_EQ(relations.result, 0);
    EXPECT_EQ(relations.xml, std::string(kDeclaration) +
                                 "<EVGui_GetSVSMRelationListResp><relations snapToSnapId=\"2\" srcCtrlHostId=\"13\" "
                                 "srcPath=\"/vol/b" +
                                 r + "\" tgtCtrlHostId=\"14\" tgtPath=\"/vol/b_" + r +
                                 "(vault\" copyId=\"32\"/><mirrorCopies copyId=\"31\" copyName=\"mirror\" "
                                 "storagePolicyId=\"4\" storagePolicyName=\"snap policy\"/>" +
                                 secondary + "</EVGui_GetSVSMRelationListResp>");
    EXPECT_EQ(xmlFault(relations.xml), "") << relations.xml;
    const XmlAnswer copies = run("onMsgGetSnapMirrorCopyListReq", EVGui::GetSnapStoragePolicyCopyListReq());
    EXPECT_EQ(copies.result, 0);
    EXPECT_EQ(copies.xml, std::string(kDeclaration) +
                              "<EVGui_GetSnapStoragePolicyCopyListResp><mirrorCopies copyId=\"31\" copyName=\"mirror\" "
                              "storagePolicyId=\"4\" storagePolicyName=\"snap policy\"/>" +
                              secondary + "</EVGui_GetSnapStoragePolicyCopyListResp>");
    EXPECT_EQ(xmlFault(copies.xml), "") << copies.xml;
}

// Each list is read by running its procedures and then their documents:
// whichever of those reads fails, the list answers the database's failure,
// not an empty answer.
TEST_F(SnapToSnapRelations, EachReadOfAListThatFailsAnswersTheDatabaseFailure) {
    EVGui::GetSVSMRelationListReq ofArray;
    ofArray.setint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId, 13);
    const struct {
        const char* handler;
        const FkMessageBase& request;
    } lists[] = {{"onMsgGetSnapToSnapReq", ofArray},
                 {"onMsgGetSnapMirrorCopyListReq", EVGui::GetSnapStoragePolicyCopyListReq()}};
    for (const auto& list : lists) {
        int reads = 0;
        {
            const DeniedRead counted(0);
            run(list.handler, list.request);
            reads = counted.reads();
        }
        ASSERT_GT(reads, 0) << list.handler;
        for (int nth = 1; nth <= reads; ++nth) {
            XmlAnswer failed;
            {
                const DeniedRead denied(nth);
                failed = run(list.handler, list.request);
            }
            EXPECT_NE(failed.result, 0) << list.handler << " read " << nth;
            EXPECT_EQ(failed.failureAs<KZGui::GenericResp>(), (GenericFailure{failed.result, "DB error"}))
                << list.handler << " read " << nth;
        }
    }
}

TEST_F(SnapToSnapRelations, AListThatIsNotItsResponseStaysTheAnswer) {
    sql("UPDATE SMSnapToSnap SET CopyId = 'mirror' WHERE SnapToSnapId = 2");
    EVGui::GetSVSMRelationListReq ofArray;
    ofArray.setint64(EVGui::GetSVSMRelationListReqFields::srcCtrlHostId, 13);
    const XmlAnswer answer = run("onMsgGetSnapToSnapReq", ofArray);
    EXPECT_EQ(answer.result, 0xB0002);
    EXPECT_NE(answer.xml.find("<EVGui_GetSVSMRelationListResp><relations snapToSnapId=\"2\""), std::string::npos)
        << answer.xml;
}

TEST_F(SnapToSnapRelations, ARequestThatDoesNotDecodeGetsNoAnswer) {
    for (const char* handler :
         {"onMsgGetSnapToSnapReq", "onMsgGetSnapMirrorCopyListReq", "onMsgSetSnapToSnapRelationReq"}) {
        SCOPED_TRACE(handler);
        const XmlAnswer answer = runText(handler, "<EVGui_Nothing/>");
        EXPECT_EQ(answer.result, kUndecodable);
        EXPECT_EQ(answer.xml, "");
    }
}

TEST_F(SnapToSnapRelations, TheSaveAnswersTheRelationsAsStored) {
    EVGui::SetSVSMRelationListReq request;
    EVGui::SMSnapToSnapRelation changed, added;
    namespace F = EVGui::SMSnapToSnapRelationFields;
    changed.setint64(F::snapToSnapId, 1);
    changed.setint64(F::srcCtrlHostId, 12);
    changed.setstring(F::srcPath, "/vol/a");
    changed.setint64(F::tgtCtrlHostId, 13);
    changed.setstring(F::tgtPath, "/vol/a_copy");
    added.setint64(F::srcCtrlHostId, 13);
    added.setstring(F::srcPath, "/vol/c");
    added.setint64(F::tgtCtrlHostId, 12);
    added.setstring(F::tgtPath, "/vol/c_vault");
    request.setlistobject(EVGui::SetSVSMRelationListReqFields::relations,
                          std::vector<EVGui::SMSnapToSnapRelation>{changed, added});
    const XmlAnswer answer = run("onMsgSetSnapToSnapRelationReq", request, 7);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml.rfind(kDeclaration, 0), 0u) << answer.xml;
    auto response = answer.decode<EVGui::SetSVSMRelationListResp>();
    auto* saved =
        response.getlistobject<EVGui::SMSnapToSnapRelation>(EVGui::SetSVSMRelationListRespFields::relations, false);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[1].getint64(F::snapToSnapId), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId = 1 AND TgtPath = '/vol/a_copy'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SrcPath = '/vol/c' AND TgtCtrlHostId = 12"), 1);

    // A relation on an array the caller may not manage saves nothing.
    added.setint64(F::tgtCtrlHostId, 14);
    request.setlistobject(EVGui::SetSVSMRelationListReqFields::relations,
                          std::vector<EVGui::SMSnapToSnapRelation>{added});
    EXPECT_EQ(run("onMsgSetSnapToSnapRelationReq", request, 7).result, -1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap"), 3);
}

// A save whose procedure cannot store the relation answers the database
// failure and keeps nothing of it.
TEST_F(SnapToSnapRelations, ASaveThatCannotBeStoredAnswersTheDatabaseFailure) {
    EVGui::SetSVSMRelationListReq request;
    EVGui::SMSnapToSnapRelation added;
    namespace F = EVGui::SMSnapToSnapRelationFields;
    added.setint64(F::srcCtrlHostId, 13);
    added.setstring(F::srcPath, "/vol/c");
    added.setint64(F::tgtCtrlHostId, 12);
    added.setstring(F::tgtPath, "/vol/c_vault");
    request.setlistobject(EVGui::SetSVSMRelationListReqFields::relations,
                          std::vector<EVGui::SMSnapToSnapRelation>{added});
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer;
    {
        const FailingWrite failing("SMSnapToSnap", 1);
        answer = run("onMsgSetSnapToSnapRelationReq", request, 7);
    }
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="DB error" />
rows: none
records: none
log:
error onMsgSetSnapToSnapRelationReq: Error in setting SnapToSnap relation in the database
error onMsgSetSnapToSnapRelationReq: DB error
)");
}

TEST_F(SnapToSnapRelations, TheDelete) {
    sql("INSERT INTO SMSnapToSnap (SnapToSnapId, SrcCtrlHostId, TgtCtrlHostId) VALUES (5, 12, 13), (2147483647, 12, "
        "13)");
    // A relation gone already is no failure; the others go, committed, the
    // highest id too; a number past it names no relation (not relation 2).
    const XmlAnswer gone = run("onMsgDeleteSVSMRelationReq", deletion({9, 1, 2147483647, 4294967298}));
    EXPECT_EQ(gone.result, 0);
    EXPECT_EQ(gone.xml, "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId IN (1, 2147483647)"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId = 2"), 1);

    // The second of three fails: 287, and nothing of the request stays.
    XmlAnswer failed;
    {
        FailingWrite failing("SMSnapToSnap", 2);
        failed = run("onMsgDeleteSVSMRelationReq", deletion({2, 5, 9}));
    }
    EXPECT_EQ(failed.result, 287);
    EXPECT_EQ(failed.failureAs<KZGui::GenericResp>(), (GenericFailure{287, "DB error"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId IN (2, 5)"), 2);

    // Relation 2 reaches array 14, which user 7 may not manage.
    EXPECT_EQ(run("onMsgDeleteSVSMRelationReq", deletion({2}), 7).result, -1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId = 2"), 1);

    // A relation that cannot be read for its arrays' rights is not deleted:
    // the read's failure is answered.
    XmlAnswer unread;
    {
        const DeniedRead denied(1);
        unread = run("onMsgDeleteSVSMRelationReq", deletion({2}), 7);
    }
    EXPECT_NE(unread.result, 0);
    EXPECT_EQ(unread.failureAs<KZGui::GenericResp>(), (GenericFailure{unread.result, "DB error"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SnapToSnapId = 2"), 1);
}

TEST_F(SnapToSnapRelations, TheDetectionRecordsWhatEachFilerReports) {
    filerReports(
        "<relationship sourceFiler=\"filer1\" sourcePath=\"/vol/d\" destinationFiler=\"filer2\" "
        "destinationPath=\"/vol/d_mirror\"/><relationship sourceFiler=\"elsewhere\" sourcePath=\"/x\" "
        "destinationFiler=\"filer2\" destinationPath=\"/y\"/>");
    const XmlAnswer answer = run("onMsgDetectSVSMRelationReq", detection({"filer1"}));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, std::string(kDeclaration) +
                              "<EVGui_DetectSVSMRelationResp><relations snapToSnapId=\"3\" srcCtrlHostId=\"12\" "
                              "srcPath=\"/vol/d\" tgtCtrlHostId=\"13\" tgtPath=\"/vol/d_mirror\" copyId=\"0\"/>"
                              "</EVGui_DetectSVSMRelationResp>");
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap"), 3);
    std::vector<std::string> calls;
    for (const ArrayPeerCall& call : m_arrays.calls()) {
        std::string line = call.vendor + " " + call.call;
        for (const std::string& argument : call.arguments) line += " [" + argument + "]";
        calls.push_back(line);
    }
    // The filer is opened with the user and the sealed password of its row.
    EXPECT_EQ(calls, (std::vector<std::string>{"NetApp Open [admin] [SEALED-1] [0]", "NetApp GetSVSMRelationshipList",
                                               "NetApp Close"}));

    // The second file server is not reached: the filer's failure, after the
    // first one's relations were recorded.
    sql("DELETE FROM SMSnapToSnap WHERE SnapToSnapId = 3");
    const XmlAnswer unreachable = run("onMsgDetectSVSMRelationReq", detection({"filer1", "filer3"}));
    EXPECT_EQ(unreachable.result, 0);
    EXPECT_EQ(unreachable.failureAs<KZGui::GenericResp>(),
              (GenericFailure{Msg::ArrayNotConfiguredCheck, "Error while getting relations from filer"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap WHERE SrcPath = '/vol/d'"), 1);

    // An empty list, and one naming an array the caller may not manage.
    EXPECT_EQ(run("onMsgDetectSVSMRelationReq", detection({})).xml,
              std::string(kDeclaration) + "<EVGui_DetectSVSMRelationResp></EVGui_DetectSVSMRelationResp>");
    EXPECT_EQ(run("onMsgDetectSVSMRelationReq", detection({"filer3"}), 7).result, -1);
}

// A file server that refuses the login or the list, or fails in place of
// its answer: the filer's failure, and no relation recorded.
TEST_F(SnapToSnapRelations, AFilerThatRefusesOrFailsRecordsNothing) {
    struct Case {
        std::string name;
        std::function<void()> script;
    };
    std::vector<Case> cases = {
        {"the login refused",
         [this] {
             m_arrays.on("NetApp", "Open", {false, 33, "bad login", {}});
         }},
        {"the list refused",
         [this] {
             m_arrays.on("NetApp", "GetSVSMRelationshipList", {false, 13001, "no relationships", {}});
         }},
    };
    for (PeerFailure failure : kPeerFailures) {
        cases.push_back({std::string("the login: ") + describe(failure),
                         [this, failure] { m_arrays.fail("NetApp", "Open", failure); }});
        cases.push_back({std::string("the list: ") + describe(failure),
                         [this, failure] { m_arrays.fail("NetApp", "GetSVSMRelationshipList", failure); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_arrays.on("NetApp", "Open", {});
        filerReports(
            "<relationship sourceFiler=\"filer1\" sourcePath=\"/vol/d\" destinationFiler=\"filer2\" "
            "destinationPath=\"/vol/d_mirror\"/>");
        c.script();
        const XmlAnswer answer = run("onMsgDetectSVSMRelationReq", detection({"filer1"}));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failureAs<KZGui::GenericResp>(),
                  (GenericFailure{Msg::ArrayNotConfiguredCheck, "Error while getting relations from filer"}));
        EXPECT_EQ(number("SELECT COUNT(*) FROM SMSnapToSnap"), 2);
    }
}

}  // namespace snap_to_snap_relations_test
