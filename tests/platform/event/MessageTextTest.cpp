/*
 * Follows message arguments from their typed storage to the finished text. Streaming a value into
 * ArgumentInfo records a type code and raw bytes, and the catalogue puts the readable forms into
 * the numbered places of a message. EvEvent and EvMessageContainer carry such arguments until they
 * are used or cleared. Throughout, argument text is data and is never read as a format or as
 * another place.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsSearch.h"
#include "platform/event/ArgumentInfo.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/event/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <utility>

namespace message_text_test {

TEST(ArgumentInfo, NumbersKeepTheirTypeCodeAndLittleEndianBytes) {
    ArgumentInfo args;
    args << -2 << 7u << static_cast<long>(-5) << 0x0102030405060708ul << "text" << L"w\u00e9";
    const auto& list = args.arguments();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].typeCode, 5);
    // -2 as a 32-bit int is 0xFFFFFFFE, stored lowest byte first. The codes differ by type and not
    // by value: int is 5, long is 9.
    EXPECT_EQ(list[0].data, std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(list[1].typeCode, 6);
    EXPECT_EQ(list[2].typeCode, 9);
    EXPECT_EQ(list[3].typeCode, 10);
    EXPECT_EQ(list[3].data, std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    EXPECT_EQ(list[4].typeCode, 11);
    EXPECT_EQ(list[5].typeCode, 12);
    EXPECT_EQ(args.text(0), "-2");
    EXPECT_EQ(args.text(2), "-5");
    EXPECT_EQ(args.text(3), std::to_string(0x0102030405060708ul));
    // Wide text is given back as UTF-8, where U+00E9 takes the two bytes C3 A9.
    EXPECT_EQ(args.text(5), "w\xC3\xA9");
}

TEST(MessageCatalogue, PlacesTakeTheirArgumentByNumber) {
    // Places count from 1, so ^0 and the missing ^9 yield nothing, while a caret without a digit
    // stays as text. Digits are limited: ^12345 is read as place 1234, which is empty, and leaves
    // "5%s"; a width ends after five digits, so eight nines leave "999s" behind the argument. A
    // number format on a text argument just prints the text.
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"a ^1%s b ^2%d c", "a x b -3 c"},
        {"^2%d then ^1%s", "-3 then x"},
        {"hex ^3%x, width [^2%4d]", "hex ff, width [  -3]"},
        {"^9%s missing", " missing"},
        {"no place ^ here 100% ^x", "no place ^ here 100% ^x"},
        {"^1%d of a text", "x of a text"},
        {"^0%s and ^ 1", " and ^ 1"},
        {"[^1%99999999s]", "[x999s]"},
        {"^12345%s", "5%s"},
        {"^2%.3d", "-003"},
        {"trailing ^1%", "trailing x"},
    };
    ArgumentInfo args;
    args << "x" << -3 << 255u;
    for (const Case& c : cases) EXPECT_EQ(MessageCatalogue::fill(c.text, args), c.expected) << c.text;
}

TEST(MessageCatalogue, TextsAreNeverAFormat) {
    ArgumentInfo args;
    args << "%s%n%d"
         << "^1%s";
    // The second argument looks like a place itself; filling must not scan inserted text again, or
    // ^1%s would be replaced by the first argument.
    EXPECT_EQ(MessageCatalogue::render(Msg::PermissionDenied, args), "Permission denied for [%s%n%d]: ^1%s");
    EXPECT_EQ(MessageCatalogue::render(0x7FFFFFF0, args), "0x7FFFFFF0 (%s%n%d, ^1%s)");
    EXPECT_EQ(MessageCatalogue::render(0x7FFFFFF0, ArgumentInfo()), "0x7FFFFFF0");
}

TEST(MessageCatalogue, HoldsTheMessagesTheHandlersQuote) {
    for (unsigned long id : {0x23000451ul, 0x23000452ul, 0x23000507ul, 0x53000118ul, 0x53000044ul})
        EXPECT_NE(MessageCatalogue::find(id), nullptr) << std::hex << id;
}

TEST(MessageCatalogue, GivesTheConsoleMessagesTheirEnglishTexts) {
    EvEvent event;
    for (auto [id, text] :
         {std::pair{0x23000002ul, "Internal error."},
          {0x23000451ul, "Failed to initialize Browse request. Please check VoVizU.log for more information."},
          {0x2300052Aul, "Failed to save Report Settings FTP HTTP Credentials in Rarazize database."},
          {0x230001A4ul, "Failed to save Job Alive Check in Rarazize database.\n"},
          {0x230001B8ul, "Failed to save properties to Halvorn table.\n"}})
        EXPECT_EQ(event.evPrintf(id), text) << std::hex << id;
}

TEST(EvEvent, EvPrintfConsumesThePendingArgumentsAndCutsToTheBuffer) {
    EvEvent event;
    event << "op"
          << "why";
    char buffer[12];
    int length = event.evPrintf(Msg::PermissionDenied, buffer, sizeof buffer, 0);
    // The return value is the full length, 31, although the 12-byte buffer takes only 11
    // characters and the NUL. A caller can tell from this that the text was cut.
    EXPECT_EQ(length, static_cast<int>(std::string("Permission denied for [op]: why").size()));
    EXPECT_STREQ(buffer, "Permission ");
    // The arguments are used up by the call, so they cannot slip into the next message.
    EXPECT_EQ(event.pendingArguments().count(), 0u);
    EXPECT_EQ(event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), "XML Message unserialization failed.");
}

TEST(EvEvent, LocaleIsTheTopSixteenBitsOfTheRequestValue) {
    EvEvent event;
    EXPECT_EQ(event.getLocaleId(), 0);
    event.setLocaleId(static_cast<long long>((9ull << 48) | 3125));
    EXPECT_EQ(event.getLocaleId(), 9);
    // This value is negative as a signed number. The result must be 0xFFFF and not -1, so the
    // shifted sign must not spread.
    event.setLocaleId(static_cast<long long>(0xFFFFull << 48));
    EXPECT_EQ(event.getLocaleId(), 0xFFFF);
}

TEST(EvEvent, IsTheLogContext) {
    EvLogCapture capture;
    EvEvent event;
    event.Error("tag", "[%s]", "%s%n");
    EXPECT_TRUE(capture.contains("[%s%n]"));
    EXPECT_EQ(EvEvent::GetDebugLevel(), EvDebug::level());
}

TEST(EvMessageContainer, AssignmentCopiesIdArgumentsAndEntitiesAndDropsOldArguments) {
    EvMessageContainer source;
    source.SetMessageID(0x550000c9, true);
    source << "name" << 42;
    source.entities().m_values[2] = 7;
    EvMessageContainer target;
    // Three old arguments against two new ones: were the list appended to or only partly
    // overwritten, the count of 2 would fail.
    target << "old"
           << "older"
           << "oldest";
    target = source;
    EXPECT_EQ(target.GetMessageID(), 0x550000c9);
    ASSERT_EQ(target.count(), 2u);
    EXPECT_EQ(target.text(0), "name");
    EXPECT_EQ(target.text(1), "42");
    EXPECT_EQ(target.entities().m_values[2], 7);

    EvMessageContainer copy(source);
    EXPECT_EQ(copy.count(), 2u);
    // The flag decides about the arguments: false changes the id and keeps them, true drops them.
    copy.SetMessageID(5, false);
    EXPECT_EQ(copy.count(), 2u);
    copy.SetMessageID(6, true);
    EXPECT_EQ(copy.count(), 0u);
    copy.Clear();
    EXPECT_EQ(copy.GetMessageID(), 0);
    EXPECT_EQ(copy.entities().m_values[2], 0);
}

}  // namespace message_text_test
