/*
 * Pins the results of small text, type-number, version and date helpers with tables of inputs and
 * expected values. The tests are independent of each other, except that the date conversion reads
 * the process's time zone; it therefore runs on a fixture that sets TZ and puts the old state
 * back.
 */
#include "framework/AgentVersionText.h"
#include "framework/utilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace utilities_test {

TEST(UtilitiesTest, TrimWhiteSpace) {
    // Space, tab, carriage return, line feed, vertical tab and form feed are trimmed at the ends
    // and kept inside. The byte A0 is not white space here, so a one-byte non-breaking space
    // survives.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"\t a b \n", "a b"}, {" \t\r\n\v\f", ""}, {"", ""}, {"x", "x"}, {"\xA0x\xA0", "\xA0x\xA0"},
                 {"  lead", "lead"},   {"trail  ", "trail"}};
    for (const auto& c : cases) {
        std::string text = c.text;
        trimWhiteSpace(text);
        EXPECT_EQ(text, c.expected) << "«" << c.text << "»";
    }
}

TEST(UtilitiesTest, EncodeAndDecodeListItems) {
    // A space becomes "+1" and a plus "+2". A lone backtick stands for the empty item, so a
    // backtick at the start is doubled to stay distinct, while one further on is left as it is: "`
    // +" becomes "``+1+2".
    const struct {
        std::string plain;
        std::string encoded;
    } cases[] = {{"", "`"},      {"a b+c", "a+1b+2c"}, {"`x", "``x"},      {"x`", "x`"},     {"  ", "+1+1"},
                 {"++", "+2+2"}, {"`", "``"},          {"plain", "plain"}, {"` +", "``+1+2"}};
    for (const auto& c : cases) {
        std::string text = c.plain;
        EXPECT_EQ(transform_string_encode(text, ' ', '+'), c.encoded) << "«" << c.plain << "»";
        EXPECT_EQ(transform_string_decode(text, ' ', '+'), c.plain) << "«" << c.encoded << "»";
    }
}

TEST(UtilitiesTest, DecodeOddInput) {
    // An unknown digit after the plus is dropped and the plus kept, so "a+3b" gives "a+b"; a plus
    // at the very end stays.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"a+3b", "a+b"}, {"", ""}, {"a+", "a+"}, {"+", "+"}, {"+1", " "}, {"``", "`"}};
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(transform_string_decode(text, ' ', '+'), c.expected) << "«" << c.text << "»";
    }
}

TEST(UtilitiesTest, ApplicationTypePredicates) {
    for (unsigned long type : {13, 17, 18, 19, 20, 21, 29, 36, 38, 40, 48, 63, 64, 66, 74, 75, 88})
        EXPECT_TRUE(IsUnixTypeFS(type)) << type;
    for (unsigned long type : {0, 1, 4, 12, 22, 33, 89, 1000}) EXPECT_FALSE(IsUnixTypeFS(type)) << type;

    // Family 0 means none. This grouping is separate from IsUnixTypeFS: 13 and 64 pass that check
    // but have family 0, while 17 and 63 pass it and have family 3.
    const struct {
        unsigned long type;
        int family;
    } families[] = {{1, 1},  {93, 1}, {11, 2}, {33, 2}, {34, 2}, {42, 2}, {43, 2}, {91, 2}, {17, 3},
                    {29, 3}, {63, 3}, {74, 3}, {12, 4}, {86, 4}, {13, 0}, {64, 0}, {0, 0},  {4, 0}};
    for (const auto& f : families) EXPECT_EQ(GetSCPjOVType(f.type), f.family) << f.type;

    for (unsigned long type : {4, 16, 70}) EXPECT_TRUE(IsBackupSetCaseSensitive(type)) << type;
    for (unsigned long type : {0, 1, 5, 71}) EXPECT_FALSE(IsBackupSetCaseSensitive(type)) << type;
}

TEST(UtilitiesTest, VersionTexts) {
    EXPECT_STREQ(GetExchangeVersionStr(6), "Exchange 55");
    EXPECT_STREQ(GetExchangeVersionStr(19), "Exchange 2019");
    EXPECT_STREQ(GetExchangeVersionStr(7), "Exchange unknown version");
    EXPECT_STREQ(GetExchangeVersionStr(0), "Exchange unknown version");
    EXPECT_STREQ(GetSharePointVersionStr(21), "SharePoint 2007");
    EXPECT_STREQ(GetSharePointVersionStr(23), "SharePoint 2013");
    EXPECT_STREQ(GetSharePointVersionStr(24), "SharePoint unknown version");
}

TEST(UtilitiesTest, ProcessNameWritesTenBytes) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    GetProcessNameAndID(buffer);
    EXPECT_STREQ(buffer, "AppMgrNet");
    // Nine characters and the terminator fill bytes 0 to 9, so a caller must provide at least ten;
    // byte 10 keeps its fill.
    EXPECT_EQ(buffer[10], 'x');
}

// Restores TZ after each test, so the zone pinned by one does not reach the next. The flag tells
// an unset TZ from an empty one, which the C library treats differently.
class PinnedTimeZone : public ::testing::Test {
protected:
    void pin(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        // Copied, since a later setenv may invalidate the pointer that getenv returned.
        if (old) m_zone = old;
    }
    void TearDown() override {
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
};

TEST_F(PinnedTimeZone, DatabaseDateGivesLocalMidnight) {
    pin("UTC0");
    // The time of day is ignored: 23:59:59 gives the same value as midnight, 1582934400, which is
    // 18321 whole days of 86400 seconds.
    tagTIMESTAMP_STRUCT late{2020, 2, 29, 23, 59, 59, 999};
    tagTIMESTAMP_STRUCT midnight{2020, 2, 29, 0, 0, 0, 0};
    EXPECT_EQ(AppTimeStampTotime_t(&late), 1582934400);
    EXPECT_EQ(AppTimeStampTotime_t(&late), AppTimeStampTotime_t(&midnight));

    pin("EST5EDT,M3.2.0,M11.1.0");
    // Local midnight in a zone five hours behind UTC comes five hours later; in July the offset is
    // four.
    EXPECT_EQ(AppTimeStampTotime_t(&midnight), 1582934400 + 5 * 3600);
    tagTIMESTAMP_STRUCT summer{2021, 7, 1, 12, 0, 0, 0};
    EXPECT_EQ(AppTimeStampTotime_t(&summer), 1625097600 + 4 * 3600) << "daylight saving time chosen by the library";
}

}  // namespace utilities_test
