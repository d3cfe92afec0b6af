#pragma once
// The Exchange form of an Office 365 service account.

#include "msg/App.h"

// The credentials (1#1) and the account's fields 3#3, #11 and #16 as the
// Exchange admin account's 3#3, 2#2 and 5#11.
App::ExchangeAdminAccount ConvertOffice365ServiceAccountToExchangeAdminAccount(App::Office365ServiceAccount* account);
