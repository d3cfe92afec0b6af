#!/usr/bin/env python3
"""Message class generator.

Reads the set definitions (one TOML file per set, named after its namespace)
and writes, into OUT/msg:
  <Set>.h                 the class declarations of one set, its field
                          descriptors and its RegisterSubsystem()
  FkMessageCatalog.cpp    the class registry (sets, classes, keys, fields)
                          and the enumerations ([enums.NAME] value name = number)

A key that a definition states must agree with the key rule
(set << 24) | (javaStringHash(name) & 0xFFFFFF); keys that are the library's
own numbers are stated as fixed_key. Any disagreement or inconsistency stops
the build with a message naming the file and the class.

A field may carry annotations, messages of the Annotation set's classes
(base AnnotationBase) given by class name with the values of their fields:
annotations = { CommandParam = { enabled = 1 }, HiddenField = {} }.

A text field may carry width = N, the width of the column its value is
stored in (with the terminator, as db/defs counts it): the decoder refuses
a longer value.
"""

import argparse
import pathlib
import re
import sys
import tomllib

KINDS = {
    "int64": "Int64",
    "text": "Text",
    "password": "Password",
    "bytes": "Bytes",
    "message": "Message",
    "message_list": "MessageList",
    "int64_list": "Int64List",
    "text_list": "TextList",
}
NESTED = {"message", "message_list"}
# The values an integer field can hold (default: every 64-bit value).
RANGES = {"int64": "Int64", "int32": "Int32", "uint32": "Uint32", "id": "EntityId"}
INTEGERS = {"int64", "int64_list"}
BASES = {"FkMessageBase": "platform/msg/FkMessageBase.h", "AnnotationBase": "platform/msg/AnnotationBase.h"}
# The set whose classes annotate fields.
ANNOTATION_SET = "Annotation"
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
XML_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_.-]*$")


class DefinitionError(Exception):
    pass


def java_string_hash(name):
    h = 0
    for ch in name:
        h = (31 * h + ord(ch)) & 0xFFFFFFFF
    return h


def rule_key(top, name):
    return ((top & 0xFF) << 24) | (java_string_hash(name) & 0xFFFFFF)


def check_stated_key(where, entry, computed, width):
    """The key of a class or field: fixed_key, else the rule (checked against key)."""
    if "key" in entry and "fixed_key" in entry:
        raise DefinitionError(f"{where}: states both key and fixed_key")
    if "fixed_key" in entry:
        fixed = entry["fixed_key"]
        if width == 32 and fixed >> 24 != computed >> 24:
            raise DefinitionError(f"{where}: fixed_key 0x{fixed:08X} is not in set {computed >> 24}")
        if fixed >= 1 << width:
            raise DefinitionError(f"{where}: fixed_key 0x{fixed:X} is wider than {width} bits")
        return fixed
    if "key" in entry and entry["key"] != computed:
        raise DefinitionError(
            f"{where}: stated key 0x{entry['key']:X} differs from the computed key 0x{computed:X} "
            "(state it as fixed_key if it is the library's own number)")
    return computed


class Field:
    def __init__(self, where, name, entry, class_key):
        unknown = set(entry) - {"pos", "num", "kind", "class", "xml", "key", "fixed_key", "range", "width",
                                "annotations"}
        if unknown:
            raise DefinitionError(f"{where}: unknown items {sorted(unknown)}")
        if not IDENT.match(name):
            raise DefinitionError(f"{where}: field name is not an identifier")
        self.name = name
        self.xml = entry.get("xml", name)
        if not XML_NAME.match(self.xml) or self.xml.endswith("_enc") or self.xml.startswith("_"):
            raise DefinitionError(f"{where}: {self.xml!r} cannot be an XML field name")
        self.pos = entry["pos"]
        self.num = entry["num"]
        self.kind = entry.get("kind")
        if self.kind not in KINDS:
            raise DefinitionError(f"{where}: kind must be one of {sorted(KINDS)}")
        self.range = entry.get("range", "int64")
        if self.range not in RANGES:
            raise DefinitionError(f"{where}: range must be one of {sorted(RANGES)}")
        if self.range != "int64" and self.kind not in INTEGERS:
            raise DefinitionError(f"{where}: range is given only for int64 and int64_list fields")
        self.width = entry.get("width", 0)
        if self.width and (self.kind != "text" or not isinstance(self.width, int) or self.width < 2):
            raise DefinitionError(f"{where}: width is given only for text fields, as a number above 1")
        self.child = entry.get("class")
        if (self.child is None) == (self.kind in NESTED):
            raise DefinitionError(f"{where}: class is given exactly for message and message_list fields")
        self.key = check_stated_key(where, entry, java_string_hash(self.xml) & 0xFFFFFF, 24)
        self.class_key = class_key
        self.child_pair = (-1, -1)
        self.raw_annotations = entry.get("annotations", {})
        if not isinstance(self.raw_annotations, dict):
            raise DefinitionError(f"{where}: annotations are {{Class = {{field = value}}}}")
        self.annotations = []  # (annotation class, [(field, value)])


class MessageClass:
    def __init__(self, msgset, name, entry):
        where = f"{msgset.path.name}: class {name}"
        if isinstance(entry, int):
            entry = {"number": entry}
        unknown = set(entry) - {"number", "key", "fixed_key", "base"}
        if unknown:
            raise DefinitionError(f"{where}: unknown items {sorted(unknown)}")
        if not IDENT.match(name):
            raise DefinitionError(f"{where}: not an identifier")
        self.set = msgset
        self.name = name
        self.number = entry["number"]
        self.base = entry.get("base", "FkMessageBase")
        if self.base not in BASES:
            raise DefinitionError(f"{where}: base must be one of {sorted(BASES)}")
        self.key = check_stated_key(where, entry, rule_key(msgset.number, name), 32)
        self.fields = []


class MessageSet:
    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            doc = tomllib.load(f)
        unknown = set(doc) - {"set", "namespace", "classes", "fields", "common_fields", "enums"}
        if unknown:
            raise DefinitionError(f"{path.name}: unknown items {sorted(unknown)}")
        self.number = doc["set"]
        self.namespace = doc["namespace"]
        if path.stem != self.namespace:
            raise DefinitionError(f"{path.name}: file name must be the namespace {self.namespace}")
        if not 0 < self.number < 256:
            raise DefinitionError(f"{path.name}: set number must fit in the top byte of a key")
        self.classes = [MessageClass(self, n, e) for n, e in doc.get("classes", {}).items()]
        self.by_name = {c.name: c for c in self.classes}
        numbers = {}
        for c in self.classes:
            if c.number in numbers:
                raise DefinitionError(f"{path.name}: {c.name} and {numbers[c.number]} share class number {c.number}")
            numbers[c.number] = c.name
        self.raw_fields = doc.get("fields", {})
        self.enums = []
        for ename, values in doc.get("enums", {}).items():
            if not IDENT.match(ename) or not isinstance(values, dict):
                raise DefinitionError(f"{path.name}: enumeration {ename} is not NAME = {{value = number}}")
            numbers = {}
            for vname, number in values.items():
                if not isinstance(number, int) or number in numbers:
                    raise DefinitionError(f"{path.name}: enumeration {ename}: {vname} is no number of its own")
                numbers[number] = vname
            self.enums += [(ename, vname, number) for vname, number in values.items()]
        self.raw_common = doc.get("common_fields", {})


def load(defs_dir):
    sets = [MessageSet(p) for p in sorted(pathlib.Path(defs_dir).glob("*.toml"))]
    seen = {}
    for s in sets:
        if s.number in seen:
            raise DefinitionError(f"{s.path.name}: set number {s.number} is also {seen[s.number]}")
        seen[s.number] = s.namespace
    by_ns = {s.namespace: s for s in sets}

    def resolve(where, field):
        if field.child is None:
            return
        ns, _, cls = field.child.partition("::")
        target = by_ns.get(ns) and by_ns[ns].by_name.get(cls)
        if not target:
            raise DefinitionError(f"{where}: unknown class {field.child}")
        field.child_pair = (target.set.number, target.number)

    def annotate(where, field):
        for cname, values in field.raw_annotations.items():
            annotation = by_ns.get(ANNOTATION_SET) and by_ns[ANNOTATION_SET].by_name.get(cname)
            if not annotation or annotation.base != "AnnotationBase" or not isinstance(values, dict):
                raise DefinitionError(f"{where}: {cname} is no annotation class of {ANNOTATION_SET} with values")
            pairs = []
            for vname, value in values.items():
                target = next((f for f in annotation.fields if f.name == vname), None)
                wanted = {"int64": int, "text": str}.get(target.kind) if target else None
                if wanted is None or not isinstance(value, wanted) or isinstance(value, bool):
                    raise DefinitionError(f"{where}: {cname}.{vname} is no number or text field of {cname}")
                pairs.append((target, value))
            field.annotations.append((annotation, pairs))

    def make_fields(where, raw, class_key):
        fields = [Field(f"{where}.{n}", n, e, class_key) for n, e in raw.items()]
        for attr in ("pos", "num", "xml", "key"):
            values = [getattr(f, attr) for f in fields]
            dup = {v for v in values if values.count(v) > 1}
            if dup:
                raise DefinitionError(f"{where}: fields share {attr} {sorted(dup)}")
        for f in fields:
            resolve(f"{where}.{f.name}", f)
        return sorted(fields, key=lambda f: f.pos)

    common = []
    for s in sets:
        common += make_fields(f"{s.path.name}: common_fields", s.raw_common, 0)
    for s in sets:
        for cname, raw in s.raw_fields.items():
            cls = s.by_name.get(cname)
            if cls is None:
                raise DefinitionError(f"{s.path.name}: fields of unknown class {cname}")
            cls.fields = make_fields(f"{s.path.name}: {cname}", raw, cls.key)
    for s in sets:
        for c in s.classes:
            for f in c.fields:
                annotate(f"{s.path.name}: {c.name}.{f.name}", f)
    for f in common:
        annotate(f"common_fields.{f.name}", f)

    keys = {}
    for s in sets:
        for c in s.classes:
            other = keys.get(c.key)
            if other:
                raise DefinitionError(f"{s.path.name}: {c.name} and {other} share class key 0x{c.key:08X}")
            keys[c.key] = f"{s.namespace}::{c.name}"
    return sets, common


def kind_ref(field):
    return f"FkFieldKind::{KINDS[field.kind]}"


def set_header(s):
    includes = sorted({BASES[c.base] for c in s.classes})
    out = ["// Generated by codegen/msggen from platform/msgdefs/%s. Do not edit." % s.path.name, "#pragma once", ""]
    out += [f'#include "{inc}"' for inc in includes]
    out += ["", f"namespace {s.namespace} {{", "", "void RegisterSubsystem();", ""]
    for c in s.classes:
        out.append(f"class {c.name} : public {c.base} {{ public: {c.name}() : {c.base}({s.number}, {c.number}) {{}} }};")
    for c in s.classes:
        if not c.fields:
            continue
        out += ["", f"namespace {c.name}Fields {{"]
        for f in c.fields:
            out.append(f"inline constexpr FkField {f.name}{{{f.pos}, {f.num}, 0x{f.class_key:08X}u, 0x{f.key:06X}u, "
                       f"{kind_ref(f)}, {f.child_pair[0]}, {f.child_pair[1]}}};")
        out.append(f"}}  // namespace {c.name}Fields")
    out += ["", f"}}  // namespace {s.namespace}", ""]
    return "\n".join(out)


def field_row(f, class_index, annotation_index):
    child = f"kClasses + {class_index[f.child_pair]}" if f.child else "nullptr"
    annotations = f"kAnnotations + {annotation_index[id(f)]}, {len(f.annotations)}" if f.annotations else "nullptr, 0"
    return (f'    {{"{f.name}", "{f.xml}", {f.pos}, {f.num}, 0x{f.key:06X}u, {kind_ref(f)}, '
            f"{child}, FkIntRange::{RANGES[f.range]}, {len(f.xml.encode())}, {annotations}, {f.width}}},")


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def annotation_rows(fields):
    """The annotation values and annotations of `fields`, and where each field's annotations start."""
    values, annotations, index = [], [], {}
    for f in fields:
        if not f.annotations:
            continue
        index[id(f)] = len(annotations)
        for cls, pairs in f.annotations:
            annotations.append(f"    {{0x{cls.key:08X}u, kAnnotationValues + {len(values)}, {len(pairs)}}},")
            for target, value in pairs:
                number, text = (value, "nullptr") if target.kind == "int64" else (0, c_string(value))
                values.append(f"    {{{target.pos}, {target.num}, {kind_ref(target)}, {number}, {text}}},")
    keep = "  // keeps the array non-empty"
    values.append(f"    {{0, 0, FkFieldKind::Int64, 0, nullptr}},{keep}")
    annotations.append(f"    {{0, nullptr, 0}},{keep}")
    return values, annotations, index


def catalog_source(sets, common):
    out = ["// Generated by codegen/msggen from platform/msgdefs. Do not edit.",
           '#include "platform/msg/FkMessageRegistry.h"', ""]
    out += [f'#include "msg/{s.namespace}.h"' for s in sets]
    out += ["", "namespace {", "", "const FkSetDef kSets[] = {"]
    out += [f'    {{"{s.namespace}", {s.number}}},' for s in sets]
    classes = sorted((c for s in sets for c in s.classes), key=lambda c: (c.set.number, c.number))
    values, annotations, annotation_index = annotation_rows([f for c in classes for f in c.fields] + common)
    out += ["};", "", "const FkAnnotationValue kAnnotationValues[] = {"] + values
    out += ["};", "", "const FkFieldAnnotation kAnnotations[] = {"] + annotations
    out += ["};", "", "extern const FkClassDef kClasses[];  // fields name their message classes", "",
            "const FkFieldDef kFields[] = {"]
    offsets, count = {}, 0
    class_index = {(c.set.number, c.number): i for i, c in enumerate(classes)}
    for c in classes:
        offsets[id(c)] = count
        out += [field_row(f, class_index, annotation_index) for f in c.fields]
        count += len(c.fields)
    out += ['    {"", "", 0, 0, 0, FkFieldKind::Int64, nullptr, FkIntRange::Int64, 0, nullptr, 0, 0},'
            '  // keeps the array non-empty',
            "};", "", "const FkFieldDef kCommonFields[] = {"]
    out += [field_row(f, class_index, annotation_index) for f in common]
    out += ['    {"", "", 0, 0, 0, FkFieldKind::Int64, nullptr, FkIntRange::Int64, 0, nullptr, 0, 0},', "};", "",
            "const FkClassDef kClasses[] = {"]
    for c in classes:
        ns = c.set.namespace
        out.append(f'    {{"{ns}", "{c.name}", "{ns}_{c.name}", "{ns}::{c.name}", {c.set.number}, {c.number}, '
                   f"0x{c.key:08X}u, kFields + {offsets[id(c)]}, {len(c.fields)}}},")
    enums = [e for s in sets for e in s.enums]
    out += ["};", "", "const FkEnumValue kEnums[] = {"]
    out += [f'    {{"{e}", "{v}", {n}}},' for e, v, n in enums]
    out += ['    {"", "", 0},  // keeps the array non-empty', "};", "", "}  // namespace", "",
            "const FkEnumValue* fkEnumValues(size_t& count) {",
            f"    count = {len(enums)};", "    return kEnums;", "}", "",
            "const FkCatalog& fkCatalog() {",
            f"    static const FkCatalog catalog{{kSets, {len(sets)}, kClasses, {len(classes)}, kCommonFields, "
            f"{len(common)}}};",
            "    return catalog;", "}", ""]
    for s in sets:
        out.append(f"void {s.namespace}::RegisterSubsystem() {{ FkMessageRegistry::registerSet({s.number}); }}")
    out.append("")
    return "\n".join(out)


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--defs", required=True, help="folder of the set definition files")
    parser.add_argument("--out", required=True, help="generated-code folder; files go to OUT/msg")
    args = parser.parse_args()
    try:
        sets, common = load(args.defs)
    except (DefinitionError, KeyError, tomllib.TOMLDecodeError) as e:
        print(f"msggen: {e}", file=sys.stderr)
        return 1
    out = pathlib.Path(args.out) / "msg"
    out.mkdir(parents=True, exist_ok=True)
    for s in sets:
        write_if_changed(out / f"{s.namespace}.h", set_header(s))
    write_if_changed(out / "FkMessageCatalog.cpp", catalog_source(sets, common))
    return 0


if __name__ == "__main__":
    sys.exit(main())
