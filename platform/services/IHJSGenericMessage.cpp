#include "platform/services/IHJSGenericMessage.h"

#include <vector>

namespace Generic = Farvik2::IHJFGenericMessageFields;
namespace TextPair = Farvik2::IHJFKeyValuePairFields;
namespace IntPair = Farvik2::IHJFKeyIntValuePairFields;
namespace PreInstall = Farvik2::IHJFGenericPreInstallMessageFields;

void IHJSGenericMessage::addStringArg(const std::string& key, const std::string& value) {
    Farvik2::IHJFKeyValuePair pair;
    pair.setstring(TextPair::key, key);
    pair.setstring(TextPair::value, value);
    getlistobject<Farvik2::IHJFKeyValuePair>(Generic::keyValuePairs, true)->push_back(pair);
}

std::string IHJSGenericMessage::getStringArg(const std::string& key) {
    for (const Farvik2::IHJFKeyValuePair& pair :
         *getlistobject<Farvik2::IHJFKeyValuePair>(Generic::keyValuePairs, true))
        if (pair.getstringByRef(TextPair::key) == key) return pair.getstring(TextPair::value);
    return std::string();
}

void IHJSGenericMessage::addIntegerArg(const std::string& key, int64_t value) {
    Farvik2::IHJFKeyIntValuePair pair;
    pair.setstring(IntPair::key, key);
    pair.setint64(IntPair::value, value);
    getlistobject<Farvik2::IHJFKeyIntValuePair>(Generic::keyIntValuePairs, true)->push_back(pair);
}

int64_t IHJSGenericMessage::getIntegerArg(const std::string& key, bool* found) {
    if (found) *found = false;
    for (const Farvik2::IHJFKeyIntValuePair& pair :
         *getlistobject<Farvik2::IHJFKeyIntValuePair>(Generic::keyIntValuePairs, true)) {
        if (pair.getstringByRef(IntPair::key) == key) {
            if (found) *found = true;
            return pair.getint64(IntPair::value);
        }
    }
    return -1;
}

bool IHJSGenericPreInstallMessage::SetMessage(const IHJSGenericMessage& message) {
    std::string text;
    if (message.serializeUTF8(text, false) != 0) return false;
    setstring(PreInstall::message, text);
    return true;
}

bool IHJSGenericPreInstallMessage::GetMessage(IHJSGenericMessage& message) const {
    return message.unserialize(getstring(PreInstall::message)) == 0;
}
