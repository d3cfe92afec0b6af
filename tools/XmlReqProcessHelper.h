#pragma once
// The walker's handler that prepares a task request for a script: each
// number, text, password or bytes field whose command-parameter annotation
// is on is enabled, so that the script's text carries it.

#include "platform/msg/XmlTraverse.h"

class XmlReqProcessHelper : public XmlTraverseHandler {
public:
    XmlReqProcessHelper();
    ~XmlReqProcessHelper() override;
    void visit(MsgFieldContext& context) override;
};
