/*
 * Keeps two process-wide switches, off at start; one that is set stays on until cleared.
 */
#include "platform/msg/FkMessageTestHooks.h"

#include <atomic>

namespace {
// Atomic, so other threads may read it during a change.
std::atomic<bool> gFailInitialize{false};
std::atomic<bool> gFailSerialize{false};
}  // namespace

void FkMessageTestHooks::failInitialize(bool fail) { gFailInitialize = fail; }
void FkMessageTestHooks::failSerialize(bool fail) { gFailSerialize = fail; }
bool FkMessageTestHooks::initializeFails() { return gFailInitialize; }
bool FkMessageTestHooks::serializeFails() { return gFailSerialize; }
