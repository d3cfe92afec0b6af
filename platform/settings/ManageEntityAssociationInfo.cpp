#include "platform/settings/ManageEntityAssociationInfo.h"

manageEntityAssociationInfo::~manageEntityAssociationInfo() {
    for (auto* list : {&entities2, &entities1, &entities3}) {
        delete *list;
        *list = nullptr;
    }
}
