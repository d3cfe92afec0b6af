#pragma once
// The media manager's snapshot interface for array control hosts
// (SMControlHost) and their array settings (SMConfigs of a master setting
// named in SMMasterConfigs, by control host).

#include <string>

// One control host's record as getControlHostInfo fills it.
class SMControlHostInfo {
public:
    void reset() { *this = SMControlHostInfo(); }
    void setControlHostId(int id) { m_id = id; }
    int getControlHostId() const { return m_id; }
    const std::string& getSnapVendorName() const { return m_vendor; }
    const std::string& getSMArrayId() const { return m_arrayId; }
    const std::string& getSMHostName() const { return m_hostName; }
    const std::string& getSMHostUserName() const { return m_userName; }
    // The password as stored.
    const std::string& getSMHostPassword() const { return m_password; }
    const std::string& getSMHostIP() const { return m_hostIp; }
    int getSMHostFlags() const { return m_hostFlags; }

private:
    friend class KZMMSnapAPI;
    int m_id = 0;
    int m_hostFlags = 0;
    std::string m_vendor, m_arrayId, m_hostName, m_userName, m_password, m_hostIp;
};

class KZMMSnapAPI {
public:
    // The modes of getControlHostInfo: the control host itself, or the
    // cluster that serves it (the control host its SourceId names).
    static constexpr int kControlHost = 1;
    static constexpr int kClusterOfVserver = 0x10000;

    explicit KZMMSnapAPI(int unused = 1) { (void)unused; }

    // Fills `host` for the control host whose id it carries: 1 on success;
    // otherwise 0, with getErrCodeAndString saying why, and the id cleared.
    int getControlHostInfo(int mode, SMControlHostInfo& host);
    // The code and text of the last failure.
    void getErrCodeAndString(int& code, std::string& text) const;
    // The array setting `name` of the control host; false when it has none.
    bool getArrayConfigValueInt(int controlHostId, const std::string& name, int& value);

private:
    int fail(int code, std::string text);

    int m_code = 0;
    std::string m_text;
};
