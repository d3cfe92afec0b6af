#pragma once
// A run's whole outcome as text, for the tests that keep what a request did
// and compare it whole: its answer, every row it changed and every audit
// record, alert and event it wrote, with the values that differ from run to
// run named stably, so that two runs of one request read alike.
//
//   const RowSnapshot before = RowSnapshot::take();
//   const XmlAnswer answer = callXml("onMsgGetWebServerList", request, envelope);
//   EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
//             expected);
//
// The answer: an XML handler's result and text, each element on a line of
// its own; a legacy handler's result and each frame of its reply with its
// items, their ids and bytes. The rows: "- TABLE row" removed, "+ TABLE row"
// added (an update is both), by table in name order, each table's rows in
// text order. The records, read back from the thread's server database:
// the audit records with their parameters, the alerts with their comments
// and the events the changes added, each table in the order written, a
// record as its columns but its row number, key and time, those at 0 or
// empty left out. Then the error lines the run logged, from any thread, in
// the order logged.
//
// Bytes read as they are where printable, a backslash doubled, a line end,
// tab or carriage return as \n, \t, \r, any other byte as \xNN. Stable names:
// a GUID is <guid#N> and a sealed text <sealed#N> (N by first appearance, so
// that one value named twice reads the same both times), a time within a
// year of the run <time> (seconds or milliseconds since 1970, or a date and
// time), a test's temporary folder or the server's own <tmp> (and a unique
// name made below them with XXXXXX for its six random characters), the
// port of a loopback listener <port>, a place in the source tree an error
// names <src>/FILE (its line left out). A value sealed for a caller's secure
// connection is bytes of a reply that its test opens itself.

#include "tests/support/Envelope.h"
#include "tests/support/RowSnapshot.h"

#include <string>

std::string escapedBytes(const std::string& bytes);
// An XML text escaped, with a line break between two elements (">" then
// "<"), each line indented by two blanks per depth of its element.
std::string xmlLines(const std::string& xml);

// "answer: xml, result N" and the text; when `streamed` holds frames, those
// as legacyAnswerText gives them.
std::string xmlAnswerText(long result, const std::string& xml, const Reply& streamed = {});
// "answer: legacy, result N" and the reply's frames: "status code N: TEXT",
// "items", "end" (each with its code, message type and request value when
// not 0), each item as "  ID NAME: BYTES" with the catalogue's name (and
// its number when it is 4 bytes long).
std::string legacyAnswerText(long result, const Reply& reply);

// A legacy request's body after its request value: "word N, M items" and
// each item as a reply's, when it holds exactly its items; else its bytes,
// and the 32-bit words they read as when they are whole words.
std::string legacyRequestText(const std::string& body);

// The rows `changes` holds outside the records (removed records included).
std::string changedRowsText(const RowChanges& changes);
// The records `changes` added, read back whole: before another request
// changes the database.
std::string recordsText(const RowChanges& changes);
// The error lines of `changes`, "error TAG: TEXT" each.
std::string errorLinesText(const RowChanges& changes);

// `text` with the values that differ from run to run named stably.
std::string withStableNames(const std::string& text);

// `answer` (xmlAnswerText, legacyAnswerText), then the rows and records of
// `changes` and, when the run logged any, its error lines ("log:"), with
// stable names.
std::string outcomeText(const std::string& answer, const RowChanges& changes);
// The same without the error lines: for a table that names one outcome for
// the runs failing at each of a request's reads, whose error lines name
// the read.
std::string outcomeWithoutLogText(const std::string& answer, const RowChanges& changes);
