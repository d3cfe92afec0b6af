#pragma once
// The snapshot library's database view of an array entry: the entry itself
// (SMControlHostInfo) and the array controllers recorded for it.

#include "platform/services/KZMMSnapAPI.h"

#include <list>
#include <string>

class DBtran;

// One array controller of an entry.
class SMArrayControllerInfo {
public:
    int getArrayControllerId() const { return m_arrayControllerId; }
    int getOptions() const { return m_options; }
    int getClientId() const { return m_clientId; }
    const std::string& getClientName() const { return m_clientName; }

private:
    friend class KZMMDBSnapInfo;
    int m_arrayControllerId = 0;
    int m_options = 0;
    int m_clientId = 0;
    std::string m_clientName;
};

class KZMMDBSnapInfo {
public:
    explicit KZMMDBSnapInfo(bool unused = false) { (void)unused; }

    // Fills `info` for the control host whose number it carries, read as
    // `mode` says (KZMMSnapAPI::kControlHost or kClusterOfVserver): 0 when
    // the entry exists, else the failure's code with its text in `error`.
    int getControlHostInfo(SMControlHostInfo& info, int mode, DBtran* tran, std::string& error);
    // The array controllers of the entry, appended to `controllers` in the
    // order they were recorded: 0, or the database's code with its text in
    // `error`. The further numbers select nothing here and are passed as 0.
    int getArrayControllerList(int controlHostId, std::list<SMArrayControllerInfo>& controllers, std::string& error,
                               int, int, int, int);
};
