#pragma once
// The base of the entity library's adapter classes: one lookup or one change
// each, with the status and text of the last failure.

#include <string>

class AdaptersInterface;

class AdaptersBase {
public:
    AdaptersBase() = default;
    AdaptersBase(const AdaptersBase&) = default;
    AdaptersBase& operator=(const AdaptersBase& other);

    virtual AdaptersInterface* getAdaptersInterface();
    virtual ~AdaptersBase();
    virtual std::string getErrorString();
    // The active application of `appName` on `clientId`: its type, instance and name.
    virtual int getActiveApplicationInfo(unsigned long clientId, const std::string& appName, unsigned long& appType,
                                         unsigned long& instanceId, std::string& instanceName, void* tran);

protected:
    // Records that `operation` is not offered and answers kEntityNotAvailable.
    int unavailable(const char* operation);
    // Records a failure of `status` with `text`; answers the status.
    int fail(int status, const std::string& text);

private:
    int m_status = 0;
    long long m_interfaceKind = 2;
    std::string m_error;
};
