#include "entity/setting/NasLogin.h"

#include "platform/entity/media/KZMMNDMPHostInfo.h"

void updateNasLoginPassword(const char* clientName, const char* login, const char* password, char* errorText,
                            int errorTextSize) {
    KZMMNDMPHostInfo hosts(1);
    hosts.init();
    if (hosts.setLoginAndPasswd(clientName, login, password) != 0) {
        int code = 0;
        KZMMbase::GetLastError(code, errorText, errorTextSize);
        return;
    }
    if (errorTextSize > 0) errorText[0] = '\0';
}
