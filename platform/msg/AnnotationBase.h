#pragma once
// The base of annotation messages: a message and nothing more.

#include "platform/msg/FkMessageBase.h"

class AnnotationBase : public FkMessageBase {
protected:
    AnnotationBase(int set, int cls) : FkMessageBase(set, cls) {}
};
