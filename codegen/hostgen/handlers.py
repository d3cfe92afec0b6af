#!/usr/bin/env python3
"""Gathers the EvAppMgr method declarations of every *Methods.inc file.

Writes the include list that the class body pulls in, and the host's table of
request handlers. A declaration whose name starts with a handler prefix
(onMsg, OnMsg, onControl, lookup, handle, Handle, on, On) and that takes the
request envelope is a handler of one of these forms:

  XML     long|int|bool|void NAME(MessageInfo*, std::string&)   (a void one answers 0)
          long|int|bool|void NAME(MessageInfo*, std::string&, unsigned long)
                  (the host passes the request's type id: the class key of
                  its root element unless it is given)
          long|int|bool|void NAME(MessageInfo*, std::string&, BinaryBuffer*)
                  (a request in binary form, "FKB1...", comes in the buffer and
                  its answer goes back from it; an XML request gets none)
          long|int NAME(MessageInfo*, std::string&, XmlMessageHandler&)
                  (streamed: the host begins the chunked reply on the
                  request's socket and ends it after the handler)
          long|int|bool|void NAME(MessageInfo*, std::string&, Set::Response*)
                  (the host passes a response of that message class and
                  answers it, encoded, whatever the handler did with the text)
          long|int|bool|void NAME(MessageInfo*, Set::Response*)
                  (the same for a handler that reads no request: the host's
                  text goes unread and the response is the answer)
          long|int|bool|void NAME(MessageInfo*, unsigned long, std::string&), with or without a
                  prefix: the host passes the class key of the request's root element
          long|int|bool|void NAME(MessageInfo*, unsigned long, unsigned long, unsigned long,
                  unsigned long, long long, std::string&)
                  (a Halvorn-level request by message type: the host passes the
                  class key of the request's root element unless it is given,
                  Halvorn 2, 0, the envelope's user and 0)
          long|int|bool|void NAME(std::string&), NAME(std::string&, int)
                  (no envelope: the request header names the locale, and the
                  user when the host gives no envelope; the host passes the
                  number, the request's operation)
  legacy  long|int|bool|void NAME(MessageInfo*)   (a void one answers 0)
          long|int|bool|void NAME(void*, MessageInfo*)           (called with a null context)
          long|int|bool|void NAME(MessageInfo*, unsigned long, ...)   (a lookup with further numbers)

A bool handler answers 0 when it returns true, else 1 (one annotated `host: true fails`
the other way round); a legacy one that
returns true has written no reply, and the host sends the success status,
unless its frame's descriptor names a reply code of its own.
An XML and a legacy handler may share a name (one entry of the table).

and a prefixed declaration without parameters is a legacy handler that reads
nothing. A declaration may end with an annotation, `...);  // host: KIND`
(ANNOTATIONS): a legacy entry or a handler without a prefix, a prefixed
member that is not a request, or a page. A prefixed declaration that takes
the envelope in any other form fails the build; declarations without the
envelope, or with the request state a dispatcher hands its workers
(WORKER_STATE), are plain members.

A front class of a request family is a class of a header of the handler
folders (given among --sources), other than EvAppMgr, that derives from
EvReturnData or whose body includes a *Methods.inc file; the host builds one
per request and calls the handler on it. Its handlers are declared in its
body or in the *Methods.inc files it includes (EvAppMgr's body does not
include those), in the legacy forms above or the front class's XML form

  XML     long|int|bool|void NAME(MessageInfo*, unsigned long halvornId, unsigned long locale,
                  unsigned long userId, unsigned long messageType, std::string&)
                  (the host passes Halvorn 2, the envelope's locale and user
                  and the class key of the request's root element unless it
                  is given)
          long|int|bool|void NAME(MessageInfo*, unsigned long halvornId, unsigned long locale,
                  unsigned long userId, unsigned long messageType, long long value, std::string&)
                  (the same, then the envelope's request value)
          long|int|bool|void NAME(MessageInfo*, unsigned long, std::string&)
                  (keyed, as EvAppMgr's)

and its definitions (`NAME::HANDLER(...) { ... }`) name their descriptors as
EvAppMgr's do. A member annotated `host: handler` that takes
(MessageInfo*, std::string&) is an XML handler too, run on a front class
object of its own.

A return handler of client-machine replies names the reply it answers in its
annotation, `...);  // host: reply|chunk|last chunk CODE` (CODE a ReplyCode
name or a number; framework/ClientReplies.h): a legacy handler whatever its
prefix, listed in the host table, and the reply dispatch is written from
those.
The plain functions the library exports for the host (thread bodies,
asynchronous-task entries, builders of parameter XML) are declared in
*Exports.inc files; they are gathered into --exports and written into the
table of direct entries that `appmgr-host call NAME [ARG...]` runs. Their
parameters are numbers, texts (`const char*`, `std::string`, `const
std::string&`), texts given and printed after the call (`std::string&`), text
outputs (`char*`: a zeroed buffer of kDirectTextBuffer bytes; printed after
the call, up to the first NUL), messages in binary form (`BinaryBuffer*`: the
XML given is passed in binary form and the XML the buffer holds after the
call is printed; an empty argument passes null), messages by value
(`Set::Class`: the XML given, decoded; an empty argument passes an empty
message), list and wide-text outputs (`std::vector<std::string>&`, each
text printed; `std::wstring&`, printed as UTF-8), flag outputs (`bool*`: set
before the call, printed after it as its name and 1 or 0),
activity kinds (`KZActivityType`, given as a number), `void*` or `DBtran*`
(passed null: no transaction); they return a number, bool, a pointer or
nothing. An EvAppMgr member of a *Methods.inc file annotated `host: direct`
takes and returns the same and is a direct entry too, run on an EvAppMgr of
the host's; a front class's member so annotated runs on a front class object
of its own.

The handler sources (--sources) give each handler's kind and reply code from
its frame's descriptor, `constexpr auto kX = LegacyFrame<...>::tagged(TAG)
.replies(CODE)...` or the same of a `LegacyLookup<...>`, without `.replies`
kStatusReply: a handler's descriptor is the one its definition
(`EvAppMgr::NAME(...) { ... }`) names, whatever its log tag. CODE is a number,
a `ReplyCode::` name, kStatusReply (no reply of its own) or a constant of the
same source that resolves to one of those; anything else, and a definition
that names two descriptors, fails the build. An XML handler's writer,
transaction and rights check come from the XmlFrame descriptor its definition
names, or the functions of its source it calls name:
`constexpr auto kX = XmlFrame::START(TAG...).owned().rights(CHECK)...`, or a
call of a constexpr helper of the source or of a header of the handler
folders that returns such a chain (or a record whose first field is one),
its parameters replaced by the call's arguments. The host table's check
(tests/framework) runs every handler and compares the frame that ran with
what the table states.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from brackets import closing_index  # noqa: E402
from outputs import write  # noqa: E402
import folders as folder_classes  # noqa: E402

DECLARATION = re.compile(r'^[ \t]*([A-Za-z_][\w:<>]*)[ \t]+(\w+)[ \t]*\(([^)]*)\)[ \t]*(?:const[ \t]*)?;', re.M)
DESCRIPTOR = re.compile(r'\bconstexpr\s+auto\s+(?P<name>\w+)\s*=\s*(?P<kind>LegacyFrame|LegacyLookup)<[^>]*>::tagged\(')
DEFINITION = re.compile(r'\bEvAppMgr::(\w+)\s*\(')
CLASS_HEAD = re.compile(r'\bclass[ \t]+(\w+)[ \t]*(?:final[ \t]*)?(?::([^{;]*))?\{')
METHODS_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+Methods\.inc)"', re.M)
CONSTANT = re.compile(r'\bconstexpr\b[^;=(){}]*?\b(\w+)\s*(?:=\s*([^;{}]+?)|\{([^;{}]*)\})\s*;')
REPLY_CODE = re.compile(r'(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*|ReplyCode::\w+')
# Comments, raw strings, strings and character literals of a C++ source.
CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', re.S)
PREFIXES = ('onMsg', 'OnMsg', 'onControl', 'lookup', 'handle', 'Handle', 'on', 'On')
RETURNS = ('long', 'int', 'bool', 'void')
NUMBERS = ('unsigned long', 'unsigned int', 'unsigned', 'long', 'int')
# Request state that a dispatcher hands to the workers it routes to: a member
# that takes one is a plain member, not a handler of the host's table.
WORKER_STATE = ('SetInstancePropertiesHeaderItem*', 'EvSubClient&')
# The response a handler fills and the host answers (`Set::Class*`), by handler.
RESPONSE_OBJECT = re.compile(r'(\w+)::(\w+)\*')
RESPONSE_CLASSES = {}
# The annotation that may follow a declaration on its last line,
# `...);  // host: KIND`:
#   legacy entry   a member without a handler prefix that the host calls with
#                  an envelope as a legacy handler: 1 is a success that wrote
#                  no reply (the host sends the success status), 0 a failure
#                  it answered itself
#   handler        a member without a handler prefix that the host calls as a
#                  handler of its form (an XML entry, a reply the host relays)
#   not a request  a prefixed member that another service calls: a plain member
#   page           a legacy member that appends a page to the reply its
#                  dispatcher began: listed as a page, it answers nothing alone
#   true fails     a bool XML handler that returns false once it answered and
#                  true when it could not: the host answers 0 for false
#   direct         a plain member that the host runs by name as a direct
#                  entry (`appmgr-host call`), its parameters those of an
#                  exported function
#   reply CODE, chunk CODE, last chunk CODE
#                  a return handler of the client-machine reply of type CODE
#                  (a reply of its own, a data chunk of that inner type, the
#                  last chunk of it)
ANNOTATION = re.compile(r'[ \t]*//[ \t]*host:[ \t]*([a-z ]+?)(?:[ \t]+([A-Z]\w*|\d+))?[ \t]*$', re.M)
REPLY_KINDS = {'reply': 'Reply', 'chunk': 'Chunk', 'last chunk': 'LastChunk'}
ANNOTATIONS = ('legacy entry', 'handler', 'not a request', 'page', 'true fails', 'direct') + tuple(REPLY_KINDS)
FRONT_FORM = ['MessageInfo*', 'unsigned long', 'unsigned long', 'unsigned long', 'unsigned long', 'std::string&']
HALVORN_FORM = ['MessageInfo*', 'unsigned long', 'unsigned long', 'unsigned long', 'unsigned long', 'long long',
                'std::string&']


class HandlerError(Exception):
    pass


def parameter_name(parameter):
    """The name of one parameter, empty when it has none."""
    words = re.findall(r'\w+', parameter)
    return words[-1] if len(words) > 1 and words[-1] not in ('long', 'int', 'unsigned', 'bool', 'char') else ''


def parameter_type(parameter):
    """The type of one parameter, without its name and with tight pointers."""
    text = re.sub(r'\s+', ' ', parameter.replace('class ', '').replace('struct ', '')).strip()
    text = re.sub(r'\s*([*&])\s*', r'\1 ', text).strip()
    parts = text.split(' ')
    if len(parts) > 1 and re.fullmatch(r'\w+', parts[-1]) and parts[-1] not in ('long', 'int', 'unsigned'):
        parts = parts[:-1]
    return ' '.join(parts).replace('* ', '*').replace('& ', '&').strip()


def classify(returns, name, parameters, annotation=None, front=None):
    """('xml' | 'legacy', form, number count) for a handler; None for a plain member."""
    types = [parameter_type(p) for p in parameters.split(',')] if parameters.strip() else []
    if front:
        if not (name.startswith(PREFIXES) or annotation == 'handler') or annotation == 'not a request':
            return None
        if types == FRONT_FORM:
            return check_return(returns, name, ('xml', 'front', 1))
        if types == HALVORN_FORM:
            return check_return(returns, name, ('xml', 'front value', 1))
        kind = classify(returns, name, parameters, annotation)
        if annotation == 'handler' and kind is not None and kind[1] == 'xml':
            return kind
        if annotation is None and kind is not None and kind[1] == 'keyed':
            return kind
        if kind is not None and (kind[0] != 'legacy' or annotation is not None):
            raise HandlerError(f'handler {name} of front class {front} takes ({", ".join(types)}); one takes '
                               f'({", ".join(FRONT_FORM)}), the same with a long long before the text, '
                               '(MessageInfo*, unsigned long, std::string&) or a legacy form')
        return kind
    if annotation == 'legacy entry':
        if types != ['MessageInfo*']:
            raise HandlerError(f'legacy entry {name} takes ({", ".join(types)}); one takes (MessageInfo*)')
        return check_return(returns, name, ('legacy', 'succeeds', 0))
    if annotation == 'page' and (not types or types[0] != 'MessageInfo*'):
        raise HandlerError(f'page {name} does not take the envelope')
    if types == ['MessageInfo*', 'unsigned long', 'std::string&']:
        return check_return(returns, name, ('xml', 'keyed', 0))
    if not (name.startswith(PREFIXES) or annotation == 'handler') or annotation == 'not a request':
        return None
    if not types:
        return check_return(returns, name, ('legacy', 'none', 0))
    if types in (['std::string&'], ['std::string&', 'int']):
        return check_return(returns, name, ('xml', 'text', len(types) - 1))
    if 'MessageInfo*' not in types or any(t in WORKER_STATE for t in types):
        return None
    if types == ['MessageInfo*', 'std::string&']:
        return check_return(returns, name, ('xml', 'xml', 0))
    if types == ['MessageInfo*', 'std::string&', 'unsigned long']:
        return check_return(returns, name, ('xml', 'typed', 1))
    if types == HALVORN_FORM:
        return check_return(returns, name, ('xml', 'halvorn', 1))
    if types == ['MessageInfo*', 'std::string&', 'BinaryBuffer*']:
        return check_return(returns, name, ('xml', 'binary', 0))
    if types == ['MessageInfo*', 'std::string&', 'XmlMessageHandler&']:
        if returns not in ('long', 'int'):
            raise HandlerError(f'streamed handler {name} returns {returns}; one returns long or int')
        return ('xml', 'streamed', 0)
    if len(types) == 3 and types[:2] == ['MessageInfo*', 'std::string&'] and RESPONSE_OBJECT.fullmatch(types[2]):
        RESPONSE_CLASSES[name] = types[2][:-1]
        return check_return(returns, name, ('xml', 'response', 0))
    if len(types) == 2 and types[0] == 'MessageInfo*' and RESPONSE_OBJECT.fullmatch(types[1]):
        RESPONSE_CLASSES[name] = types[1][:-1]
        return check_return(returns, name, ('xml', 'filled', 0))
    if types == ['MessageInfo*']:
        return check_return(returns, name, ('legacy', 'info', 0))
    if types == ['void*', 'MessageInfo*']:
        return check_return(returns, name, ('legacy', 'context', 0))
    if types[0] == 'MessageInfo*' and all(t in NUMBERS for t in types[1:]):
        return check_return(returns, name, ('legacy', 'numbers', len(types) - 1))
    raise HandlerError(f'handler {name}({", ".join(types)}) takes the envelope in a form the host table cannot call')


def check_return(returns, name, kind):
    if returns not in RETURNS:
        raise HandlerError(f'handler {name} returns {returns}; a handler returns long, int, bool or void')
    return kind


def body(returns, call, answers):
    """The body of a table function; a legacy bool handler that answers true gets the success status
    unless its frame sent a reply of its own."""
    if returns == 'void':
        return f'{call}; return 0;'
    if returns == 'bool':
        return f'return answeredSuccess({call}, {"i" if answers else "nullptr"});'
    return f'return {call};'


def call_expression(name, form, count, front=None):
    if form == 'front':
        return f'{front}().{name}(i, 2, envelopeLocale(i), envelopeUser(i), n[0], x)'
    if form == 'front value':
        return f'{front}().{name}(i, 2, envelopeLocale(i), envelopeUser(i), n[0], envelopeRequestValue(i), x)'
    if form == 'xml':
        return f'{front}().{name}(i, x)' if front else f'm.{name}(i, x)'
    if form == 'typed':
        return f'm.{name}(i, x, n[0])'
    if form == 'halvorn':
        return f'm.{name}(i, n[0], 2, envelopeLocale(i), envelopeUser(i), 0, x)'
    if form == 'binary':
        return f'b.answered(m.{name}(i, x, b.buffer()))'
    if form == 'streamed':
        return f'streamedReply(i, [&](XmlMessageHandler& c) {{ return m.{name}(i, x, c); }})'
    if form == 'response':
        return f'answeredIn(r, x, m.{name}(i, x, &r))'
    if form == 'filled':
        return f'answeredIn(r, x, m.{name}(i, &r))'
    if form == 'keyed':
        return f'{front + "()" if front else "m"}.{name}(i, requestClassKey(x), x)'
    if form == 'text':
        return f'm.{name}(x' + ''.join(f', static_cast<int>(n[{k}])' for k in range(count)) + ')'
    if form == 'none':
        return f'm.{name}()'
    if form == 'context':
        return f'm.{name}(nullptr, i)'
    if form == 'succeeds':
        return f'answeredSuccess(m.{name}(i) == 1, i)'
    return f'm.{name}(i' + ''.join(f', n[{k}]' for k in range(count)) + ')'


EXPORT = re.compile(r'^[ \t]*((?:unsigned[ \t]+)?[A-Za-z_][\w:]*[ \t]*\**)[ \t]*(\w+)[ \t]*\(([^)]*)\)[ \t]*;', re.M)
DIRECT_NUMBERS = {'int': 'int', 'long': 'long', 'unsigned long': 'unsigned long', 'unsigned int': 'unsigned int',
                  'unsigned': 'unsigned', 'long long': 'long long', 'bool': 'bool'}
# Enumerations the host passes as numbers of their underlying type.
DIRECT_ENUMS = {'KZActivityType': 'unsigned long'}
# The message sets of the messages direct entries take (their headers are included).
DIRECT_MESSAGE_SPACES = set()


def direct_entry(rel, returns, name, parameters, owner_class=None):
    """The table function of one exported plain function, or of a member of `owner_class`."""
    types = [parameter_type(p) for p in parameters.split(',')] if parameters.strip() else []
    if types == ['void']:
        types = []
    setup, arguments, outputs = [], [], []
    for k, t in enumerate(types):
        if t in DIRECT_NUMBERS:
            setup.append(f'{DIRECT_NUMBERS[t]} a{k}; if (!directNumber(args, {k}, a{k})) return false;')
            arguments.append(f'a{k}')
        elif t in DIRECT_ENUMS:
            setup.append(f'{DIRECT_ENUMS[t]} a{k}; if (!directNumber(args, {k}, a{k})) return false;')
            arguments.append(f'static_cast<{t}>(a{k})')
        elif t in ('const char*', 'std::string', 'const std::string&'):
            arguments.append(f'directText(args, {k}){".c_str()" if t == "const char*" else ""}')
        elif t == 'std::string&':
            setup.append(f'std::string a{k} = directText(args, {k});')
            arguments.append(f'a{k}')
            outputs.append(f'out.push_back(a{k});')
        elif t == 'BinaryBuffer*':
            setup.append(f'BinaryBuffer a{k}; const bool binary{k} = !directText(args, {k}).empty(); '
                         f'if (binary{k}) setBinaryBufferXml(a{k}, directText(args, {k}));')
            arguments.append(f'binary{k} ? &a{k} : nullptr')
            outputs.append(f'if (binary{k}) {{ std::string x{k}; binaryBufferXml(a{k}, x{k}); out.push_back(x{k}); }}')
        elif t == 'char*':
            setup.append(f'std::vector<char> a{k}(kDirectTextBuffer, 0);')
            arguments.append(f'a{k}.data()')
            outputs.append(f'out.emplace_back(a{k}.data(), strnlen(a{k}.data(), a{k}.size()));')
        elif t == 'std::vector<std::string>&':
            setup.append(f'std::vector<std::string> a{k};')
            arguments.append(f'a{k}')
            outputs.append(f'out.insert(out.end(), a{k}.begin(), a{k}.end());')
        elif t == 'std::wstring&':
            setup.append(f'std::wstring a{k};')
            arguments.append(f'a{k}')
            outputs.append(f'out.push_back(wideToUtf8(a{k}));')
        elif re.fullmatch(r'\w+::\w+', t) and not t.startswith('std::'):
            DIRECT_MESSAGE_SPACES.add(t.split('::')[0])
            setup.append(f'{t} a{k}; if (!directText(args, {k}).empty() && '
                         f'a{k}.unserialize(directText(args, {k})) != 0) return false;')
            arguments.append(f'a{k}')
        elif t == 'bool*':
            label = parameter_name(parameters.split(',')[k]) or f'output{k}'
            setup.append(f'bool a{k} = true;')
            arguments.append(f'&a{k}')
            outputs.append(f'out.push_back(std::string("{label} ") + (a{k} ? "1" : "0"));')
        elif t in ('void*', 'DBtran*'):
            arguments.append('nullptr')
        else:
            raise HandlerError(f'{rel}: export {name}({", ".join(types)}): the host cannot pass a {t}')
    call = f'{owner_class + "()." if owner_class else ""}{name}({", ".join(arguments)})'
    returns = re.sub(r'\s+', ' ', returns).strip()
    if returns == 'void':
        result = f'{call}; result = 0;'
    elif returns.endswith('*'):
        result = f'result = {call} ? 1 : 0;'
    elif returns in DIRECT_NUMBERS:
        result = f'result = static_cast<long>({call});'
    else:
        raise HandlerError(f'{rel}: export {name} returns {returns}; the host reads a number, bool or pointer')
    unused = '' if types else ' (void)args;'
    unused += '' if outputs else ' (void)out;'
    return (f'bool direct_{name}(const std::vector<std::string>& args, std::vector<std::string>& out, long& result) '
            f'{{{unused} ' + ' '.join(setup + [result] + outputs + ['return true;']) + ' }', len(types))


def reply_table(handlers, replies):
    """The dispatch of client-machine replies, a source of its own: its reader links the reply handlers alone."""
    lines = ['// Generated from the *Methods.inc files; do not edit.', '#include "catalogue/ReplyCode.h"',
             '#include "framework/EvAppMgr.h"', '#include "framework/HandlerTable.h"', '', 'namespace {']
    for _, name in replies:
        _, returns, (_, form, count), _ = handlers[name]['legacy']
        unused = ' (void)n;' + (' (void)i;' if form == 'none' else '')
        lines.append(f'long reply_{name}(EvAppMgr& m, MessageInfo* i, const unsigned long* n) '
                     f'{{{unused} {body(returns, call_expression(name, form, count), form != "none")} }}')
    lines += ['}  // namespace', '', 'const ClientReplyEntry kClientReplyTable[] = {']
    lines += [f'    {{{{ClientReplyKind::{kind}, {code}}}, &reply_{name}}},' for (kind, code), name in replies]
    if not replies:
        lines.append('    {{ClientReplyKind::Reply, 0}, nullptr},')
    lines += ['};', f'const size_t kClientReplyCount = {len(replies)};', '']
    return '\n'.join(lines)


def closing(rel, text, at):
    """The index just past the bracket that closes the one at `at`."""
    end = closing_index(text, at)
    if end is None:
        raise HandlerError(f'{rel}: the {text[at]} at offset {at} is not closed')
    return end


def arguments(text):
    """The top-level comma-separated parts of `text`."""
    parts, depth, part = [], 0, ''
    for ch in text:
        depth += ch in '({[<'
        depth -= ch in ')}]>'
        if ch == ',' and depth == 0:
            parts.append(part.strip())
            part = ''
        else:
            part += ch
    return parts + [part.strip()]


def legacy_reply(rel, text, at):
    """The CODE of `.replies(CODE)` among the modifiers after the descriptor's start, whose `(` is at `at`;
    kStatusReply without one."""
    end = closing(rel, text, at)
    while modifier := re.match(r'\s*\.\s*(\w+)\s*\(', text[end:]):
        opening = end + modifier.end() - 1
        end = closing(rel, text, opening)
        if modifier.group(1) == 'replies':
            return text[opening + 1:end - 1].strip()
    return 'kStatusReply'


def reply_code(rel, frame, expression, constants, seen=()):
    """A descriptor's reply code as the table writes it: '0' for kStatusReply."""
    if expression == 'kStatusReply':
        return '0'
    if REPLY_CODE.fullmatch(expression):
        return expression
    if expression in constants and expression not in seen:
        return reply_code(rel, frame, constants[expression], constants, seen + (expression,))
    raise HandlerError(f'{rel}: descriptor {frame} has the reply code {expression}, which is not a number, '
                       'a ReplyCode name, kStatusReply or a constant of its file that is one')


def definition_pattern(classes):
    """The definition of a member of EvAppMgr or of a front class."""
    return re.compile(r'\b(?:' + '|'.join(sorted(classes)) + r')::(\w+)\s*\(')


def front_classes(root, sources):
    """{class: (header, (start, end) of its body, [the *Methods.inc files its body includes])}."""
    fronts = {}
    for path in sources:
        if not path.endswith('.h'):
            continue
        rel = os.path.relpath(os.path.join(root, path), root)
        with open(os.path.join(root, path), encoding='utf-8') as fh:
            text = re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)), fh.read())
        for match in CLASS_HEAD.finditer(text):
            name, bases = match.group(1), match.group(2) or ''
            if name == 'EvAppMgr':
                continue
            end = closing(rel, text, match.end() - 1)
            included = METHODS_INCLUDE.findall(text, match.end(), end)
            if not included and not re.search(r'\bpublic[ \t]+EvReturnData\b', bases):
                continue
            if name in fronts:
                raise HandlerError(f'{rel}: front class {name} is also defined in {fronts[name][0]}')
            fronts[name] = (rel, (match.end(), end), included)
    return fronts


def source_descriptors(rel, text, xml_frames, definition=DEFINITION):
    """({legacy handler: (role, reply code)}, {XML handler: frame}) of one handler source, comments removed."""
    constants = {m.group(1): (m.group(2) or m.group(3)).strip() for m in CONSTANT.finditer(text)}
    frames = {}
    for match in DESCRIPTOR.finditer(text):
        name = match.group('name')
        role = 'Lookup' if match.group('kind') == 'LegacyLookup' else 'Legacy'
        frames[name] = (role, reply_code(rel, name, legacy_reply(rel, text, match.end() - 1), constants))
    found, xml_found = {}, {}
    bodies = function_bodies(rel, text) if xml_frames else {}
    for match in definition.finditer(text):
        after = closing(rel, text, match.end() - 1)
        opening = re.match(r'\s*(?:const\s*)?(?:noexcept\s*)?\{', text[after:])
        if not opening or not (frames or xml_frames):
            continue
        body_at = after + opening.end() - 1
        body = text[body_at:closing(rel, text, body_at)]
        name = match.group(1)
        named = sorted(var for var in frames if re.search(rf'\b{var}\b', body))
        if len(named) > 1:
            raise HandlerError(f'{rel}: handler {name} names the descriptors {", ".join(named)}; it runs one')
        if named:
            if name in found and found[name] != frames[named[0]]:
                raise HandlerError(f'{rel}: handler {name} has two definitions with different descriptors')
            found[name] = frames[named[0]]
        parameters = text[match.end():after]
        if 'std::string' not in parameters and not RESPONSE_OBJECT.search(parameters):
            continue
        named = sorted(named_frames(body, xml_frames, bodies))
        described = {tuple(sorted(xml_frames[var].items())) for var in named}
        if len(described) > 1:
            raise HandlerError(f'{rel}: XML handler {name} names the descriptors {", ".join(named)}, which differ')
        if named:
            xml_found[name] = xml_frames[named[0]]
    return found, xml_found


# A constant that may hold a frame: a descriptor, or a record whose first field is one.
XML_DESCRIPTOR = re.compile(r'\bconstexpr\s+(auto|\w+)\s+(\w+)\s*=')
# A function that may return a frame, or a record whose first field is one.
XML_HELPER = re.compile(r'\bconstexpr\s+\w+\s+(\w+)\s*\(')
# A function's definition, of the members and of the plain functions of a source.
# EvAppMgr's members are defined on their folder's class (folders.py).
MEMBER_OWNER = r'(?:EvAppMgr|\w+Handlers)::'
FUNCTION = re.compile(r'(?<![\w.>:])(?:' + MEMBER_OWNER + r')?(\w+)\s*\(')
# The failure writer each named start of an XmlFrame descriptor gives.
FRAME_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'framework', 'XmlFrame.h')


def frame_starts(header):
    """{start: failure writer} of the XmlFrame starts that `header` declares with a writer of their own
    (`static constexpr XmlFrame generic(const char* tag) { return {tag, genericFailure}; }`)."""
    with open(header, encoding='utf-8') as fh:
        text = fh.read()
    starts = {}
    for start in re.finditer(r'static constexpr XmlFrame (\w+)\(const char\* tag\b', text):
        body = text[start.end():text.find('static constexpr', start.end())]
        writer = re.search(r'\{tag, (\w+Failure)\}', body)
        if writer:
            starts[start.group(1)] = writer.group(1)
    if not starts:
        raise HandlerError(f'{header}: no XmlFrame start names its failure writer')
    return starts


XML_STARTS = frame_starts(FRAME_HEADER)


def statement(rel, text, at):
    """The text from `at` up to the `;` that ends its statement."""
    k = at
    while k < len(text):
        if text[k] in '({':
            k = closing(rel, text, k)
            continue
        if text[k] == ';':
            return text[at:k]
        k += 1
    raise HandlerError(f'{rel}: the statement at offset {at} does not end')


def template_end(text, at):
    """The index just past the `>` that closes the `<` at `at`."""
    end = closing_index(text, at, '<', '>')
    return len(text) if end is None else end


def xml_helpers(rel, text):
    """{name: (parameters as (name, default), returned expression)} of the constexpr functions of `text`: those
    that return a frame, or a record whose first field is one, serve the descriptors."""
    helpers = {}
    for match in XML_HELPER.finditer(text):
        close = closing(rel, text, match.end() - 1)
        opening = re.match(r'\s*\{\s*return\b', text[close:])
        if not opening:
            continue
        parameters = []
        for part in arguments(text[match.end():close - 1]):
            if not part:
                continue
            declared, _, default = part.partition('=')
            pointer = re.search(r'\(\s*\*\s*(\w+)\s*\)', declared)
            parameters.append((pointer.group(1) if pointer else re.findall(r'\w+', declared)[-1], default.strip()))
        helpers[match.group(1)] = (parameters, statement(rel, text, close + opening.end()).strip())
    return helpers


def xml_frame(rel, name, expression, helpers, depth=0):
    """{'writer', 'transaction', 'rights'} of a descriptor's expression: XmlFrame::START(...) or a helper's call,
    then the chain of its modifiers."""
    if depth > 8:
        raise HandlerError(f'{rel}: descriptor {name} does not resolve')
    expression = expression.strip()
    start = re.match(r'XmlFrame::(\w+)\s*\(', expression)
    if start:
        close = closing(rel, expression, start.end() - 1)
        given = arguments(expression[start.end():close - 1])
        if start.group(1) == 'answeredBy':
            writer = given[1]
        elif start.group(1) in XML_STARTS:
            writer = XML_STARTS[start.group(1)]
        else:
            raise HandlerError(f'{rel}: descriptor {name} starts with XmlFrame::{start.group(1)}, no writer of the frame')
        frame = {'writer': writer, 'transaction': 'None', 'rights': ''}
    else:
        call = re.match(r'(?:\w+::)*(\w+)\s*', expression)
        if not call or call.group(1) not in helpers:
            raise HandlerError(f'{rel}: descriptor {name} is neither XmlFrame::... nor a frame helper of its folder')
        at = call.end()
        if expression[at:at + 1] == '<':
            at = template_end(expression, at)
        close = closing(rel, expression, at)
        given = [a for a in arguments(expression[at + 1:close - 1]) if a]
        parameters, returned = helpers[call.group(1)]
        for k, (parameter, default) in enumerate(parameters):
            value = given[k] if k < len(given) else default
            returned = re.sub(rf'(?<![\w.]){parameter}\b', lambda _: value, returned)
        if returned.startswith('{'):
            returned = arguments(returned[1:closing(rel, returned, 0) - 1])[0]
        frame = xml_frame(rel, name, returned, helpers, depth + 1)
    for modifier in re.finditer(r'\.\s*(\w+)\s*\(([^()]*)\)', expression[close:]):
        if modifier.group(1) == 'owned':
            frame['transaction'] = 'Owned'
        elif modifier.group(1) == 'rights':
            frame['rights'] = modifier.group(2).strip()
    frame['writer'] = frame['writer'].split('<')[0].strip()
    if frame['rights'] == 'nullptr':
        frame['rights'] = ''
    return frame


def xml_descriptors(rel, text, helpers):
    """{descriptor name: frame} of the XmlFrame descriptors of one source."""
    frames = {}
    for match in XML_DESCRIPTOR.finditer(text):
        expression = statement(rel, text, match.end())
        call = re.match(r'\s*(?:\w+::)*(\w+)', expression)
        if 'XmlFrame::' not in expression and (not call or call.group(1) not in helpers):
            continue
        try:
            frames[match.group(2)] = xml_frame(rel, match.group(2), expression, helpers)
        except HandlerError:
            if match.group(1) in ('auto', 'XmlFrame'):
                raise
    return frames


def function_bodies(rel, text):
    """{name: [body]} of the functions and members a source defines."""
    bodies = {}
    for match in FUNCTION.finditer(text):
        if match.group(1) in ('if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch'):
            continue
        after = closing(rel, text, match.end() - 1)
        opening = re.match(r'\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>*& ]+?\s*)?\{', text[after:])
        if opening:
            at = after + opening.end() - 1
            bodies.setdefault(match.group(1), []).append(text[at:closing(rel, text, at)])
    return bodies


def named_frames(body, xml_frames, bodies, depth=0):
    """The descriptors `body` names, or those of the functions of its source that it calls when it names none."""
    named = {var for var in xml_frames if re.search(rf'\b{var}\b', body)}
    if named or depth >= 2:
        return named
    for called in set(re.findall(r'\b(\w+)\s*\(', body) + re.findall(r'&' + MEMBER_OWNER + r'(\w+)', body)):
        for other in bodies.get(called, []):
            if other != body:
                named |= named_frames(other, xml_frames, bodies, depth + 1)
    return named


def code_only(text):
    """`text` without comments, and with every string and character literal empty."""
    return CODE_NOISE.sub(lambda m: ' ' if m.group(0).startswith('/') else '""', text)


def descriptors(root, sources, classes=('EvAppMgr',)):
    """({legacy handler: (role, reply code)}, {XML handler: frame}) from the descriptors the handlers' definitions
    name. The frame helpers of the headers serve every source."""
    texts = {}
    for path in sources:
        rel = os.path.relpath(os.path.join(root, path), root)
        with open(os.path.join(root, path), encoding='utf-8') as fh:
            texts[rel] = code_only(fh.read())
    shared = {}
    for rel, text in texts.items():
        if rel.endswith('.h'):
            shared.update(xml_helpers(rel, text))
    found, xml_found = {}, {}
    for rel, text in texts.items():
        if rel.endswith('.h'):
            continue
        frames = xml_descriptors(rel, text, {**shared, **xml_helpers(rel, text)})
        legacy, xml = source_descriptors(rel, text, frames, definition_pattern(classes))
        for name, described in legacy.items():
            if found.get(name, described) != described:
                raise HandlerError(f'{rel}: handler {name} is also defined elsewhere with another descriptor')
            found[name] = described
        for name, frame in xml.items():
            if xml_found.get(name, frame) != frame:
                raise HandlerError(f'{rel}: XML handler {name} is also defined elsewhere with another descriptor')
            xml_found[name] = frame
    return found, xml_found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', required=True)
    # The handler folders, each a class of EvAppMgr, and where their headers and EvAppMgr's bases and
    # forwarders go (folders.py); without them only the tables are written.
    ap.add_argument('--folders', nargs='*', default=[])
    ap.add_argument('--gen')
    ap.add_argument('--aggregate')
    ap.add_argument('--declarations')
    ap.add_argument('--forwarders')
    ap.add_argument('--table', required=True)
    ap.add_argument('--sources', nargs='*', default=[])
    ap.add_argument('--exports', required=True)
    ap.add_argument('--replies', required=True)
    ap.add_argument('files', nargs='*')
    args = ap.parse_args()

    all_files = sorted(os.path.relpath(f, args.root) for f in args.files)
    files = [f for f in all_files if not f.endswith('Exports.inc')]
    export_files = [f for f in all_files if f.endswith('Exports.inc')]
    handlers = {}
    replies = []  # ((reply kind, type), handler name)
    pages = set()
    true_fails = set()
    member_directs = []  # (file, returns, name, parameters, class)
    try:
        front_types = front_classes(args.root, sorted(args.sources))
        # The declarations to read: EvAppMgr's *Methods.inc files, and each front class's
        # body with the files it includes, as (file, its text, span, front class).
        owner = {inc: front for front, (_, _, included) in front_types.items() for inc in included}
        regions = []
        for rel in files + sorted({rel for rel, _, _ in front_types.values()}):
            with open(os.path.join(args.root, rel), encoding='utf-8') as fh:
                raw = fh.read()
            if rel in files:
                regions.append((rel, raw, (0, len(raw)), owner.get(rel)))
            regions += [(rel, raw, span, front) for front, (header, span, _) in front_types.items() if header == rel]
        for rel, raw, (start, end), front in regions:
            # Comments become blanks, so that a declaration's annotation is found past its end.
            text = re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)), raw)
            for match in DECLARATION.finditer(text, start, end):
                returns, name, parameters = match.groups()
                annotated = ANNOTATION.match(raw, match.end())
                annotation, reply_type = annotated.groups() if annotated else (None, None)
                try:
                    if annotation is not None and annotation not in ANNOTATIONS:
                        raise HandlerError(f'{name} is annotated "host: {annotation}", which is none of '
                                           f'{", ".join(ANNOTATIONS)}')
                    if (annotation in REPLY_KINDS) != (reply_type is not None):
                        raise HandlerError(f'{name} is annotated "host: {annotated.group(0).split("host:")[1].strip()}"; '
                                           'only a client reply names a type, and it must')
                    if annotation == 'direct':
                        member_directs.append((rel, returns, name, parameters, front or 'EvAppMgr'))
                        continue
                    replying = annotation in REPLY_KINDS
                    kind = classify(returns, name, parameters, 'handler' if replying else annotation, front)
                    if replying and (kind is None or kind[0] != 'legacy' or front):
                        raise HandlerError(f'client reply {name} is not a legacy handler of EvAppMgr')
                except HandlerError as e:
                    raise HandlerError(f'{rel}: {e}')
                if annotation == 'page':
                    pages.add(name)
                if annotation == 'true fails':
                    if kind is None or kind[0] != 'xml' or returns != 'bool':
                        sys.exit(f'hostgen: {rel}: {name} is annotated "host: true fails" but is no bool XML handler')
                    true_fails.add(name)
                if kind is None:
                    continue
                if replying:
                    replies.append(((REPLY_KINDS[annotation], reply_type if reply_type[0].isdigit()
                                     else f'ReplyCode::{reply_type}'), name))
                forms = handlers.setdefault(name, {})
                if kind[0] in forms:
                    raise HandlerError(f'{rel}: handler {name} is declared twice (also in {forms[kind[0]][0]})')
                forms[kind[0]] = (rel, returns, kind, front)
        owners = ('EvAppMgr',) + tuple(folder_classes.class_name(f) for f in args.folders)
        described, xml_described = descriptors(args.root, sorted(args.sources), owners + tuple(front_types))
        if args.folders:
            folder_classes.write_all(args.root, write, args.folders, files, owner, args.gen, args.forwarders,
                                     args.declarations, args.aggregate)
    except (HandlerError, folder_classes.FolderError) as e:
        sys.exit(f'hostgen: {e}')
    directs = {}
    try:
        for rel in export_files:
            with open(os.path.join(args.root, rel), encoding='utf-8') as fh:
                text = re.sub(r'//[^\n]*', '', fh.read())
            for returns, name, parameters in EXPORT.findall(text):
                if name in directs:
                    raise HandlerError(f'{rel}: export {name} is declared twice')
                directs[name] = direct_entry(rel, returns, name, parameters)
        for rel, returns, name, parameters, owner_class in member_directs:
            if name in directs:
                raise HandlerError(f'{rel}: direct entry {name} is also an export')
            directs[name] = direct_entry(rel, returns, name, parameters, owner_class)
    except HandlerError as e:
        sys.exit(f'hostgen: {e}')
    reply_handlers = {name for _, name in replies}

    write(args.exports, ''.join(f'#include "{rel}"\n' for rel in export_files))
    lines = ['// Generated from the *Methods.inc files; do not edit.', '#include "catalogue/ReplyCode.h"',
             '#include "framework/DirectEntries.h"', '#include "framework/EvAppMgr.h"',
             '#include "framework/HandlerTable.h"', '#include "platform/base/Utf8Wide.h"',
             '#include "platform/msg/BinaryBuffer.h"']
    lines += [f'#include "{header}"' for header in sorted({header for header, _, _ in front_types.values()})]
    spaces = {cls.split('::')[0] for cls in RESPONSE_CLASSES.values()} | DIRECT_MESSAGE_SPACES
    lines += [f'#include "msg/{space}.h"' for space in sorted(spaces)]
    lines += ['', 'namespace {']
    entries, frames = [], []
    for name in sorted(handlers):
        forms = handlers[name]
        xml, xml_numbers, legacy, numbers, role, code = 'nullptr', 0, 'nullptr', 0, 'Xml', '0'
        type_id, keyed, streamed = 'false', 'false', ''
        if 'xml' in forms:
            _, returns, (_, form, count), front = forms['xml']
            unused = ' HostEnvelope caller(i);' if form == 'text' else ''
            unused += '' if count else ' (void)n;'
            unused += ' (void)m;' if front else ''
            unused += ' HostBinaryRequest b(x);' if form == 'binary' else ''
            unused += f' {RESPONSE_CLASSES[name]} r;' if form in ('response', 'filled') else ''
            call = call_expression(name, form, count, front)
            if name in true_fails:
                call = f'!{call}'
            lines.append(f'long xml_{name}(EvAppMgr& m, MessageInfo* i, std::string& x, const unsigned long* n) '
                         f'{{{unused} {body(returns, call, False)} }}')
            xml, xml_numbers = f'&xml_{name}', count
            type_id = 'true' if form in ('typed', 'front', 'front value', 'halvorn') else 'false'
            keyed = 'true' if form == 'keyed' else 'false'
            streamed = ', true' if form == 'streamed' else ''
        if 'legacy' in forms:
            _, returns, (_, form, count), front = forms['legacy']
            unused = '' if form == 'numbers' else ' (void)n;'
            unused += ' (void)i;' if form == 'none' else ''
            call = call_expression(name, form, count)
            if front:
                # The front class is built per request; the host's EvAppMgr serves no purpose there.
                unused += f' (void)m; {front} f;'
                call = 'f' + call[1:]
            role, code = described.get(name, ('Legacy', '0'))
            # A bool handler whose frame has a reply code of its own has answered.
            answers = form != 'none' and code == '0'
            lines.append(f'long legacy_{name}(EvAppMgr& m, MessageInfo* i, const unsigned long* n) '
                         f'{{{unused} {body(returns, call, answers)} }}')
            legacy, numbers = f'&legacy_{name}', count
            if name in reply_handlers:
                role, code = 'ClientReply', next(t for (_, t), n in replies if n == name)
            if name in pages:
                if name in described:
                    sys.exit(f'hostgen: page {name} runs the descriptor of a legacy frame; a page appends to one')
                role = 'Page'
        entries.append(f'{{"{name}", {xml}, {xml_numbers}, {legacy}, {numbers}, HandlerRole::{role}, {code}, {type_id}, {keyed}{streamed}}}')
        if 'xml' in forms and name in xml_described:
            frame = xml_described[name]
            owned = 'true' if frame['transaction'] == 'Owned' else 'false'
            frames.append(f'{{"{name}", "{frame["writer"]}", {owned}, "{frame["rights"]}"}}')
    lines += [directs[name][0] for name in sorted(directs)]
    lines += ['}  // namespace', '', 'const HandlerEntry kHandlerTable[] = {']
    lines += [f'    {e},' for e in entries]
    if not entries:
        lines.append('    {nullptr, nullptr, 0, nullptr, 0, HandlerRole::Legacy, 0, false, false},')
    lines += ['};', f'const size_t kHandlerCount = {len(entries)};', '']
    lines += ['const XmlDescriptorEntry kXmlDescriptorTable[] = {']
    lines += [f'    {f},' for f in frames]
    if not frames:
        lines.append('    {nullptr, nullptr, false, nullptr},')
    lines += ['};', f'const size_t kXmlDescriptorCount = {len(frames)};', '']
    write(args.replies, reply_table(handlers, replies))
    lines += ['const DirectEntry kDirectEntryTable[] = {']
    lines += [f'    {{"{name}", &direct_{name}, {directs[name][1]}}},' for name in sorted(directs)]
    if not directs:
        lines.append('    {nullptr, nullptr, 0},')
    lines += ['};', f'const size_t kDirectEntryCount = {len(directs)};', '']
    write(args.table, '\n'.join(lines))


if __name__ == '__main__':
    main()
