#include "platform/services/OnDemandServiceClient.h"

namespace {
std::string textOf(const char* text) { return text ? text : ""; }
}  // namespace

void OnDemandServiceClient::init(uint64_t id, const char* text1, const char* text2, const char* text3,
                                 const char* text4, const char* text5) {
    m_id = id;
    const char* texts[] = {text1, text2, text3, text4, text5};
    for (int i = 0; i < 5; ++i) m_texts[i] = textOf(texts[i]);
}

std::string OnDemandServiceClient::getGenericHandlerName(IHJFGenericMessageIds) { return std::string(); }
