#include "framework/AgentVersionText.h"

const char* GetExchangeVersionStr(unsigned long version) {
    switch (version) {
    case 6: return "Exchange 55";
    case 8: return "Exchange 2000";
    case 10: return "Exchange 2003";
    case 12: return "Exchange 2007";
    case 14: return "Exchange 2010";
    case 15: return "Exchange 2013";
    case 16: return "Exchange 2016";
    case 19: return "Exchange 2019";
    default: return "Exchange unknown version";
    }
}

const char* GetSharePointVersionStr(unsigned long version) {
    switch (version) {
    case 21: return "SharePoint 2007";
    case 22: return "SharePoint 2010";
    case 23: return "SharePoint 2013";
    default: return "SharePoint unknown version";
    }
}
