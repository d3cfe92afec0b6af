#pragma once
// The process's platform focus: the name of the installation whose settings
// the process reads. From KZ_PLATFORM_FOCUS, "Instance001" by default.

class KZPI_Focus {
public:
    // The focus text; the pointer stays valid for the life of the process.
    static const char* getFocus();
    static void setFocus(const char* focus);
};
