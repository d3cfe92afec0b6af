#include "platform/services/WorkflowControler.h"

#include "msg/App.h"
#include "msg/Workflow.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/ClientStatusExchange.h"

int WorkflowControler::StartWorkflow(const Workflow::StartWorkflow* request, std::string& answer) {
    std::string text, errorText;
    if (int rc = request->serialize(text, true)) {
        answer = encodeGenericResponse(App::GenericResp(), rc, "The workflow request could not be written");
        return rc;
    }
    if (long rc =
            ClientStatusExchange::exchangeText(kServiceHost, kStartWorkflow, {}, text, errorText, kTimeoutSeconds)) {
        answer = encodeGenericResponse(App::GenericResp(), rc, errorText);
        return static_cast<int>(rc);
    }
    answer = text;
    return 0;
}
