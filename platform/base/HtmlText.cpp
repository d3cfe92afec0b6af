#include "platform/base/HtmlText.h"

std::string htmlText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': shown += "&amp;"; break;
        case '<': shown += "&lt;"; break;
        case '>': shown += "&gt;"; break;
        case '"': shown += "&quot;"; break;
        case '\'': shown += "&#39;"; break;
        default: shown += c;
        }
    }
    return shown;
}
