#include "tools/XmlReqProcessHelper.h"

#include "msg/Annotation.h"
#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/XMLDecoder.h"

XmlReqProcessHelper::XmlReqProcessHelper() = default;
XmlReqProcessHelper::~XmlReqProcessHelper() = default;

void XmlReqProcessHelper::visit(MsgFieldContext& context) {
    const FieldDef& field = context.getField();
    if (!XMLDecoder::isPrimitive(field.getDataType())) return;
    const char* name = field.getName();
    if (!name || !*name || field.definition().annotationCount == 0) return;
    Annotation::CommandParam param;
    if (context.getAnnotation(param) && param.isSet(Annotation::CommandParamFields::enabled) &&
        param.getint64(Annotation::CommandParamFields::enabled) != 0)
        context.EnableField();
}
