// The search-engine router: a routed type runs its handler, another type
// leaves the request text.

#include "msg/EVGui.h"
#include "platform/msg/FkMessageRegistry.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <string>

namespace search_engine_router_test {

// Sends requests to onMsgFAST under a type key and checks whether a handler answered or the text
// came back as it went in. A failing handler proves the route too, since its own failure text
// returns.
class SearchEngineRouter : public SearchCloudFixture {};

// The message's class has to be registered, because the lookup result is dereferenced at once.
unsigned long keyOf(const FkMessageBase& message) {
    return FkMessageRegistry::byPair(message.getSetNumber(), message.getClassNumber())->key;
}

TEST_F(SearchEngineRouter, RoutedTypesAnswerTheirHandlersResponse) {
    addCloud("Routed", {7});
    Envelope envelope;
    envelope.console(1);
    XmlAnswer clouds = callXml("onMsgFAST", EVGui::FASTCloudListReq(), envelope);
    auto list = clouds.decode<EVGui::FASTCloudListResp>();
    EXPECT_EQ(list.getlistobject<EVGui::Clouds>(EVGui::FASTCloudListRespFields::clouds, false)->size(), 1u);

    EVGui::FASTCloudServersReq request;
    request.setint64(EVGui::FASTCloudServersReqFields::cloudId, 404);
    EXPECT_EQ(callXml("onMsgFAST", request, envelope).failure(), (GenericFailure{1, "Failed to get Search Engines."}));
}

TEST_F(SearchEngineRouter, OtherTypesLeaveTheRequestText) {
    Envelope envelope;
    envelope.console(1);
    std::string request;
    ASSERT_EQ(EVGui::FASTCloudListReq().serialize(request, false), 0);
    const unsigned long listKey = keyOf(EVGui::FASTCloudListReq());
    // The body stays a genuine list request throughout, so only the key can decide the route; both
    // neighbours of the real key and zero have to miss.
    for (unsigned long type : {listKey + 1, listKey - 1, 0ul}) {
        XmlAnswer answer = callXmlText("onMsgFAST", request, envelope, {type});
        EXPECT_EQ(answer.xml, request) << type;
    }
}

}  // namespace search_engine_router_test
