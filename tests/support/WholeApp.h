#pragma once
// The whole handler object for a test that includes only its folder's class
// header: `Folder::of(whole.app())` gives that folder's part, and a member that
// reaches another folder through app() runs on the same whole object. Only this
// holder's source includes framework/EvAppMgr.h, so an edit of a folder's
// *Methods.inc rebuilds the tests of that folder and of its callers alone.

#include <memory>

class EvAppMgr;

class WholeApp {
public:
    WholeApp();
    ~WholeApp();
    WholeApp(const WholeApp&) = delete;
    WholeApp& operator=(const WholeApp&) = delete;

    EvAppMgr& app() { return *m_app; }

private:
    std::unique_ptr<EvAppMgr> m_app;
};
