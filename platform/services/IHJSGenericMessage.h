#pragma once
// The free-form messages that deployments exchange: a generic message of
// named text and integer arguments, and a pre-install message that carries
// a whole generic message as UTF-8 XML text. Arguments keep their order; a
// key may repeat, and look-ups answer the first.

#include <cstdint>
#include <string>

#include "msg/Farvik2.h"

class IHJSGenericMessage : public Farvik2::IHJFGenericMessage {
public:
    void addStringArg(const std::string& key, const std::string& value);
    // The value of the first argument with exactly this key, or "".
    std::string getStringArg(const std::string& key);
    void addIntegerArg(const std::string& key, int64_t value);
    // The value of the first integer argument with exactly this key, or -1;
    // `found` (when given) tells which.
    int64_t getIntegerArg(const std::string& key, bool* found = nullptr);
};

class IHJSGenericPreInstallMessage : public Farvik2::IHJFGenericPreInstallMessage {
public:
    // Wraps the message; false (and the text unchanged) when it cannot be
    // serialised.
    bool SetMessage(const IHJSGenericMessage& message);
    // Unwraps into `message`; false when the text does not decode as one.
    bool GetMessage(IHJSGenericMessage& message) const;
};
