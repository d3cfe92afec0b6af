// The point-in-time views of a subclient whose backup data is exported as a
// network share, read: every answer is an App::GetPointInTimeViewsResponse
// whose nested App::GenericEntityResponse carries the code (3#6) and the
// text (2#2); the codes are the message numbers themselves.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <optional>
#include <string>

namespace {

namespace Response = App::GetPointInTimeViewsResponseFields;

constexpr const char* kTag = "EvAppMgr::onMsgGetPointInTimeViewsRequest";

struct Views {
    long code = 0;
    std::string text;
    std::optional<std::string> configuration;
    std::optional<bool> inProgress;
};

// The response of `views` into `xml`: 0, or the encoding's code (`xml` then empty).
int encode(const Views& views, std::string& xml) {
    App::GetPointInTimeViewsResponse response;
    if (views.configuration) response.setstring(Response::viewConfiguration, *views.configuration);
    if (views.inProgress) response.setint64(Response::inProgress, *views.inProgress ? 1 : 0);
    App::GenericEntityResponse status;
    status.setint64(App::GenericEntityResponseFields::errorCode, views.code);
    if (!views.text.empty()) status.setstring(App::GenericEntityResponseFields::errorString, views.text);
    response.setObjectAccessor(Response::response, status);
    xml.clear();
    if (int rc = response.serialize(xml, false)) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned from respMsg::serialize.", rc);
        xml.clear();
        return rc;
    }
    return 0;
}

// The message layer and the decode answer their message numbers and texts.
int frameFailureAnswer(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    Views views;
    views.code = failure.code;
    views.text = failure.text;
    return encode(views, xml);
}

constexpr auto kGetPointInTimeViews = XmlFrame::answeredBy(kTag, frameFailureAnswer)
                                          .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                          .lines(kErrorcodeLines)
                                          .onLayerFailure({kXmlStepMessageCode, kXmlStepText});

Views readViews(XmlCall& call, App::GetPointInTimeViewsRequest& request) {
    Views views;
    const auto* entity =
        request.getObjectAccessor<KzEntities::SubClientEntity>(false, App::GetPointInTimeViewsRequestFields::subclient);
    if (!entity || !entity->isSet(KzEntities::SubClientEntityFields::subclientId)) return views;
    Subclient subclient(static_cast<unsigned long>(entity->getint64(KzEntities::SubClientEntityFields::subclientId)));
    const auto failed = [&](const char* line, int rc) {
        EvDebug::Error(kTag, line, rc);
        views.code = Msg::GUIMSG_INTERNALERROR;
        views.text = call.event.evPrintf(Msg::GUIMSG_INTERNALERROR);
        return views;
    };
    std::string configuration;
    if (int rc = subclient.getvornexViewConfiguration(configuration, nullptr))
        return failed("ErrorCode [%d] returned from getvornexViewConfiguration function", rc);
    views.configuration = configuration;
    bool inProgress = false;
    if (int rc = subclient.isvornexConfigOperationInProgress(inProgress, nullptr))
        return failed("ErrorCode [%d] returned from isvornexConfigOperationInProgress function", rc);
    views.inProgress = inProgress;
    return views;
}

}  // namespace

long EntitySettingHandlers::onMsgGetPointInTimeViewsRequest(MessageInfo* info, std::string& xml) {
    App::GetPointInTimeViewsRequest request;
    long code = 0;
    const long framed = runXmlFrame(kGetPointInTimeViews, info, xml, &request, [&](XmlCall& call) -> long {
        const Views views = readViews(call, request);
        code = views.code;
        if (int rc = encode(views, call.xml)) code = rc;
        return 0L;
    });
    return framed != 0 ? framed : code;
}
