#include "platform/entity/PropCallBack.h"

int PropCallBack::getPropertiesCallbackUpdate(std::string, unsigned long, std::string, unsigned long, bool) {
    return 0;
}
