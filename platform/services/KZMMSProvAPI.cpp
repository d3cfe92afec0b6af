#include "platform/services/KZMMSProvAPI.h"

#include "platform/net/ClientStatusExchange.h"
#include "platform/services/KZSProvClientAPI.h"

int KZMMSProvAPI::doDaCADForSnapArrays(const std::vector<int>& arrays, int) {
    std::string list;
    for (int array : arrays) list += (list.empty() ? "" : ",") + std::to_string(array);
    m_errorText.clear();
    m_errorCode =
        static_cast<int>(ClientStatusExchange::exchangeText(KZSProvClientAPI::kServiceHost, kCollectArrayDetails, {},
                                                            list, m_errorText, KZSProvClientAPI::kTimeoutSeconds));
    return m_errorCode == 0 ? 1 : 0;
}
