#include "platform/db/KZDBDataType.h"

#include <gtest/gtest.h>

namespace timestamp_text_test {

TEST(TimestampText, ReadsTheStoredFormsAndRefusesWhatIsNoDate) {
    struct Case {
        const char* text;
        bool read;
        tagTIMESTAMP_STRUCT value;
    };
    const Case cases[] = {
        {"2024-05-06 07:08:09", true, {2024, 5, 6, 7, 8, 9, 0}},
        {"2024-05-06", true, {2024, 5, 6, 0, 0, 0, 0}},
        {"2024-05-06T07:08:09.5", true, {2024, 5, 6, 7, 8, 9, 500000000}},
        {"2024-05-06 07:08:09.125", true, {2024, 5, 6, 7, 8, 9, 125000000}},
        {"2024-02-29 23:59:59", true, {2024, 2, 29, 23, 59, 59, 0}},
        {"2023-02-29 00:00:00", false, {}},
        {"2024-13-01 00:00:00", false, {}},
        {"2024-05-06 24:00:00", false, {}},
        {"2024-05-06 07:60:00", false, {}},
        {"2024-05-06 07:08:09.", false, {}},
        {"2024-05-06 07:08:09Z", false, {}},
        {"2024-5-6", false, {}},
        {"-001-01-01", false, {}},
        {"2024-05-06 07:08:4294967305", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        tagTIMESTAMP_STRUCT value{1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(parseTimestamp(c.text, &value), c.read) << c.text;
        const tagTIMESTAMP_STRUCT expected = c.read ? c.value : tagTIMESTAMP_STRUCT{1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(formatTimestamp(value), formatTimestamp(expected)) << c.text;
        EXPECT_EQ(value.fraction, expected.fraction) << c.text;
    }
}

}  // namespace timestamp_text_test
