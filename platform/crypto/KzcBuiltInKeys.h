#pragma once
// The two built-in keys that protect the copies of a client's private key
// that the system itself must open: the BPF key and the SF key, each a text
// of 116 lower-case hexadecimal characters. They are settings, kept in
// "client-encryption.key" in the folder named by KZ_KEY_DIR (default
// "var/keys"), a file of mode 0600 made with random keys on first use: the
// BPF key, then the SF key, nothing between or after. They must keep their
// values for as long as copies made with them are stored. Never logged.

#include <string>

class KzcBuiltInKeys {
public:
    static constexpr std::size_t kKeyLength = 116;

    KzcBuiltInKeys();
    explicit KzcBuiltInKeys(std::string keyDirectory);
    ~KzcBuiltInKeys();
    KzcBuiltInKeys(const KzcBuiltInKeys&) = delete;
    KzcBuiltInKeys& operator=(const KzcBuiltInKeys&) = delete;

    // Reads the keys, making the file first when there is none; false, the
    // reason logged, when the file is unusable or holds a key that is not
    // 116 lower-case hexadecimal characters.
    bool load();
    const std::string& bpfKey() const { return m_bpf; }
    const std::string& sfKey() const { return m_sf; }
    const std::string& keyFile() const { return m_keyFile; }

private:
    std::string m_keyDirectory, m_keyFile;
    std::string m_bpf, m_sf;
};
