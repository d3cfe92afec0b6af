/*
 * Keeps the live traces of a thread as a stack linked through m_outer. Notes reach only the
 * innermost, so traces must end in reverse order of their start.
 */
#include "framework/FrameTrace.h"

namespace {

thread_local FrameTrace* t_trace = nullptr;

}  // namespace

FrameTrace::FrameTrace() : m_outer(t_trace) { t_trace = this; }
FrameTrace::~FrameTrace() { t_trace = m_outer; }

void FrameTrace::note(HandlerRole role, unsigned long replyCode) {
    FrameTrace* trace = t_trace;
    if (!trace || trace->m_ran) return;
    trace->m_ran = true;
    trace->m_role = role;
    trace->m_replyCode = replyCode;
}

void FrameTrace::note(const XmlFrame& frame) {
    FrameTrace* trace = t_trace;
    // Tested before the call below, which sets m_ran itself.
    if (!trace || trace->m_ran) return;
    note(HandlerRole::Xml, 0);
    trace->m_xmlFrame = &frame;
}
