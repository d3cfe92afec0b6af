#include "reports/mail/RemoteProgram.h"

FkSession::kzsRemoteExecuteAsUserRequestType remoteProgramRequest(const char* program, const std::string& arguments) {
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    auto* command = request.getObjectAccessor<FkSession::Record1>(
        true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
    command->setint64(FkSession::Record1Fields::option, 0);
    command->setstring(FkSession::Record1Fields::executable, program);
    command->setstring(FkSession::Record1Fields::arguments, arguments);
    return request;
}
