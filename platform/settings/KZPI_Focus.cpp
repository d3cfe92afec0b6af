#include "platform/settings/KZPI_Focus.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace {

struct FocusState {
    std::mutex mutex;
    std::set<std::string> texts;  // every focus ever set; keeps returned pointers valid
    const std::string* current = nullptr;

    FocusState() {
        const char* env = std::getenv("KZ_PLATFORM_FOCUS");
        current = &*texts.insert(env && *env ? env : "Instance001").first;
    }
};

FocusState& state() {
    static FocusState s;
    return s;
}

}  // namespace

const char* KZPI_Focus::getFocus() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().current->c_str();
}

void KZPI_Focus::setFocus(const char* focus) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().current = &*state().texts.insert(focus ? focus : "").first;
}
