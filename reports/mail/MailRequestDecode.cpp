#include "reports/mail/MailRequestDecode.h"

#include "framework/XmlCall.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"

int decodeRequest(XmlCall& call, FkMessageBase& request) {
    XMLDecoder decoder;
    KzXMLContextInfo context;
    context.addParam("MessageInfo", call.info);
    return decoder.unSerialize(request, call.xml, &context);
}
