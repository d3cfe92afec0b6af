#pragma once
// A plain password held for one step, wiped when it goes.

#include <openssl/crypto.h>

#include <string>

struct PlainText {
    std::string text;
    PlainText() = default;
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;
    ~PlainText() { OPENSSL_cleanse(text.data(), text.size()); }
};
