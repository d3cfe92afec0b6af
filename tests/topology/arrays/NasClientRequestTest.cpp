// The older add-NAS-client-for-array request through the host's table, on a
// server database with users of known rights: each case's answer, and the
// client made or left alone.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace nas_client_request_test {

namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;

// Sends onMsgMMSMAddNASClientReq requests through the handler table and checks the answer, the
// rows and the log lines each one leaves. SetUp adds the clients that the cases lean on, ask turns
// five plain values into one request, and Cases walks a table of such values. For each entry it
// takes a row snapshot, sends the request and compares the difference as text. The cases share one
// database, so a client made by an early case is still there for the later ones and its id pushes
// theirs up; the order of the table is part of what is expected.
class NasClientRequest : public RightsFixture {
protected:
    // The base SetUp runs before the insert, because the sql call needs the database it opens.
    // Client 50 does two jobs: it is the existing client of system 16 that three cases ask about
    // by name, and it fixes the id of the first client a request makes at 51.
    void SetUp() override {
        RightsFixture::SetUp();
        // OR IGNORE leaves a row alone if its id is already taken, so a client 2 from the base
        // fixture would be kept and not end the set-up with an error.
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (2, 'halvorn', "
            "'halvorn', 0), (50, 'filer16', 'filer16', 16)");
    }

    // Builds the nested request and sends it as the given user. In the cases a controlHostId of 0
    // stands for an array that has no entry yet, and 12 for one that has. The user travels in the
    // envelope and not in the message, so the same request can be sent by callers with different
    // rights.
    static XmlAnswer ask(long vendorId, const std::string& name, long controlHostId, long arrayType, uint32_t user) {
        EVGui::MMSMAddClientForArray request;
        // Each nested object is reached with true and written to at once, so it has to come back
        // non-null on a request that was built a line earlier. The references stay usable because
        // request outlives them.
        FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMAddClientForArrayFields::arrayInfo);
        // The vendor is given by id alone. For a new client that id settles the operating system:
        // vendor 3 gives system 16 and vendor 27 gives system 19.
        info.getObjectAccessor(true, I::vendor)->setint64(N::id, vendorId);
        FkMessageBase& array = *info.getObjectAccessor(true, I::array);
        array.setint64(N::id, controlHostId);
        array.setstring(N::name, name);
        info.setint64(I::arrayType, arrayType);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgMMSMAddNASClientReq", request, envelope);
    }
};

// Runs the whole table in one test, on one set of rows. The three requests that make a client get
// ids 51, 52 and 53, with property rows 1, 2 and 3; the refused ones in between use up no number.
// Adding, dropping or moving a case that makes a client therefore changes the ids expected of
// those after it.
TEST_F(NasClientRequest, Cases) {
    struct Case {
        const char* name;
        long vendorId;
        std::string arrayName;
        // An arrayType of 0 or 1 is acted on in these cases, while 5 is answered with success and
        // makes no client.
        long controlHostId, arrayType;
        // User 1 passes the rights check. User 10 is refused with -1, and that refusal also leaves
        // an alert record and log lines, which the outcome spells out.
        uint32_t user;
        // Expected twice over: as the handler's own result and as the errorCode inside the answer.
        long code;
        // An empty text means the message is not compared by itself. The vendor 27 case with a
        // client of system 16 uses that: its message is still checked, but through the outcome.
        std::string text;
        long long clients;    // of the array's name afterwards
        long long system;     // the operating system of that client (0: none)
        std::string outcome;  // the whole run, a name wider than 64 bytes as <name>
    };
    // The three long names mark the limit of the column: 510 bytes are stored, 511 and 70000 are
    // refused with the same code and text. A refusal leaves no row behind, neither the client nor
    // its property.
    const Case cases[] = {
        {"a new array gets its client", 3, "filer & <1>", 0, 0, 1, 0, "", 1, 16, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Client id=51 name=filer & <1> simOperatingSystemId=16 net_hostname=filer & <1> client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=filer & <1>
+ APP_ClientProp id=1 componentNameId=51 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"vendor 27's new client runs its own system", 27, "isilon1", 0, 1, 1, 0, "", 1, 19, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Client id=52 name=isilon1 simOperatingSystemId=19 net_hostname=isilon1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=isilon1
+ APP_ClientProp id=2 componentNameId=52 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"a caller who may not manage the Halvorn", 3, "filer2", 0, 0, 10, -1,
         "User does not have required capability [Administrative Management] for this Halvorn and this operation", 0, 0,
         R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=10 comments=Permission denied for [Array Management Operation] on the Halvorn: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Array Management Operation
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [10] [Permission denied for [Array Management Operation] on the Halvorn: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]]
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): User does not have required capability [Administrative Management] for this Halvorn and this operation
)"},
        {"another array type does nothing", 3, "filer3", 0, 5, 1, 0, "", 0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows: none
records: none
)"},
        {"an existing entry without its client", 3, "filer4", 12, 0, 1, 1,
         "No client entry exits for this Array. Try Delete and Create", 0, 0, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="No client entry exits for this Array. Try Delete and Create" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): No client entry exits for this Array. Try Delete and Create
)"},
        {"an existing entry with its client", 27, "filer16", 12, 0, 1, 0, "", 1, 16, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows: none
records: none
)"},
        {"vendor 27 and a client of system 16", 27, "filer16", 0, 0, 1, Msg::ClientSameHostName, "", 1, 16,
         R"(answer: xml, result 587204284
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204284" errorMessage="A client with the same host name but another operating system exists." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): A client with the same host name but another operating system exists.
)"},
        {"vendor 3 and a client of system 16", 3, "filer16", 0, 1, 1, 0, "", 1, 16, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows: none
records: none
)"},
        {"a name its client's columns cannot hold", 3, std::string(70000, 'f'), 0, 0, 1, Msg::ArrayNotConfiguredCheck,
         "Failed to create NAS NDMP Client", 0, 0, R"(answer: xml, result 587204209
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204209" errorMessage="Failed to create NAS NDMP Client" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): Failed to create NAS NDMP Client
)"},
        {"a name one byte over its column", 3, std::string(511, 'f'), 0, 0, 1, Msg::ArrayNotConfiguredCheck,
         "Failed to create NAS NDMP Client", 0, 0, R"(answer: xml, result 587204209
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204209" errorMessage="Failed to create NAS NDMP Client" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&): Failed to create NAS NDMP Client
)"},
        {"a name that just fits", 3, std::string(510, 'f'), 0, 0, 1, 0, "", 1, 16, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Client id=53 name=<sealed#1> simOperatingSystemId=16 net_hostname=<sealed#1> client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=<sealed#1>
+ APP_ClientProp id=3 componentNameId=53 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so clients made by earlier cases belong to the starting point
        // and do not show up as changes.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = ask(c.vendorId, c.arrayName, c.controlHostId, c.arrayType, c.user);
        std::string outcome =
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // Puts a short mark in place of a long name wherever it still stands in the text. The size
        // test comes first, so for names of up to 64 bytes no search is made. The loop ends
        // because each replacement removes one occurrence and the six-byte mark cannot contain a
        // name that long.
        for (size_t at; c.arrayName.size() > 64 && (at = outcome.find(c.arrayName)) != std::string::npos;)
            outcome.replace(at, c.arrayName.size(), "<name>");
        // These are EXPECT checks, so a case that fails does not stop the table. A failure to make
        // a client does shift the ids of the later ones, so read the first failing case first.
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(answer.result, c.code) << answer.xml;
        GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.code);
        if (!c.text.empty()) {
            EXPECT_EQ(failure.second, c.text);
        }
        // The name is bound as a parameter and not pasted into the statement, which lets names
        // with characters such as & and < through unchanged.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = ?1", {c.arrayName}), c.clients);
        // With no matching client max gives NULL, and coalesce turns that into the 0 that the
        // table uses for none.
        EXPECT_EQ(
            number("SELECT coalesce(max(simOperatingSystemId), 0) FROM APP_Client WHERE name = ?1", {c.arrayName}),
            c.system);
    }
}

}  // namespace nas_client_request_test
