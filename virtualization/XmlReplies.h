#pragma once
// Shared helpers of the access-node handlers: wide-text XML of a message,
// the chunked XML reply and the stored form of a password from the console.

#include <string>

class EvReturnData;
class FkMessageBase;
struct MessageInfo;

// The serialiser's code; `xml` gets the text widened, also on failure.
int XMLSerializeWrapper(FkMessageBase* message, std::wstring& xml);
// The decoder's code (0 success) of the narrowed text.
int XMLUnserializeWrapper(FkMessageBase* message, const std::wstring& xml);

// Writes `xml` as items of 4,103 characters (the last one shorter), an end
// item holding the first four bytes of the last chunk (zero-padded; zeros
// for an empty text), and hands them on with flush code 9. Always 0.
long sendXML(std::string xml, EvReturnData* reply);

// A password text from the console in its stored form: `first` the clear
// text, `second` the stored form; on failure `second` empty and `first`
// "2E". False without `info` or `length`. Logs neither text.
bool DecryptAndPrepForStorage(MessageInfo* info, char* data, unsigned long length, std::string& first,
                              std::string& second);
