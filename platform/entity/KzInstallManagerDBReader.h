#pragma once
// What the install database says about the software on clients. A client
// has the media-server (Brankel) component when its platform rows list it.

#include <string>

class DBtran;

class KzInstallManagerDBReader {
public:
    explicit KzInstallManagerDBReader(DBtran* tran = nullptr) : m_tran(tran) {}

    // False as well when the rows cannot be read.
    bool isBrankel(unsigned long clientId) const;
    // The version text of release `releaseId` (simReleaseName): true with
    // `text`, else false with `text` as it was.
    bool GetReleaseStringFromReleaseId(std::string& text, unsigned long releaseId) const;

private:
    DBtran* m_tran;
};
