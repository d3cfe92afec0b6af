/*
 * Zeroes the logger's state, at construction and whenever called again.
 */
#include "platform/event/XmlBinaryLogger.h"

void XmlBinaryLogger::initialize() { m_state = 0; }
