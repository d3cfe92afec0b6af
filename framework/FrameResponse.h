#pragma once
// A generic App reply (App::GenericResp) for a status code, written over `text`.

#include <string>

class EvEvent;

// Code 0: error code 0 with the text of 0x3D00058F. Otherwise error code 1
// with `text`, or, when `text` is empty, the text of message `code`. Answers
// 0; when the reply cannot be encoded, `text` is empty and the answer is `code`.
long frameResponse(int code, std::string& text, EvEvent& event);
