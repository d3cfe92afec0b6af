#include "tests/support/WholeApp.h"

#include "framework/EvAppMgr.h"

WholeApp::WholeApp() : m_app(std::make_unique<EvAppMgr>()) {}

WholeApp::~WholeApp() = default;
