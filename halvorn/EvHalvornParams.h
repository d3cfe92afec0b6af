#pragma once
// The front class of the Halvorn properties dialog. The host builds one per
// request and calls one handler on it; the reply goes out on this object.

#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

class EvHalvornParams : public EvReturnData {
public:
    // The dialog's load: every Halvorn-wide setting in reply 7001.
    void onMsgGetHalvornParameters(MessageInfo* info);
    // The dialog's apply: the changed settings stored, answered by a status.
    void onHalvornParametersReturn(MessageInfo* info);

    // Adds the job priority of one agent type to the reply begun here.
    void sendPriority(unsigned long appType);
    // Adds the items of one web-server record to the reply begun here.
    void getIISServerSetting(MessageInfo* info, bool record);
};
