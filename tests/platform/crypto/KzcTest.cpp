#include "platform/crypto/Kzc.h"

#include <gtest/gtest.h>

#include <string>

namespace kzc_test {

std::string bytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// RFC 3394 section 4 (whole blocks) and RFC 5649 section 6 (any length).
TEST(KzcKeyWrap, WrapsAsTheRfcsTestVectors) {
    const struct {
        const char* name;
        const char* kek;
        const char* data;
        const char* wrapped;
    } cases[] = {
        {"RFC 3394 4.3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "64e8c3f9ce0f5ba263e9777905818a2a93c8191e7d6e8ae7"},
        {"RFC 3394 4.6", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff000102030405060708090a0b0c0d0e0f",
         "28c9f404c4b810f4cbccb35cfb87f8263f5786e2d80ed326cbc7f0e71a99f43bfb988b9b7a02dd21"},
        {"RFC 5649 20 bytes", "5840df6e29b02af1ab493b705bf16ea1ae8338f4dcc176a8",
         "c37b7e6492584340bed12207808941155068f738",
         "138bdeaa9b8fa7fc61f97742e72248ee5ae6ae5360d1ae6a5f54f373fa543b6a"},
        {"RFC 5649 7 bytes", "5840df6e29b02af1ab493b705bf16ea1ae8338f4dcc176a8", "466f7250617369",
         "afbeb0f07dfbf5419200f2ccb50bb24f"},
    };
    for (const auto& c : cases) {
        const KzcAES aes(bytes(c.kek));
        std::string wrapped;
        ASSERT_EQ(KzcKeyWrap(aes).wrap(bytes(c.data), wrapped), 0) << c.name;
        EXPECT_EQ(Kzc::bin2hex(wrapped), c.wrapped) << c.name;
    }
    std::string nothing = "left";
    EXPECT_EQ(KzcKeyWrap(KzcAES(std::string(32, 'k'))).wrap("", nothing), 0);
    EXPECT_EQ(nothing, "");
    EXPECT_EQ(KzcKeyWrap(KzcAES("short")).wrap("0123456789abcdef", nothing), -1);
}

TEST(Kzc, Sha256AndHex) {
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Kzc::bin2hex(std::string("\x00\xff\x0a", 3)), "00ff0a");
}

}  // namespace kzc_test
