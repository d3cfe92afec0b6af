/*
 * Checks the string, conversion, cast, memory and error helpers that the rest of the program
 * builds on, several of which keep the names and result codes of Windows calls. The tests share no
 * state and concentrate on edges: full buffers, null text, values that look like formats, and
 * malformed UTF-8. Texts pass between the string classes through std::string or plain character
 * pointers.
 */
#include "platform/base/CAutoMemory.h"
#include "platform/base/CYulError.h"
#include "platform/base/CYulString.h"
#include "platform/base/ConvertToString.h"
#include "platform/base/FXString.h"
#include "platform/base/WinCompat.h"
#include "platform/base/bstring.h"
#include "platform/base/kzcast.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

namespace string_classes_test {

TEST(StringClassesTest, BoundedCopy) {
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    // A capacity of 0 or one above 0x7FFFFFFF is an invalid argument, and the buffer is then not
    // touched, not even to end it.
    EXPECT_EQ(StringCchCopyA(buffer, 0, "abc"), 0x80070057u);
    EXPECT_EQ(buffer[0], 'z') << "nothing written";
    EXPECT_EQ(StringCchCopyA(buffer, 0x80000000ul, "abc"), 0x80070057u);
    EXPECT_EQ(buffer[0], 'z');

    // Text that does not fit is cut and still terminated, but reported as an insufficient buffer.
    // Capacity 4 leaves "012" and the zero; "abc" fits exactly, and capacity 1 has room for the
    // zero alone.
    EXPECT_EQ(StringCchCopyA(buffer, 4, "0123456789"), 0x8007007Au);
    EXPECT_STREQ(buffer, "012");
    EXPECT_EQ(buffer[4], 'z') << "nothing past the capacity";
    EXPECT_EQ(StringCchCopyA(buffer, 4, "abc"), 0u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(StringCchCopyA(buffer, 1, "abc"), 0x8007007Au);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(StringCchCopyA(buffer, 8, ""), 0u);
    EXPECT_STREQ(buffer, "");

    unsigned long copied = 99;
    // Stopping at the asked 3 characters is a success, unlike running out of room, and the count
    // leaves out the terminator.
    EXPECT_EQ(StringCopyWorkerA(buffer, 8, &copied, "abcdef", 3), 0u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(copied, 3u);
}

TEST(StringClassesTest, BstringFollowsTheStandardString) {
    bstring text("abc");
    EXPECT_LT(bstring("ab").compare(text), 0) << "a shorter prefix compares below";
    EXPECT_GT(text.compare(std::string("ab")), 0);
    EXPECT_EQ(text.compare(bstring("abc")), 0);
    EXPECT_TRUE(text == bstring("abc"));
    // The number is how many characters to take, so "de" adds only "d" and the text becomes "abcd"
    // before "f" follows.
    text.append("de", 1).append(std::string("f"));
    EXPECT_EQ(text.str(), "abcdf");
    text.assign("xyz", 2);
    EXPECT_EQ(text.length(), 2u);
    EXPECT_STREQ(text.c_str(), "xy");
    text.clear();
    EXPECT_TRUE(text.empty());
    text = std::string("again");
    EXPECT_EQ(text.size(), 5u);
}

TEST(StringClassesTest, YulStringWithoutBufferIsEmptyText) {
    CYulString none;
    ASSERT_NE(none.c_str(), nullptr);
    EXPECT_STREQ(none.c_str(), "");
    EXPECT_STREQ(static_cast<const char*>(none), "");
    EXPECT_TRUE(none == CYulString(""));
    EXPECT_TRUE(CYulString("x") == CYulString(std::string("x")));
    EXPECT_FALSE(CYulString("x") == CYulString("y"));
    CYulString copy = CYulString("copied");
    CYulString assigned;
    assigned = copy;
    EXPECT_STREQ(assigned.c_str(), "copied");
    // Assigning a string that has no buffer must clear the old text.
    assigned = none;
    EXPECT_STREQ(assigned.c_str(), "");
    // Null pointers can be compared: two are equal, and null sorts below even the empty text.
    EXPECT_EQ(CYulString::Safe_strcmp(nullptr, nullptr), 0);
    EXPECT_LT(CYulString::Safe_strcmp(nullptr, ""), 0);
}

TEST(StringClassesTest, YulStringFormatNeverReadsValuesAsFormats) {
    CYulString text;
    // Only the format is scanned for "%s" and "%%". The value goes in as it stands, so its own
    // "%n" is never acted on.
    text.Format(CYulString("client [%s] at 100%%"), CYulString("%s%n%x"));
    EXPECT_STREQ(text.c_str(), "client [%s%n%x] at 100%");
    // A "%s" with no value left becomes empty text.
    text.Format(CYulString("%s and %s"), std::vector<CYulString>{CYulString("one")});
    EXPECT_STREQ(text.c_str(), "one and ");
}

TEST(StringClassesTest, TextHelpers) {
    EXPECT_EQ(FXString::CompareNoCase(std::string("Abc"), std::string("aBC")), 0);
    EXPECT_LT(FXString::CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(_stricmp("b", "A"), 0);
    EXPECT_TRUE(FXString::Matches("a", "a"));
    EXPECT_FALSE(FXString::Matches("a", "A"));
    EXPECT_LT(FXString::Compare(L"a", L"b"), 0);
    EXPECT_EQ(FXString::ToString("t"), "t");
    std::string path = "/a/b//";
    // Every trailing match is removed, so both slashes go, while those inside the path stay.
    FXString::RemoveRight(path, "/");
    EXPECT_EQ(path, "/a/b");
    EXPECT_EQ(ConvertToString::to_string<int>(-42), "-42");
}

TEST(StringClassesTest, SplitKeepsEmptyParts) {
    using Parts = std::vector<std::string>;
    // Empty text gives no parts at all, yet ",a," gives three, since a separator always has a part
    // on each side.
    EXPECT_EQ(FXString::Split("", ','), Parts{});
    EXPECT_EQ(FXString::Split("a", ','), Parts{"a"});
    EXPECT_EQ(FXString::Split("a,b", ','), (Parts{"a", "b"}));
    EXPECT_EQ(FXString::Split(",a,", ','), (Parts{"", "a", ""}));
}

TEST(StringClassesTest, CastsKeepTheValue) {
    static_assert(std::is_same_v<decltype(kzcast::lu(1u)), unsigned long>);
    static_assert(std::is_same_v<decltype(kzcast::ld(1l)), long>);
    static_assert(std::is_same_v<decltype(kzcast::lld(1l)), long long>);
    static_assert(std::is_same_v<decltype(kzcast::u(1u)), unsigned int>);
    // With a 64-bit long the largest unsigned int stays 4294967295 in either sign, where sign
    // extension would make it -1. A long of -1 does wrap to the largest unsigned long.
    EXPECT_EQ(kzcast::lu(UINT_MAX), 4294967295ul) << "zero-extended";
    EXPECT_EQ(kzcast::ld(UINT_MAX), 4294967295l);
    EXPECT_EQ(kzcast::lu(-1l), ULONG_MAX);
    EXPECT_EQ(kzcast::lld(LONG_MIN), LLONG_MIN);
}

TEST(StringClassesTest, ThreadAndErrorNumbers) {
    // This number is the pthread handle, not the kernel's task number.
    EXPECT_EQ(GetCurrentThreadId(), static_cast<long>(pthread_self()));
    // The last error is errno itself, so it has to be read before another call changes it.
    errno = ENOENT;
    EXPECT_EQ(GetLastError(), static_cast<unsigned long>(ENOENT));
}

TEST(StringClassesTest, AutoMemoryReleases) {
    CAutoMemory<char> memory;
    EXPECT_EQ(memory.Ptr_const(), nullptr);
    std::strcpy(memory.Allocate(4), "abc");
    EXPECT_STREQ(memory.Ptr_const(), "abc");
    memory.Release();
    EXPECT_EQ(memory.Ptr_const(), nullptr);
    EXPECT_EQ(memory.Size(), 0u);

    // The false says that the object does not own the buffer. Its destructor runs at the closing
    // brace and must not free an array on the stack.
    char outside[4] = "out";
    { CAutoMemory<char> borrowed(outside, sizeof outside, false); }
    EXPECT_STREQ(outside, "out") << "a buffer it does not own is left alone";
}

TEST(StringClassesTest, ErrorValues) {
    EXPECT_FALSE(CYulError::Success().IsError());
    // The top bit of the code decides: 0x7FFFFFFF is no error even with a text attached, while
    // 0x80000001 is one.
    EXPECT_FALSE(CYulError(0x7FFFFFFF, FXCodeLocation("f", "fn", 1), "x").IsError());
    const CYulError error(0x80000001, FXCodeLocation("file", "function", 12), "failed");
    EXPECT_TRUE(error.IsError());
    const CYulError copy = error;
    EXPECT_EQ(copy.GetErrorCode(), 0x80000001u);
    EXPECT_EQ(copy.details(), error.details()) << "copies share the details";
    EXPECT_EQ(copy.GetErrorText(), "failed");
}

TEST(StringClassesTest, WideTextsAndUtf8) {
    const struct {
        std::wstring wide;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {L"plain", "plain"},
        {L"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac"},
        {std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xf0\x9f\x98\x80"},
    };
    // Each pair is converted both ways. The last is a single wide character, which needs a wchar_t
    // of 32 bits, and takes four bytes in UTF-8.
    for (const auto& c : cases) {
        EXPECT_EQ(FXString::ToString(c.wide), c.utf8);
        EXPECT_EQ(FXString::ToWString(c.utf8), c.wide);
    }
    // What is no code point, or no valid sequence, becomes U+FFFD.
    EXPECT_EQ(FXString::ToString(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
    // A lead byte with nothing after it gives one replacement character, and the two bytes of the
    // overlong form give one each.
    EXPECT_EQ(FXString::ToWString("a\xc3"), std::wstring(L"a\ufffd"));
    EXPECT_EQ(FXString::ToWString("\xc0\x80"), std::wstring(L"\ufffd\ufffd"));  // an overlong form
}

}  // namespace string_classes_test
