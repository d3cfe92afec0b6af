/*
 * Checks how alerts and audits collect their data in memory, before anything is sent. On an alert,
 * SetComments opens a numbered comment and each value streamed afterwards becomes an entry under
 * it, until the next SetComments. Rendering then joins a comment's entries into its message text.
 * An audit gathers parameters from a message container that the caller may go on using.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsSearch.h"
#include "catalogue/messages/Topology.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"

#include <gtest/gtest.h>

namespace ev_alert_ex_test {

TEST(EvAlertEx, CommentEntriesCarryTheirCommentNumber) {
    EvAlertEx alert;
    alert.SetComments(Msg::PermissionDenied);
    alert << "op" << 42;
    alert.SetComments(Msg::PermissionDeniedHalvorn);
    alert << 7u << static_cast<unsigned long>(8) << static_cast<unsigned short>(9);
    const auto& list = alert.getEventMsgList();
    // The type follows the C++ type of the streamed value: 11 for text, 5 for int, 6 for unsigned
    // int, 8 for unsigned long, 4 for unsigned short. Type 14 with an empty text is the entry
    // SetComments adds itself, so two comments with five values give seven entries.
    struct Expected {
        long type, sequence, comment;
        const char* text;
    } expected[] = {
        {14, 1, Msg::PermissionDenied, ""},        {11, 1, Msg::PermissionDenied, "op"},
        {5, 1, Msg::PermissionDenied, "42"},       {14, 2, Msg::PermissionDeniedHalvorn, ""},
        {6, 2, Msg::PermissionDeniedHalvorn, "7"}, {8, 2, Msg::PermissionDeniedHalvorn, "8"},
        {4, 2, Msg::PermissionDeniedHalvorn, "9"},
    };
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].m_argumentType, expected[i].type) << i;
        EXPECT_EQ(list[i].m_sequence, expected[i].sequence) << i;
        EXPECT_EQ(list[i].m_commentMessageId, expected[i].comment) << i;
        EXPECT_EQ(list[i].m_eventMessageId, EvAlertEx::kCommentEventMessageId) << i;
        EXPECT_EQ(list[i].m_text, expected[i].text) << i;
    }
    // The count is of comments opened, not of list entries: 2 here against 7.
    EXPECT_EQ(alert.getEventMsgCount(), 2);
    auto comments = alert.renderedComments();
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0], "Permission denied for [op]: 42");
}

TEST(EvAlertEx, ClearAndSettersResetAndStore) {
    EvAlertEx alert;
    // A null name is stored as an empty string.
    alert.setClientId(5, nullptr);
    EXPECT_EQ(alert.getClientId(), 5);
    EXPECT_EQ(alert.getClientName(), "");
    alert.setHalvornId(2, "cs");
    alert.setWhomId(11, "ignored");
    alert.setAlert(3, "ignored");
    alert.SetComments(1);
    alert << "x";
    alert.setComment("c");
    alert.fmtMsgString(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    EXPECT_EQ(alert.getMsgString(), "XML Message unserialization failed.");
    EXPECT_EQ(alert.getHalvornName(), "cs");
    EXPECT_EQ(alert.getWhomId(), 11);
    EXPECT_EQ(alert.getAlertId(), 3);
    alert.Clear();
    EXPECT_EQ(alert.getEventMsgCount(), 0);
    EXPECT_TRUE(alert.getEventMsgList().empty());
    EXPECT_EQ(alert.getHalvornId(), 0);
    EXPECT_EQ(alert.getHalvornName(), "");
    EXPECT_EQ(alert.getComment(), "");
    EXPECT_EQ(alert.getMsgString(), "");
}

TEST(EvAlertEx, PushedMessagesAndClearedListsRestartTheCount) {
    EvAlertEx alert;
    alert.SetComments(Msg::PermissionDenied);
    alert.pushEventMsgString(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR);
    ASSERT_EQ(alert.getEventMsgList().size(), 2u);
    EXPECT_EQ(alert.getEventMsgList()[1].m_text,
              "Failed to initialize Browse request. Please check VoVizU.log for more information.");
    alert.ClearEventMsgList();
    EXPECT_TRUE(alert.getEventMsgList().empty());
    alert.SetComments(Msg::PermissionDeniedHalvorn);
    // Clearing the list also resets the numbering; otherwise this second comment would get
    // sequence 2.
    EXPECT_EQ(alert.getEventMsgList()[0].m_sequence, 1);
}

TEST(EvGuiAudit, CollectsParametersAsCopies) {
    EvGuiAudit audit(nullptr);
    EXPECT_EQ(audit.numParam(), 0u);
    EvMessageContainer container;
    container.SetMessageID(0x550000c9, true);
    container << "client1";
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    // Passing true drops the container's arguments along with changing its id. The stored
    // parameter must still show the old id and "client1", which holds only if addGUIAuditParam
    // took a copy.
    container.SetMessageID(0x550000ca, true);
    EXPECT_EQ(audit.numParam(), 1u);
    EXPECT_EQ(audit.params()[0].m_container.GetMessageID(), 0x550000c9);
    EXPECT_EQ(audit.params()[0].m_container.text(0), "client1");
    audit.setGUIAuditOperation(Msg::HalvornPropertiesChanged, 4);
    audit.clear();
    EXPECT_EQ(audit.numParam(), 0u);
    EXPECT_EQ(audit.operation(), 0);
}

}  // namespace ev_alert_ex_test
