#pragma once
// A summary page: the XML document of one procedure.

#include "db/wrappers/SprocWrapper.h"

#include <string>

// Runs a page's procedure with its inputs in setValues order: 0, or the
// wrapper's status with the database's text in `error`. Only a document that
// is not empty replaces `xml`.
template <class Proc, class Record, class... Inputs>
int runSummaryPage(const char* tag, std::string& xml, std::string& error, const Inputs&... inputs) {
    SprocWrapper<Proc, Record> procedure(tag, nullptr);
    procedure.getCursor()->setValues(inputs...);
    return procedure.getXMLFromCursor(xml, &error, false, true);
}
