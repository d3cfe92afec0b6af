#pragma once
// Shows messages in test failures by their log form.

#include "platform/msg/FkMessageBase.h"

#include <ostream>

inline void PrintTo(const FkMessageBase& msg, std::ostream* os) { *os << msg.logXML(); }
