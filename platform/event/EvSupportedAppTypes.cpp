/*
 * Returns a catalogued application type unchanged and -1 for others.
 */
#include "platform/event/EvSupportedAppTypes.h"

#include "catalogue/AppType.h"

long getEvSupportedAppType(unsigned long appType) {
    return AppType::isCatalogued(appType) ? static_cast<long>(appType) : -1;
}
