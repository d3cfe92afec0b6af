#pragma once
// Named parameters that travel with a decode or encode (for example
// "MessageInfo", the request envelope) and the password encryption type the
// caller asks for.

#include <map>
#include <string>

class KzXMLContextInfo {
public:
    void addParam(const std::string& name, void* value) { params_[name] = value; }
    // Null when no parameter of that name was added.
    void* getParam(const std::string& name) const {
        auto it = params_.find(name);
        return it == params_.end() ? nullptr : it->second;
    }
    void setPasswordEncType(int type) { passwordEncType_ = type; }
    int getPasswordEncType() const { return passwordEncType_; }

private:
    std::map<std::string, void*> params_;
    int passwordEncType_ = 1;
};
