#pragma once
// The older snap information workers on the control hosts of snapshot
// arrays. Each takes the request text in `xml` and leaves its answer there;
// 0, or the failure's code with its text in `errorText`.

#include <string>

class DBtran;
struct MessageInfo;

// Every control host as an EVGui::GetSnapInfoListResp, passwords in their
// stored form; the failure of the list read answers no text.
long GetSnapInfoList(MessageInfo* info, unsigned long userId, std::string& xml, std::string& errorText, DBtran* tran);
// The login of every control host of the array the request names; the
// answer is always a KZGui::GenericResp.
long ChangeArrayPswd(MessageInfo* info, unsigned long userId, std::string& xml, std::string& errorText, DBtran* tran);
// Removes one control host that no storage policy uses, and audits it; the
// answer is always a KZGui::GenericResp ("Success" on success).
long RemoveSnapInfo(MessageInfo* info, unsigned long userId, std::string& xml, std::string& errorText, DBtran* tran);
