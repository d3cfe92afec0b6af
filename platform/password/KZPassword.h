#pragma once
// Stored forms of passwords: AES-256-GCM under a key kept in a file of mode
// 0600, "password.key" in the folder named by KZ_KEY_DIR (default "var/keys"),
// made on first use.
//
// A stored form is a form digit followed by the base64 text of nonce,
// cipher text and tag; the digit is bound to the cipher text, so a form
// cannot be relabelled:
//   '1' standard form (encrypt), '2' strong form (encryptStrong),
//   '3' V5 form (encryptV5). The empty password is stored as "3".
// The strong and V5 forms fit in 255 characters, so they take passwords of
// at most kMaxShortFormPassword bytes.
//
// Every operation returns non-zero on success and 0 on failure; on success the
// output buffer holds a NUL-terminated text that fits `*capacity` bytes (the
// terminator included) and `*capacity` is set to its length; with a null
// output buffer `*capacity` is set to the bytes the text needs, terminator
// included (a later encryption of the same text needs as many). Secrets are
// never logged; plain texts held by the object are wiped when it goes.

#include <string>

class KZPassword {
public:
    enum Form : char { kStandard = '1', kStrong = '2', kV5 = '3' };
    static constexpr std::size_t kMaxShortForm = 255;
    static constexpr std::size_t kMaxShortFormPassword = 162;
    static constexpr std::size_t kMaxPassword = 1 << 20;

    KZPassword();
    explicit KZPassword(std::string keyDirectory);
    ~KZPassword();
    KZPassword(const KZPassword&) = delete;
    KZPassword& operator=(const KZPassword&) = delete;

    int encrypt(const char* plain, char* out, unsigned long* capacity);
    int encryptStrong(const char* plain, char* out, unsigned long* capacity);
    int encryptV5(const char* plain, char* out, unsigned long* capacity);
    // Any stored form back to plain text; fails on a forged, truncated or
    // unknown text.
    int decrypt(const char* stored, char* out, unsigned long* capacity);

    // Holds the password of a stored form for getEncPwd; 0 when it does not decrypt.
    int putEncPwd(const char* stored);
    // The held password in stored form `form` ('1', '2' or '3', or 1, 2 or 3).
    int getEncPwd(char* out, unsigned long* capacity, unsigned long form);

    // Makes the key file when it does not exist; non-zero when a usable key is there.
    int createEncryptKey();

    // Whether `text` looks like a stored form (by its first character).
    static bool isStoredForm(const char* text);

    static std::string defaultKeyDirectory();
    const std::string& keyFile() const { return m_keyFile; }

private:
    int encryptAs(Form form, const char* plain, char* out, unsigned long* capacity);
    bool loadKey();

    std::string m_keyDirectory;
    std::string m_keyFile;
    unsigned char m_key[32];
    bool m_haveKey = false;
    std::string m_held;
    bool m_holding = false;
};

// The standard stored form of `plain`; empty for the empty password, or when
// it cannot be sealed.
std::string sealPassword(const std::string& plain);
// The plain text of the stored form `stored`; empty for the empty password,
// or when it does not decrypt.
std::string openPassword(const std::string& stored);
// The same, false when a stored form was given that does not decrypt.
bool openPassword(const std::string& stored, std::string& plain);
