#pragma once
// The machine's local settings of one installation (the platform focus),
// addressed by a key (section) and a value name. They live in an INI-style
// file named by KZ_PLATFORM_INFO (default "var/platform.ini"):
//
//   [Base]
//   dOMBRELTEMPDIR = /var/tmp/rarazize
//
// Lines starting with ';' or '#' are comments; names and values are trimmed.
// Readers return non-zero when they read the value and leave the output
// untouched otherwise.

#include <string>

class KZPlatformInfo {
public:
    KZPlatformInfo();

    // Non-zero on success; a null or empty focus is refused.
    int setFocus(const char* focus);
    const char* getFocus() const { return m_focus.c_str(); }

    // Numbers are decimal, or hexadecimal after "0x"; a leading '-' is allowed.
    int getNumber(const char* key, const char* name, unsigned long* value) const;
    // The low 32 bits of the number.
    int getNumber(const char* key, const char* name, int* value) const;
    int getNumber(const char* key, const char* name, unsigned int* value) const;
    // A number of the installation's own settings: a key "~NAME" is the
    // section NAME of this file. 1 when it was read, else 0.
    int getRegInt(const char* key, const char* name, int* value) const;
    int getString(const char* key, const char* name, std::string& value) const;
    // Copies the text when it fits in `*capacity` bytes with its terminator and
    // sets `*capacity` to its length; 0 when it does not fit.
    int getString(const char* key, const char* name, char* value, unsigned long* capacity) const;
    // A password setting (a stored form) in the version-3 stored form
    // (KZPassword's '3'); 1 when it was read and sealed so, else 0. The
    // plain text never leaves the call.
    int getPasswordAsV3(const char* key, const char* name, std::string& value) const;
    // 1, true, yes, on and 0, false, no, off (any case).
    int getBoolean(const char* key, const char* name, bool* value) const;
    // Sets `name` in section `key` (added when missing), the file rewritten
    // whole beside itself and renamed into place, one rewrite of the process
    // at a time. 0, else errno's code.
    int setString(const char* key, const char* name, const std::string& value) const;
    // Removes `name` from section `key`; false when it was not there or the
    // file could not be rewritten.
    bool deleteField(const char* key, const char* name) const;
    // The same with a number, written in decimal.
    int setNumber(const char* key, const char* name, long value) const {
        return setString(key, name, std::to_string(value));
    }

    // Whether this machine is a laptop client in cloud mode: the number
    // "nCloudLaptopClient" of the section "Base" is present and not 0.
    bool IsCloudLaptopClient() const;

    // The installation's kind: the number "nPlatformType" of the section
    // "Base" (bit 1: the machine runs under its Rarazize client name), else 0.
    int getKZPlatformType() const;
    // The Rarazize client name of the machine ("sClientName" of "Base"), cut
    // to `size` with its NUL; non-zero when one is set.
    int getRarazizerClientName(char* name, unsigned long size) const;
    // The machine's host name.
    std::string getPhysicalMachine() const;
    // The name this machine gives itself towards a client machine: its
    // Rarazize client name when the platform type's bit 0 is set and one is
    // set, else its host name (at most 255 characters).
    std::string getLocalMachineName() const;
    // The host name of the server's own client ("sHostName" of "Base"), cut
    // to `size` with its NUL; non-zero when one is set.
    int getRarazizerHostName(char* name, unsigned long size) const;
    // The central server's host name: the server's own client's
    // (getRarazizerHostName), else the machine's, cut to `size` with its
    // NUL; non-zero when one was found.
    int findRarazizerHostName(char* name, unsigned long size) const;
    // The central server's client name: the server's own client's
    // (getRarazizerClientName), else the machine's host name, cut to `size`
    // with its NUL; non-zero when one was found.
    int findRarazizerClientName(char* name, unsigned long size) const;
    // The central server's GUID ("sCSGUID" of "Base"); non-zero when one is set.
    int findRarazizerGUID(std::string& guid) const;

    // The settings file; the environment's choice until a path is set here.
    static std::string settingsFile();
    static void setSettingsFile(const std::string& path);

private:
    // The machine's host name into `name`, cut to `size`; non-zero when known.
    int machineNameInto(char* name, unsigned long size) const;

    std::string m_focus;
};
