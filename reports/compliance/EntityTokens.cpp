// The entity tokens of the compliance search: every stored token but the
// row of id 0, named in the caller's language. Read outside the request's
// transaction.

#include "Db/Tbl/APP_EntityTokens.h"
#include "framework/XmlErrors.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/compliance/ComplianceRoutes.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgGetEntityTokenList";
// The fetch status that ends the row loop normally; any other non-zero status is an error.
constexpr int kNoMoreRows = 100;
// A locale id of 1 becomes 1 << 48, that is 281474976710656, which leaves the low 48 bits zero.
constexpr int kLocaleShift = 48;  // where a request value carries the locale

}  // namespace

// Parses the request only to reject malformed text; no field of it filters the tokens. Failures
// are told by the return code with an empty xml, and the error parameter stays untouched.
int onMsgGetEntityTokenList(unsigned long, unsigned long localeId, unsigned long, std::string& xml, std::string&,
                            DBtran*) {
    APP_EntityTokens tokens(nullptr);
    EvEvent event;
    EvDebug::DebugLvl(kTag, 3, "Received request to get Entity Token List");
    EvDebug::DebugLvl(kTag, 3, "Input request [%s]", xml.c_str());
    // The frame has started the message layer.
    Qr8ContentIndexing::SearchEntitiesReq request;
    if (request.unserialize(xml) != 0) {
        xml.clear();
        return static_cast<int>(kXmlUnserializeFailed);
    }
    tokens.setWhere("id <> 0");
    xml.clear();
    // Has to come before the loop, where evPrintf formats each token's name through this event.
    event.setLocaleId(static_cast<long long>(localeId) << kLocaleShift);
    namespace Token = Qr8ContentIndexing::EntityTokenFields;
    std::vector<Qr8ContentIndexing::EntityToken> list;
    // A reference to the table object's own row data: each getNextRow refills it, so the loop
    // copies what it needs into a token.
    const APP_EntityTokens_t& row = *tokens.getDataPtr();
    int count = 0, status = 0;
    while ((status = getNextRow(&tokens, &count, -1, 0)) == 0) {
        // Zeroed for each row, so that the previous token's text cannot remain if nothing is
        // written.
        char text[1024] = {};
        event.evPrintf(static_cast<unsigned long>(row.entityMsgId), text, sizeof(text), 0);
        Qr8ContentIndexing::EntityToken token;
        token.setint64(Token::id, row.id);
        token.setstring(Token::ciFieldName, row.ciFieldName);
        token.setstring(Token::name, text);
        token.setstring(Token::displayName, text);
        token.setstring(Token::englishName, text);
        token.setint64(Token::flags, 0);
        token.setstring(Token::value, "");
        list.push_back(std::move(token));
    }
    // The loop ends on the first non-zero status. Unless that status marks the end of the rows,
    // the partial list is dropped and xml stays empty.
    if (status != kNoMoreRows) {
        EvDebug::Error(kTag, "Unable to retrieve Entity Token List from DB. ErrorCode [%ld]",
                       static_cast<long>(status));
        return status;
    }
    Qr8ContentIndexing::SearchEntitiesResp answer;
    answer.setlistobject(Qr8ContentIndexing::SearchEntitiesRespFields::tokens, list);
    if (const int rc = answer.serialize(xml, false)) {
        EvDebug::Error(kTag, "Error [%ld] return from onMsgGetEntityTokenList ::serialize.", static_cast<long>(rc));
        xml.clear();
        return rc;
    }
    return 0;
}
