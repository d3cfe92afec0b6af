#pragma once
// Holds one password text (plain or stored form) and turns it into its stored
// form or back. A result points into the wrapper's own area and stays valid
// until the next operation on the wrapper or its destruction; null on failure.
// The input text and the result area are wiped when the wrapper is given a new
// text and when it is destroyed.

#include <string>

class PasswordWrapper {
public:
    static constexpr unsigned long kResultSize = 2049;

    explicit PasswordWrapper(const std::string& text);
    explicit PasswordWrapper(const char* text);
    ~PasswordWrapper();
    PasswordWrapper(const PasswordWrapper&) = delete;
    PasswordWrapper& operator=(const PasswordWrapper&) = delete;

    PasswordWrapper& init(const std::string& text);

    const char* encrypt();
    const char* strongEncrypt();
    const char* decrypt();
    // The stored form of the held stored password, in stored form `form`.
    const char* getEncPassword(unsigned long form);

private:
    void wipe();

    std::string m_input;
    char m_result[kResultSize];
};
