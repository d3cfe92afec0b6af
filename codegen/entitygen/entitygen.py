#!/usr/bin/env python3
"""Generates the entity class tree and the content records.

From the class files of platform/entity/defs/classes/ (one per area, read in
any order: a base comes before the classes that derive from it, otherwise the
classes keep the order read) it writes EntityClasses.h (the declarations, in
table order) and EntityClasses1.cpp, EntityClasses2.cpp, ...
(the bodies of the generated operations, constructors and destructors, split
into sources of about UNIT_LINES lines that compile in parallel); from
content_records.txt it writes ContentRecords.h. With --list it only prints the
files it would write.
The formats are described at the top of each definition file. The generator
fails on a slot count that does not match, an unknown line, or a base that is
not defined.
"""

import re
import sys
from pathlib import Path

TYPES = {"string": "std::string", "ulong": "unsigned long", "int": "int", "long": "long",
         "bool": "bool", "uint": "unsigned int", "longlong": "long long", "wstring": "std::wstring",
         "bucket": "KzcBucket"}
CACHE_BASES = {"ApplProperties", "PropCallBack", "ApplBackupContent", "ContentCallBack"}
# A read of a value that is not cached looks the entity up first.
LOADER = "EntityAccess::Loader(*this, tran)"
PREFIX = re.compile(r"^(is|Is|has|get|Get|set|Set|clear)(?=[A-Z0-9])")


class DefError(Exception):
    pass


class Op:
    def __init__(self, kind, name, decl, body, slots=1):
        self.kind, self.name, self.decl, self.body, self.slots = kind, name, decl, body, slots


class EntityClass:
    def __init__(self, name, bases, line):
        self.name, self.bases, self.line = name, bases, line
        self.ctor = None
        self.kind = None
        self.counted = None  # operations before an "extra" line
        self.slots = None
        self.members = []
        self.ops = []

    def entity_bases(self):
        return [(virtual, base) for virtual, base in self.bases if base not in CACHE_BASES]


def cpp_type(token, line):
    if "::" in token:
        return token
    if token not in TYPES:
        raise DefError(f"line {line}: unknown type {token}")
    return TYPES[token]


def param(type_):
    return f"const {type_}&" if type_ in ("std::string", "std::wstring", "KzcBucket") else type_


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def split_attr(rest):
    """Splits an optional quoted attribute name off the front of `rest`."""
    m = re.match(r'^\s*"([^"]*)"\s*(.*)$', rest)
    return (m.group(1), m.group(2)) if m else (None, rest.strip())


def stem(name):
    return PREFIX.sub("", name)


def bit_accessor(kind, cls, name, mask, line):
    """A flag kept as a bit of the entity's status column."""
    q = f"{cls.name}::{name}"
    if kind == "is":
        if cls.kind is None:
            raise DefError(f"line {line}: a bit read before kind")
        return Op(kind, name, f"int {name}(bool& value, void* tran = nullptr)",
                  f"int {q}(bool& value, void* tran)\n{{\n"
                  f"    return EntityRoot::readBit(EntityKind::{cls.kind}, state_, {mask}, value, tran);\n}}")
    if kind == "set":
        return Op(kind, name, f"int {name}(bool value, void* tran = nullptr)",
                  f"int {q}(bool value, void*)\n{{\n    return EntityAccess::stageBit(state_, {mask}, value);\n}}")
    flag = "true" if kind == "on" else "false"
    return Op(kind, name, f"int {name}(void* tran = nullptr)",
              f"int {q}(void*)\n{{\n    return EntityAccess::stageBit(state_, {mask}, {flag});\n}}")


def accessor(kind, cls, words, rest, line):
    name = words[0]
    if len(words) == 3 and words[1] == "bit":
        return bit_accessor(kind, cls, name, words[2], line)
    attr, rest = split_attr(" ".join(words[1:]) if kind in ("is", "on", "off") else rest)
    attr = literal(attr if attr is not None else stem(name))
    q = f"{cls.name}::{name}"
    if kind == "is":
        return Op(kind, name, f"int {name}(bool& value, void* tran = nullptr)",
                  f"int {q}(bool& value, void* tran)\n{{\n"
                  f"    return EntityAccess::read(*this, state_, {attr}, value, {LOADER});\n}}")
    if kind in ("on", "off"):
        flag = "true" if kind == "on" else "false"
        return Op(kind, name, f"int {name}(void* tran = nullptr)",
                  f"int {q}(void*)\n{{\n    return EntityAccess::stage(*this, state_, {attr}, {flag});\n}}")
    raise DefError(f"line {line}: bad accessor")


def value_accessor(kind, cls, args, line):
    if kind == "set" and len(args) == 3 and args[1] == "bit":
        return bit_accessor(kind, cls, args[0], args[2], line)
    keyed = kind in ("kget", "kset")
    need = 3 if keyed else 2
    if len(args) < need:
        raise DefError(f"line {line}: {kind} needs {need} words")
    name = args[0]
    key_type = cpp_type(args[1], line) if keyed else None
    type_ = cpp_type(args[need - 1], line)
    rest = " ".join(args[need:])
    attr, rest = split_attr(rest)
    default = None
    if rest.startswith("="):
        default = rest[1:].strip()
    elif rest:
        raise DefError(f"line {line}: unexpected {rest!r}")
    attr = literal(attr if attr is not None else stem(name))
    q = f"{cls.name}::{name}"
    key_param = f"{param(key_type)} key, " if keyed else ""
    key_attr = f"EntityAccess::keyed({attr}, key)" if keyed else attr
    if kind in ("get", "kget"):
        decl = f"int {name}({key_param}{type_}& value, void* tran = nullptr)"
        call = (f"EntityAccess::readOr(*this, state_, {key_attr}, value, static_cast<{type_}>({default}), {LOADER})"
                if default is not None else f"EntityAccess::read(*this, state_, {key_attr}, value, {LOADER})")
        body = f"int {q}({key_param}{type_}& value, void* tran)\n{{\n    return {call};\n}}"
    elif kind == "put":
        decl = f"int {name}({param(type_)} value, void* tran = nullptr)"
        body = (f"int {q}({param(type_)} value, void* tran)\n{{\n"
                f"    return setProperties(EntityAccess::single({key_attr}, value), tran);\n}}")
    else:
        decl = f"int {name}({key_param}{param(type_)} value, void* tran = nullptr)"
        body = (f"int {q}({key_param}{param(type_)} value, void*)\n{{\n"
                f"    return EntityAccess::stage(*this, state_, {key_attr}, value);\n}}")
    return Op(kind, name, decl, body)


def only_attribute(words, name, line):
    """The property name of an accessor whose only option is its attribute:
    the quoted attribute when given, else the accessor's stem."""
    attr, rest = split_attr(" ".join(words))
    if rest:
        raise DefError(f"line {line}: unexpected {rest!r}")
    return literal(attr if attr is not None else stem(name))


def list_accessor(kind, cls, args, line):
    """A list of values kept as one text property, a value a line."""
    if len(args) < 2:
        raise DefError(f"line {line}: {kind} NAME TYPE [ATTR]")
    name, type_ = args[0], f"std::list<{cpp_type(args[1], line)}>"
    attr = only_attribute(args[2:], name, line)
    q = f"{cls.name}::{name}"
    if kind == "lget":
        return Op(kind, name, f"int {name}({type_}& values, void* tran = nullptr)",
                  f"int {q}({type_}& values, void* tran)\n{{\n"
                  f"    return EntityAccess::readList(*this, state_, {attr}, values, {LOADER});\n}}")
    return Op(kind, name, f"int {name}(const {type_}& values, void* tran = nullptr)",
              f"int {q}(const {type_}& values, void*)\n{{\n"
              f"    return EntityAccess::stage(*this, state_, {attr}, EntityAccess::joinedList(values));\n}}")


def password_accessor(kind, cls, args, line):
    """A password kept in its stored form: read as plain text or as the stored
    form, written from plain text."""
    if not args:
        raise DefError(f"line {line}: {kind} NAME [ATTR]")
    name = args[0]
    attr = only_attribute(args[1:], name, line)
    q = f"{cls.name}::{name}"
    if kind == "pget":
        return Op(kind, name, f"int {name}(std::string& value, bool storedForm, void* tran = nullptr)",
                  f"int {q}(std::string& value, bool storedForm, void* tran)\n{{\n"
                  f"    return EntityAccess::readPassword(*this, state_, {attr}, value, storedForm, {LOADER});\n}}")
    return Op(kind, name, f"int {name}(const std::string& plain, void* tran = nullptr)",
              f"int {q}(const std::string& plain, void* tran)\n{{\n"
              f"    return EntityAccess::putPassword(*this, {attr}, plain, tran);\n}}")


def field_accessor(kind, cls, args, line):
    if len(args) != 3:
        raise DefError(f"line {line}: {kind} NAME TYPE FIELD")
    name, type_, field = args[0], cpp_type(args[1], line), args[2]
    q = f"{cls.name}::{name}"
    if kind == "fget":
        return Op(kind, name, f"int {name}({type_}& value, void* tran = nullptr)",
                  f"int {q}({type_}& value, void*)\n{{\n    value = state_.{field};\n    return kEntityOk;\n}}")
    staged = "    state_.nameStaged = true;\n" if field == "name" else ""
    return Op(kind, name, f"int {name}({param(type_)} value, void* tran = nullptr)",
              f"int {q}({param(type_)} value, void*)\n{{\n    state_.{field} = value;\n{staged}    return kEntityOk;\n}}")


def unavailable_op(cls, rest, line):
    m = re.match(r"^(.+?)\s*\b(\w+)\((.*)\)$", rest)
    if not m:
        raise DefError(f"line {line}: op RET NAME(PARAMS)")
    ret, name, params = m.group(1).strip(), m.group(2), m.group(3)
    plain = ", ".join(re.sub(r"\s*=.*$", "", p.strip()) for p in params.split(",")) if params.strip() else ""
    unnamed = ", ".join(re.sub(r"\s*\b\w+$", "", p) for p in plain.split(", ")) if plain else ""
    call = f"EntityAccess::unavailable(state_, {literal(cls.name + '::' + name)})"
    if ret == "int":
        text = f"    return {call};"
    elif ret.endswith("*"):
        text = f"    {call};\n    return nullptr;"
    else:
        raise DefError(f"line {line}: op returns int or a pointer")
    return Op("op", name, f"{ret} {name}({params})", f"{ret} {cls.name}::{name}({unnamed})\n{{\n{text}\n}}")


def store_op(cls, rest, line):
    """An operation of the root that the shared entity code carries out."""
    if cls.kind is None:
        raise DefError(f"line {line}: store before kind")
    decl = re.sub(r"\s+override$", "", rest)
    m = re.match(r"^(.+?)\s*\b(\w+)\((.*)\)$", decl)
    if not m:
        raise DefError(f"line {line}: store RET NAME(PARAMS)")
    ret, name, params = m.group(1).strip(), m.group(2), m.group(3)
    plain = [re.sub(r"\s*=.*$", "", p.strip()) for p in params.split(",")] if params.strip() else []
    names = ["*this", "state_"] + [re.search(r"(\w+)$", p).group(1) for p in plain]
    body = (f"{ret} {cls.name}::{name}({', '.join(plain)})\n{{\n"
            f"    return EntityRoot::{name}(EntityKind::{cls.kind}, {', '.join(names)});\n}}")
    return Op("store", name, rest, body)


def parse(path):
    classes, forwards, cls = [], [], None
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        text = raw.split("#", 1)[0].rstrip() if not raw.lstrip().startswith("#") else ""
        if not text.strip():
            continue
        words = text.split()
        key, args, rest = words[0], words[1:], text.strip()[len(words[0]):].strip()
        if key == "forward":
            # forward [struct] NAME...: declared as the type is defined.
            tag = "struct" if args[:1] == ["struct"] else "class"
            forwards += [(tag, name) for name in args[tag == "struct":]]
            continue
        if key == "class":
            m = re.match(r"^(\w+)\s*:\s*(.+)$", rest)
            if not m:
                raise DefError(f"line {number}: class NAME : BASES")
            bases = []
            for b in m.group(2).split(","):
                parts = b.split()
                bases.append(("virtual" in parts, parts[-1]))
            cls = EntityClass(m.group(1), bases, number)
            cls.path = path
            classes.append(cls)
            continue
        if cls is None:
            raise DefError(f"line {number}: {key} outside a class")
        if key == "ctor":
            cls.ctor = [p.strip() for p in rest.split(",")]
        elif key == "slots":
            cls.slots = int(args[0])
        elif key == "extra":
            cls.counted = len(cls.ops)
        elif key == "member":
            cls.members.append(rest)
        elif key == "own":
            decl = re.sub(r"\s+override$", "", rest)
            name = re.search(r"\b(\w+|operator=)\(", decl).group(1)
            cls.ops.append(Op("own", name, rest, None))
        elif key == "dtor":
            cls.ops.append(Op("dtor", "~", None, None, slots=2))
        elif key == "kind":
            cls.kind = args[0]
        elif key == "store":
            cls.ops.append(store_op(cls, rest, number))
        elif key == "inherit":
            cls.ops.append(Op("inherit", args[0], None, None))
        elif key == "assign":
            cls.ops.append(Op("assign", "operator=", None, None, slots=0))
        elif key == "op":
            cls.ops.append(unavailable_op(cls, rest, number))
        elif key in ("is", "on", "off"):
            cls.ops.append(accessor(key, cls, args, rest, number))
        elif key in ("get", "set", "put", "kget", "kset"):
            cls.ops.append(value_accessor(key, cls, args, number))
        elif key in ("lget", "lset"):
            cls.ops.append(list_accessor(key, cls, args, number))
        elif key in ("pget", "pput"):
            cls.ops.append(password_accessor(key, cls, args, number))
        elif key in ("fget", "fset"):
            cls.ops.append(field_accessor(key, cls, args, number))
        else:
            raise DefError(f"line {number}: unknown keyword {key}")
    return classes, forwards


def in_tree_order(classes):
    """The classes with each base before the classes that derive from it, otherwise
    in the order read; a class whose base is missing stays last, for check()."""
    names = {cls.name for cls in classes}
    placed, ordered, waiting = set(), [], list(classes)
    while waiting:
        left = []
        for cls in waiting:
            if all(base in placed or base not in names for _, base in cls.entity_bases()):
                ordered.append(cls)
                placed.add(cls.name)
            else:
                left.append(cls)
        if len(left) == len(waiting):
            return ordered + left
        waiting = left
    return ordered


def check(classes):
    known = {}
    for cls in classes:
        for _, base in cls.entity_bases():
            if base not in known:
                raise DefError(f"{cls.path}: line {cls.line}: base {base} of {cls.name} is not defined")
        fixed = cls.ops if cls.counted is None else cls.ops[:cls.counted]
        declared = sum(op.slots for op in fixed)
        if cls.slots is not None and declared != cls.slots:
            raise DefError(f"{cls.path}: line {cls.line}: {cls.name} declares {declared} slots, the table says {cls.slots}")
        if not cls.entity_bases() and cls.ctor is None:
            raise DefError(f"{cls.path}: line {cls.line}: root {cls.name} needs a ctor line")
        known[cls.name] = cls


def ancestry(cls, by_name):
    """Every entity ancestor of `cls` as (name, reached_virtually)."""
    out = {}
    for virtual, base in cls.entity_bases():
        out[base] = out.get(base, False) or virtual
        for name, v in ancestry(by_name[base], by_name).items():
            out[name] = out.get(name, False) or v
    return out


def root_of(cls, by_name):
    while cls.entity_bases():
        cls = by_name[cls.entity_bases()[0][1]]
    return cls


def ancestor_names(cls, by_name):
    names = set()
    for _, base in cls.entity_bases():
        b = by_name[base]
        names |= {op.name for op in b.ops} | ancestor_names(b, by_name)
    return names


def ancestor_decls(cls, by_name):
    """The declarations of the ancestors' operations: one declared again overrides."""
    decls = set()
    for _, base in cls.entity_bases():
        b = by_name[base]
        decls |= {" ".join(op.decl.split()) for op in b.ops if op.decl} | ancestor_decls(b, by_name)
    return decls


def generate(classes, forwards):
    """The header and, per class, the bodies of its generated operations, constructor
    and destructor (every class gets an out-of-line destructor, so that its vtables are
    emitted once, with its bodies, and never in the files that construct it)."""
    by_name = {c.name: c for c in classes}
    h = ["// Generated by codegen/entitygen from platform/entity/defs/classes. Do not edit.",
         "#pragma once", "", '#include "platform/entity/classes/EntityCore.h"', "", "#include <list>",
         "#include <map>", "#include <string>", ""]
    h += [f"{tag} {name};" for tag, name in forwards] + [""]
    bodies = []
    for cls in classes:
        root = root_of(cls, by_name)
        params = [p if "=" in p else p + " = 0" for p in root.ctor]
        plain = ", ".join(re.sub(r"\s*=.*$", "", p) for p in root.ctor)
        args = ", ".join(p.split()[-1] for p in root.ctor)
        bases = ", ".join(("public virtual " if v else "public ") + b for v, b in cls.bases)
        cpp = []
        h.append(f"class {cls.name} : {bases} {{")
        h.append("public:")
        h.append(f"    explicit {cls.name}({', '.join(params)});")
        if cls is not root:
            inits = [f"{name}({args})" for name, virtual in ancestry(cls, by_name).items()
                     if virtual and name not in [b for _, b in cls.entity_bases()]]
            inits += [f"{b}({args})" for _, b in cls.entity_bases()]
            cpp += [f"{cls.name}::{cls.name}({plain}) : {', '.join(inits)} {{}}", ""]
        inherited = ancestor_names(cls, by_name) if cls is not root else set()
        overridden = ancestor_decls(cls, by_name) if cls is not root else set()
        used = set()
        if not any(op.kind == "dtor" for op in cls.ops):
            h.append(f"    ~{cls.name}() override;")
            cpp += [f"{cls.name}::~{cls.name}() = default;", ""]
        for op in cls.ops:
            if op.kind == "dtor":
                h.append(f"    virtual ~{cls.name}();")
                cpp += [f"{cls.name}::~{cls.name}() = default;", ""]
                continue
            if op.kind == "inherit":
                continue
            if op.kind == "assign":
                base = cls.entity_bases()[0][1]
                h.append(f"    {cls.name}& operator=(const {cls.name}& other) {{ {base}::operator=(other); return *this; }}")
                continue
            if op.name in inherited and op.name not in used and op.kind != "own":
                h.append(f"    using {cls.entity_bases()[0][1]}::{op.name};")
            used.add(op.name)
            if " ".join(op.decl.split()) in overridden and not op.decl.endswith("override"):
                h.append(f"    {op.decl} override;")
            else:
                h.append(f"    virtual {op.decl};")
            if op.body:
                cpp += [op.body, ""]
        if cls.members:
            h.append("")
            h.append("protected:")
            h += [f"    {m};" for m in cls.members]
        h += ["};", ""]
        bodies.append(cpp)
    return "\n".join(h), bodies


# Lines of generated bodies per source file: the files compile in parallel, and
# their number grows with the definitions.
UNIT_LINES = 600


def split_units(bodies):
    """The bodies packed, in table order, into sources of about UNIT_LINES lines."""
    units, current = [], []
    for body in (b for cpp in bodies for b in cpp if b):
        lines = body.count("\n") + 2
        if current and sum(b.count("\n") + 2 for b in current) + lines > UNIT_LINES:
            units.append(current)
            current = []
        current.append(body)
    if current or not units:
        units.append(current)
    head = ["// Generated by codegen/entitygen from platform/entity/defs/classes. Do not edit.",
            '#include "platform/entity/classes/EntityClasses.h"', ""]
    return ["\n".join(head + [b + "\n" for b in unit]) for unit in units]


RECORD_TYPES = {"text": "std::string", "int": "int", "ulong": "unsigned long", "longlong": "long long", "bool": "bool",
                "longlong4": "std::array<long long, 4>"}


def record_param(type_):
    return f"const {type_}&" if type_.startswith("std::") else type_


def parse_records(path):
    records = []
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        if raw.lstrip().startswith("#") or not raw.strip():
            continue
        words = raw.split()
        if words[0] == "record" and len(words) == 3:
            records.append((words[1], int(words[2]), []))
        elif words[0] == "field" and len(words) >= 3 and records:
            if words[1] not in RECORD_TYPES:
                raise DefError(f"line {number}: unknown type {words[1]}")
            records[-1][2].append((RECORD_TYPES[words[1]], words[2], words[3:]))
        else:
            raise DefError(f"line {number}: expected record NAME CODE or field TYPE MEMBER [ACCESSOR...]")
    return records


def generate_records(records):
    """Each record keeps its own fields in its property's value text (RecordFields.h),
    so a record stored as a property reads back from the property list."""
    h = ["// Generated by codegen/entitygen from platform/entity/defs/content_records.txt. Do not edit.",
         "#pragma once", "", '#include "platform/entity/ApplProperty.h"', '#include "platform/entity/RecordFields.h"', "",
         "#include <array>", "#include <string>", ""]
    for name, code, fields in records:
        params = ", ".join(f"{record_param(t)} {m}" for t, m, _ in fields)
        own = [(t, m) for t, m, _ in fields if m not in ("name", "attribute")]
        base = ("name" if any(m == "name" for _, m, _ in fields) else "std::string()",
                "attribute" if any(m == "attribute" for _, m, _ in fields) else "0")
        inits = [f"ApplProperty({base[0]}, kTypeCode, std::string(), {base[1]})"]
        inits += [f"m_{m}({m})" for t, m in own]
        store = ["        setValue(fieldsText());"] if own else []
        h += [f"class {name} : public ApplProperty {{", "public:", f"    static constexpr int kTypeCode = {code};", "",
              f"    {name}({params})", f"        : {', '.join(inits)}", "    {"] + store + ["    }", ""]
        h += ["    // The record read back from a property of its type.",
              f"    explicit {name}(const ApplProperty& stored) : ApplProperty(stored)", "    {"]
        if own:
            h.append("        record_fields::Reader(getStringValue())" + "".join(f" >> m_{m}" for _, m in own) + ";")
        h += ["    }", ""]
        for t, m, accessors in fields:
            source = {"name": "getName()", "attribute": "getAttribute()"}.get(m, f"m_{m}")
            for a in accessors:
                if a.startswith("set"):
                    keep = " setValue(fieldsText());" if m not in ("name", "attribute") else ""
                    h.append(f"    void {a}({record_param(t)} value) {{ m_{m} = value;{keep} }}")
                elif a.startswith("is"):
                    h.append(f"    bool {a}() const {{ return {source} != 0; }}")
                else:
                    ret = f"const {t}&" if t.startswith("std::") else t
                    h.append(f"    {ret} {a}() const {{ return {source}; }}")
        if own:
            h += ["", "private:", "    std::string fieldsText() const",
                  "    {", "        return (record_fields::Writer()" + "".join(f" << m_{m}" for _, m in own) + ").text();",
                  "    }", ""]
            h += [f"    {t} m_{m}{{}};" for t, m in own]
        h += ["};", ""]
    return "\n".join(h)


def parse_adapters(path):
    """The headers to include and the blocks of (kind, name, base, members, operations)."""
    includes, blocks = [], []
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        if raw.lstrip().startswith("#") or not raw.strip():
            continue
        words = raw.split()
        if words[0] == "include":
            m = re.match(r'^include\s+"([\w/.]+)"\s*$', raw)
            if not m or blocks:
                raise DefError(f"line {number}: include \"HEADER\" comes before the first block")
            includes.append(m.group(1))
        elif words[0] in ("adapter", "interface", "implements"):
            m = re.match(r"^\s*(\w+)\s+(\w+)\s*(?::\s*(\w+))?\s*$", raw)
            if not m or (words[0] == "implements") != (m.group(3) is not None) and words[0] != "adapter":
                raise DefError(f"line {number}: bad {words[0]} line")
            base = m.group(3) or ("AdaptersBase" if words[0] == "adapter" else None)
            blocks.append((words[0], m.group(2), base, [], []))
        elif words[0] == "member" and blocks:
            blocks[-1][3].append(raw.strip()[len("member"):].strip())
        elif words[0] == "own" and len(words) == 2 and blocks and blocks[-1][0] == "implements":
            blocks[-1][4].append((words[1], None, True))  # an operation of the interface written by hand
        elif blocks:
            m = re.match(r"^\s*(own\s+)?int\s+(\w+)\((.*)\)\s*$", raw)
            if not m or (m.group(1) and blocks[-1][0] != "adapter"):
                raise DefError(f"line {number}: expected [own] int NAME(PARAMS)")
            blocks[-1][4].append((m.group(2), m.group(3), bool(m.group(1))))
        else:
            raise DefError(f"line {number}: operation outside a block")
    return includes, blocks


def unnamed(params):
    plain = [re.sub(r"\s*=.*$", "", p.strip()) for p in params.split(",")] if params.strip() else []
    return ", ".join(re.sub(r"\s*\b\w+$", "", p) for p in plain)


def generate_adapters(parsed):
    includes, blocks = parsed
    h = ["// Generated by codegen/entitygen from platform/entity/defs/adapters.txt. Do not edit.", "#pragma once", "",
         '#include "platform/entity/classes/AdaptersBase.h"', '#include "platform/entity/ApplProperty.h"']
    h += [f'#include "{header}"' for header in includes]
    h += ["", "#include <list>", "#include <string>", "#include <vector>", "", "class DBtran;", ""]
    cpp = ["// Generated by codegen/entitygen from platform/entity/defs/adapters.txt. Do not edit.",
           '#include "platform/entity/classes/Adapters.h"', "", '#include "platform/entity/EntityAccess.h"', ""]
    ops_of = {name: ops for kind, name, _, _, ops in blocks if kind == "interface"}
    for kind, name, base, members, ops in blocks:
        head = f"class {name} : public {base} {{" if base else f"class {name} {{"
        h += [head, "public:"]
        if kind == "interface":
            h.append(f"    virtual ~{name}();")
            cpp += [f"{name}::~{name}() = default;", ""]
            h += [f"    virtual int {op}({params}) = 0;" for op, params, _ in ops]
        elif kind == "implements":
            h.append(f"    ~{name}() override;")
            cpp += [f"{name}::~{name}() = default;", ""]
            own = {op for op, _, _ in ops}
            unknown = own - {op for op, _, _ in ops_of[base]}
            if unknown:
                raise DefError(f"{name}: own {', '.join(sorted(unknown))} is not an operation of {base}")
            for op, params, _ in ops_of[base]:
                h.append(f"    int {op}({params}) override;")
                if op not in own:
                    cpp += [f"int {name}::{op}({unnamed(params)})", "{",
                            f'    EntityAccess::unavailable(m_error, "{name}::{op}");',
                            "    return kEntityNotAvailable;", "}", ""]
            members = members + ["std::string m_error"]
        else:
            h.append(f"    ~{name}() override;")
            cpp += [f"{name}::~{name}() = default;", ""]
            for op, params, own in ops:
                h.append(f"    int {op}({params});")
                if not own:
                    cpp += [f"int {name}::{op}({unnamed(params)})", "{", f'    return unavailable("{name}::{op}");', "}", ""]
        if members:
            h += ["", "private:"] + [f"    {m};" for m in members]
        h += ["};", ""]
    return "\n".join(h), "\n".join(cpp)


def main():
    argv = sys.argv[1:]
    listing = argv[:1] == ["--list"]
    if listing:
        argv = argv[1:]
    if len(argv) < 4:
        sys.exit("usage: entitygen.py [--list] CLASSES... RECORDS ADAPTERS OUTDIR")
    *class_files, records_file, adapters_file, out_dir = argv
    classes, forwards = [], []
    for path in class_files:
        try:
            read, named = parse(path)
        except DefError as error:
            sys.exit(f"{path}: {error}")
        classes += read
        forwards += named
    classes = in_tree_order(classes)
    try:
        check(classes)
    except DefError as error:
        sys.exit(str(error))
    try:
        records = parse_records(records_file)
    except DefError as error:
        sys.exit(f"{records_file}: {error}")
    try:
        adapters = generate_adapters(parse_adapters(adapters_file))
    except DefError as error:
        sys.exit(f"{adapters_file}: {error}")
    header, bodies = generate(classes, forwards)
    out = Path(out_dir)
    files = [("EntityClasses.h", header), ("ContentRecords.h", generate_records(records)),
             ("Adapters.h", adapters[0]), ("Adapters.cpp", adapters[1])]
    files += [(f"EntityClasses{i + 1}.cpp", text) for i, text in enumerate(split_units(bodies))]
    if listing:
        print(";".join(str(out / name) for name, _ in files))
        return
    out.mkdir(parents=True, exist_ok=True)
    for name, text in files:
        target = out / name
        if not target.exists() or target.read_text() != text:
            target.write_text(text)


if __name__ == "__main__":
    main()
