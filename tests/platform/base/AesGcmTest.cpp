// AES-256-GCM sealing: what is sealed opens with its key and associated data
// only, and any changed byte is refused.

#include "platform/base/AesGcm.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace aes_gcm_test {

using Bytes = std::vector<unsigned char>;

TEST(AesGcm, OpensOnlyWhatItSealedUnchanged) {
    const Bytes key(kGcmKeySize, 7), otherKey(kGcmKeySize, 8);
    const std::string text = "a secret of some length";
    const unsigned char label = '3', otherLabel = '4';
    Bytes sealed(text.size() + kGcmOverhead);
    ASSERT_TRUE(gcmSeal(key.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), sealed.data(),
                        {&label, 1}));
    Bytes again(sealed.size());
    ASSERT_TRUE(gcmSeal(key.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), again.data(),
                        {&label, 1}));
    EXPECT_NE(sealed, again) << "a fresh nonce each time";

    struct Case {
        const char* label;
        size_t flipped;  // the byte changed, or none
        const Bytes& key;
        const unsigned char* associated;
        bool opens;
    };
    const size_t none = sealed.size();
    for (const Case& c :
         {Case{"as sealed", none, key, &label, true}, Case{"the nonce", 0, key, &label, false},
          Case{"the text", kGcmNonceSize + 3, key, &label, false},
          Case{"the tag", sealed.size() - 1, key, &label, false}, Case{"another key", none, otherKey, &label, false},
          Case{"another label", none, key, &otherLabel, false}}) {
        SCOPED_TRACE(c.label);
        Bytes changed = sealed;
        if (c.flipped != none) changed[c.flipped] ^= 0x01;
        std::string plain(text.size(), '\0');
        EXPECT_EQ(gcmOpen(c.key.data(), changed.data(), changed.size(), reinterpret_cast<unsigned char*>(plain.data()),
                          {c.associated, 1}),
                  c.opens);
        if (c.opens) {
            EXPECT_EQ(plain, text);
        }
    }
    unsigned char nothing = 0;
    EXPECT_FALSE(gcmOpen(key.data(), sealed.data(), kGcmOverhead - 1, &nothing)) << "shorter than nonce and tag";
}

// One sealer seals text after text, each with a nonce of its own (drawn a
// few at a time), and each opens as a text sealed alone does, its associated
// data included.
TEST(AesGcm, ASealerSealsManyTextsAsEachIsSealedAlone) {
    const Bytes key(kGcmKeySize, 9);
    GcmSealer sealer(key.data(), 2);  // its nonces drawn twice at a time
    std::set<Bytes> nonces;
    for (const std::string text : {"", "a", "a secret of some length", "", "a secret of some length"}) {
        SCOPED_TRACE(text);
        const unsigned char label = static_cast<unsigned char>(text.size());
        Bytes sealed(text.size() + kGcmOverhead);
        ASSERT_TRUE(
            sealer.seal(reinterpret_cast<const unsigned char*>(text.data()), text.size(), sealed.data(), {&label, 1}));
        nonces.insert(Bytes(sealed.begin(), sealed.begin() + kGcmNonceSize));
        std::string plain(text.size(), '\0');
        EXPECT_TRUE(gcmOpen(key.data(), sealed.data(), sealed.size(), reinterpret_cast<unsigned char*>(plain.data()),
                            {&label, 1}));
        EXPECT_EQ(plain, text);
        const unsigned char otherLabel = label + 1;
        EXPECT_FALSE(gcmOpen(key.data(), sealed.data(), sealed.size(), reinterpret_cast<unsigned char*>(plain.data()),
                             {&otherLabel, 1}));
    }
    EXPECT_EQ(nonces.size(), 5u) << "a fresh nonce each time";
}

}  // namespace aes_gcm_test
