#pragma once
// The properties of one client group as the change audit compares them
// before and after a change: the stored group with its firewall and
// throttling and its rule texts, as an App::PerformClientGroupReq text.

#include <string>

class DBtran;
class FkMessageBase;
struct MessageInfo;

// `response` encoded into `xml` as the request's frame answers: 0, or
// kXmlSerializeFailed (logged under `tag`) with `xml` as it was.
long encodeClientGroupAnswer(const char* tag, const FkMessageBase& response, std::string& xml);

// True with the text in `out`; false on any failure (logged), `out` as it was.
// The operation type is accepted for the callers and not used.
bool getCLientGroupPropertiesXMLFromDB(MessageInfo* info, long userId, unsigned long groupId, std::string groupName,
                                       long long operationType, std::string& out, DBtran* tran);
