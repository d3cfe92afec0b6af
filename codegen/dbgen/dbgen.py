#!/usr/bin/env python3
"""Generates the database classes and the SQLite DDL from db/defs/*.toml.

usage: dbgen.py --out DIR [--prefix Db] [--schema-name NAME] [--wrappers] [--list] DEFS...

Each definition file holds [[table]], [[procedure]] and [[query]] entries.
Every object yields one header <prefix>/<Tbl|TblCommon|Proc|Cursor>/<name>.h;
all tables together yield <prefix>/GeneratedSchema.h (the DDL as a string).
The definition files, in name order, are packed into units <prefix>/Units/<first file>.cpp
of at least UNIT_OBJECTS objects: the constructors and destructors of their classes
(headers only declare them, so code that uses a class compiles none of it) and, with
--wrappers, the explicit instantiations of the cursor wrappers over their procedures
and tables.

Attributes (all kinds):
  name          the database name (header file, statement)
  class         the class name when it differs by its first letter's case;
                labels and the row description's table name use it
  columns       ["name letter[width]", ...], letters i b x f t s u; a width
                counts the terminator; s or u alone is a heap text
  log_line      the line logged when registration fails (default: the header's)
  data_ptr      false: no getDataPtr()
Tables:
  revision, order_by (verbatim, may be ""), primary_key (names, in order),
  serial (the row description's serial column), key (the library's key
  column, default the serial one; the empty text when neither),
  key_address (false: the key has no field address), foreign_keys ([{table, columns = {local = ref}}]; a later
  declaration to the same table replaces an earlier one), record_copy,
  option (constructor X(int, DBtran*)), common (header under TblCommon/),
  indexes ([[columns...], ...]: one index per list, named TABLE_by_COLUMNS)
Procedures: tag (at most 20 characters), params (int, int64, text, ntext),
  set_values (false: no setValues/setKZDBValues), bind_only (true: no
  setValues, no text form and no bound mark; setKZDBValues binds copies of
  the caller's values, which stay the caller's, replacing any earlier binding)
Queries: template (the batch, printf places) or template_length (the
  batch's length only: setValues still reserves, and formats no text), params,
  set_values
Stated facts, checked against what the generator derives: schema,
  column_list, values_format, reserve (procedures: format length + 12 per
  int + 22 per int64; queries: twice the template length plus those), and
  template_length. A mismatch fails with a message naming the file and object.
"""

import argparse
import keyword
import os
import re
import sys
import tomllib

KINDS = {"table": 1, "procedure": 2, "query": 3}
LABELS = {1: "Table ", 2: "Procedure ", 3: "Cursor "}
FOLDERS = {1: "Tbl", 2: "Proc", 3: "Cursor"}
PARAM_KINDS = {"int": ("i", "%d", 12), "int64": ("b", "%lld", 22), "text": ("s", "'%s'", 0), "ntext": ("n", "N'%s'", 0)}
CXX_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "nullptr", "operator", "or", "private", "protected", "public", "register", "return",
    "short", "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw", "true", "try",
    "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while",
}
TAG_RE = re.compile(r"^(\d{20}|00d:0{16}|v\d+(\.\d+)*)$")
COLUMN_RE = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s+([ibxftsu])(\d*)$")


class DefinitionError(Exception):
    pass


def cstr(text):
    if text is None:
        return "nullptr"
    out = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"' + out + '"'


class Column:
    def __init__(self, spec, where):
        m = COLUMN_RE.match(spec.strip())
        if not m:
            raise DefinitionError(f"{where}: column '{spec}' is not 'name letter[width]'")
        self.name, self.letter, width = m.group(1), m.group(2), m.group(3)
        if width and self.letter not in "su":
            raise DefinitionError(f"{where}: column '{self.name}': only text letters take a width")
        self.width = int(width) if width else 0
        if self.letter in "su" and width and self.width < 2:
            raise DefinitionError(f"{where}: column '{self.name}': a text width must be at least 2")
        if self.name in CXX_KEYWORDS:
            raise DefinitionError(f"{where}: column '{self.name}' is a C++ keyword")

    @property
    def schema(self):
        return self.letter + (str(self.width) if self.width else "")

    def field(self):
        if self.letter == "i":
            return f"int {self.name};"
        if self.letter in "bx":
            return f"long long {self.name};"
        if self.letter == "f":
            return f"float {self.name};"
        if self.letter == "t":
            return f"DB_DATETIME {self.name};"
        if self.width:
            return f"char {self.name}[{self.width}];"
        return f"char* {self.name};"

    def ddl(self):
        if self.letter in "ibx":
            return f'"{self.name}" INTEGER NOT NULL DEFAULT 0'
        if self.letter == "f":
            return f'"{self.name}" REAL NOT NULL DEFAULT 0'
        if self.letter == "t":
            return f'"{self.name}" TEXT'
        if self.width:
            return f"\"{self.name}\" TEXT NOT NULL DEFAULT '' COLLATE NOCASE"
        return f'"{self.name}" TEXT COLLATE NOCASE'


class DbObject:
    def __init__(self, kind, entry, source):
        self.kind = KINDS[kind]
        self.source = source
        if "name" not in entry:
            raise DefinitionError(f"{source}: a {kind} without a name")
        self.db_name = entry["name"]
        self.where = f"{source}: {kind} {self.db_name}"
        self.class_name = entry.get("class", self.db_name)
        if self.class_name.lower() != self.db_name.lower() or self.class_name[1:] != self.db_name[1:]:
            raise DefinitionError(f"{self.where}: class name '{self.class_name}' may differ only by its first letter's case")
        allowed = {
            1: {"name", "class", "common", "revision", "order_by", "columns", "primary_key", "serial", "key",
                "key_address", "foreign_keys", "schema", "column_list", "log_line", "record_copy", "option",
                "indexes"},
            2: {"name", "class", "tag", "params", "values_format", "reserve", "columns", "schema", "column_list",
                "log_line", "set_values", "data_ptr", "bind_only"},
            3: {"name", "class", "params", "template", "template_length", "reserve", "columns", "schema",
                "column_list", "log_line", "set_values", "data_ptr"},
        }[self.kind]
        unknown = set(entry) - allowed
        if unknown:
            raise DefinitionError(f"{self.where}: unknown attribute(s) {', '.join(sorted(unknown))}")
        self.columns = [Column(c, self.where) for c in entry.get("columns", [])]
        names = [c.name.lower() for c in self.columns]
        if len(set(names)) != len(names):
            raise DefinitionError(f"{self.where}: a column is declared twice")
        self.schema = "".join(c.schema + "|" for c in self.columns)
        self.column_list = ", ".join(c.name for c in self.columns)
        self.check("schema", entry, self.schema)
        self.check("column_list", entry, self.column_list)
        self.log_line = entry.get("log_line", 0)
        self.data_ptr = entry.get("data_ptr", True)
        folder = FOLDERS[self.kind]
        if self.kind == 1 and entry.get("common", False):
            folder = "TblCommon"
        self.folder = folder
        self.revision = entry.get("revision") if self.kind == 1 else None
        self.order_by = entry.get("order_by", "") if self.kind == 1 else None
        self.primary_key = [k.strip() for k in entry.get("primary_key", [])]
        self.serial = entry.get("serial")
        self.key = entry.get("key", self.serial)
        self.key_address = entry.get("key_address", self.key is not None and self.key == self.serial)
        for name in self.primary_key + [n for n in (self.serial, self.key if self.key_address else None) if n]:
            if name not in [c.name for c in self.columns]:
                raise DefinitionError(f"{self.where}: key column '{name}' is not a column")
        if self.serial:
            serial = next(c for c in self.columns if c.name == self.serial)
            if serial.letter not in "ibx":
                raise DefinitionError(f"{self.where}: serial column '{self.serial}' is not a number")
        declared = {}  # a later declaration to the same table replaces the earlier one
        for fk in entry.get("foreign_keys", []):
            if "table" not in fk or not fk.get("columns"):
                raise DefinitionError(f"{self.where}: a foreign key needs 'table' and 'columns'")
            for local, ref in fk["columns"].items():
                if local.lower() not in names:  # kept as declared; names compare without case
                    raise DefinitionError(f"{self.where}: foreign-key column '{local}' is not a column")
            declared.pop(fk["table"], None)
            declared[fk["table"]] = list(fk["columns"].items())
        self.foreign_keys = [(table, local, ref) for table, pairs in declared.items() for local, ref in pairs]
        self.indexes = self.parse_indexes(entry.get("indexes", []))
        self.record_copy = entry.get("record_copy", False)
        self.option = entry.get("option", False)
        self.tag = entry.get("tag")
        if self.tag is not None and len(self.tag) > 20:
            raise DefinitionError(f"{self.where}: tag '{self.tag}' is longer than 20 characters")
        if self.tag is not None and not TAG_RE.match(self.tag):
            raise DefinitionError(f"{self.where}: tag '{self.tag}' is neither 20 digits, '00d:' and 16 zeros nor 'v' and dotted numbers")
        self.params = []
        for p in entry.get("params", []):
            if p not in PARAM_KINDS:
                raise DefinitionError(f"{self.where}: parameter kind '{p}' is not one of {', '.join(PARAM_KINDS)}")
            self.params.append(p)
        self.set_values = entry.get("set_values", True)
        self.bind_only = entry.get("bind_only", False)
        if self.bind_only and ({"values_format", "reserve", "set_values"} & set(entry) or not self.params):
            raise DefinitionError(f"{self.where}: bind_only takes params and has no set_values, values_format or reserve")
        self.values_format = None
        self.template = None
        self.template_length = None
        if self.kind == 2 and not self.bind_only:
            self.values_format = ",".join(PARAM_KINDS[p][1] for p in self.params)
            self.check("values_format", entry, self.values_format)
            self.check_reserve(entry, len(self.values_format))
        if self.kind == 3:
            self.template = entry.get("template")
            length = len(self.template) if self.template is not None else entry.get("template_length")
            self.template_length = length
            if self.template is not None and "template_length" in entry and entry["template_length"] != length:
                raise DefinitionError(f"{self.where}: template_length {entry['template_length']} but the template has {length} characters")
            if self.template is not None:
                self.check_template()
            if "reserve" in entry:
                if length is None:
                    raise DefinitionError(f"{self.where}: a reserve needs a template or a template_length")
                self.check_reserve(entry, length, factor=2)

    def parse_indexes(self, declared):
        columns = {c.name.lower(): c.name for c in self.columns}
        indexes = []
        for index in declared:
            if not isinstance(index, list) or not index:
                raise DefinitionError(f"{self.where}: an index is a non-empty list of column names")
            for name in index:
                if not isinstance(name, str) or name.lower() not in columns:
                    raise DefinitionError(f"{self.where}: index column '{name}' is not a column")
            names = [columns[n.lower()] for n in index]
            if names in indexes:
                raise DefinitionError(f"{self.where}: index {names} is declared twice")
            indexes.append(names)
        return indexes

    def index_ddl(self):
        out = []
        for names in self.indexes:
            columns = ", ".join(f'"{n}"' for n in names)
            out.append(f'CREATE INDEX IF NOT EXISTS "{self.db_name}_by_{"_".join(names)}" '
                       f'ON "{self.db_name}" ({columns});\n')
        return "".join(out)

    def check(self, attribute, entry, derived):
        if attribute in entry and entry[attribute] != derived:
            raise DefinitionError(f"{self.where}: stated {attribute} \"{entry[attribute]}\" but the definition gives \"{derived}\"")

    def check_reserve(self, entry, base, factor=1):
        fixed = factor * (base + sum(PARAM_KINDS[p][2] for p in self.params))
        if "reserve" in entry and entry["reserve"] != fixed:
            raise DefinitionError(f"{self.where}: stated reserve {entry['reserve']} but the definition gives {fixed} (plus text lengths)")

    def check_template(self):
        places = re.findall(r"%(lld|ld|lu|ls|d|s|P|%)", self.template)
        places = [p for p in places if p != "%"]
        kinds = {"d": "i", "lld": "b", "ld": "b", "lu": "b", "s": "s", "ls": "s", "P": "s"}
        stated = ["s" if PARAM_KINDS[p][0] in "sn" else PARAM_KINDS[p][0] for p in self.params]
        if [kinds[p] for p in places] != stated:
            raise DefinitionError(f"{self.where}: the template's places {places} do not match params {self.params}")

    @property
    def header_path(self):
        return f"{PREFIX}/{self.folder}/{self.db_name}"

    def cxx_params(self):
        types = {"int": "int", "int64": "long long", "text": "const char*", "ntext": "const char*"}
        return ", ".join(f"{types[p]} a{i + 1}" for i, p in enumerate(self.params))

    def ddl(self):
        if self.kind != 1:
            return ""
        lines = []
        # The serial column is the rowid; a primary key other than it becomes UNIQUE.
        for c in self.columns:
            line = c.ddl()
            if c.name == self.serial:
                line = f'"{c.name}" INTEGER PRIMARY KEY AUTOINCREMENT'
            lines.append(line)
        if self.primary_key and self.primary_key != [self.serial]:
            keys = ", ".join(f'"{k}"' for k in self.primary_key)
            lines.append(("UNIQUE" if self.serial else "PRIMARY KEY") + f" ({keys})")
        body = ",\n    ".join(lines)
        return f'CREATE TABLE IF NOT EXISTS "{self.db_name}" (\n    {body}\n);\n' + self.index_ddl()

    def header(self):
        X = self.class_name
        n = len(self.columns)
        heap = [c for c in self.columns if c.letter in "su" and not c.width]
        out = ["#pragma once", f"// Generated from {os.path.basename(self.source)} by codegen/dbgen; do not edit.", "",
               '#include "platform/db/DbGenerated.h"', "", "#include <cstddef>", "#include <cstring>", ""]
        out.append(f"struct {X}_t {{")
        out += [f"    {c.field()}" for c in self.columns]
        out.append("")
        # Every field at its default: 0, empty texts, null pointers, cleared dates.
        out.append(f"    {X}_t() {{ std::memset(static_cast<void*>(this), 0, sizeof(*this)); }}")
        if heap or self.record_copy:
            frees = " ".join(f"delete[] {c.name}; {c.name} = nullptr;" for c in heap)
            out.append(f"    ~{X}_t() {{ {frees} }}" if heap else f"    ~{X}_t() = default;")
            if self.record_copy:
                out.append(f"    {X}_t(const {X}_t& other) : {X}_t() {{ *this = other; }}")
                out.append(f"    {X}_t& operator=(const {X}_t& other);")
            else:
                out.append(f"    {X}_t(const {X}_t&) = delete;")
                out.append(f"    {X}_t& operator=(const {X}_t&) = delete;")
        out.append("};")
        out.append("")
        columns = "nullptr"
        if n:
            out.append(f"inline constexpr DbColumnDesc {X}_columns[] = {{")
            for c in self.columns:
                out.append(f"    {{{cstr(c.name)}, '{c.letter}', {c.width}, offsetof({X}_t, {c.name})}},")
            out.append("};")
            order = sorted(range(n), key=lambda i: self.columns[i].name.encode())
            out.append(f"inline constexpr unsigned short {X}_columnOrder[] = {{{', '.join(map(str, order))}}};")
            columns = f"{X}_columns"
        keys = "nullptr"
        if self.primary_key:
            out.append(f"inline constexpr const char* {X}_primaryKey[] = {{{', '.join(cstr(k) for k in self.primary_key)}}};")
            keys = f"{X}_primaryKey"
        fks = "nullptr"
        if self.foreign_keys:
            out.append(f"inline constexpr DbForeignKeyDesc {X}_foreignKeys[] = {{")
            out += [f"    {{{cstr(t)}, {cstr(l)}, {cstr(r)}}}," for t, l, r in self.foreign_keys]
            out.append("};")
            fks = f"{X}_foreignKeys"
        key_offset = f"offsetof({X}_t, {self.key})" if self.kind == 1 and self.key and self.key_address else "-1"
        param_kinds = "".join(PARAM_KINDS[p][0] for p in self.params)
        log_line = self.log_line or "__LINE__"
        out.append(f"inline constexpr DbObjectDesc {X}_desc = {{")
        out.append(f"    {self.kind}, {cstr(self.db_name)}, {cstr(X)}, {cstr(self.header_path)}, {cstr(LABELS[self.kind] + X)},")
        out.append(f"    {cstr(self.revision)}, {cstr(self.order_by)}, {cstr(self.column_list)}, {cstr(self.schema)},")
        order = f"{X}_columnOrder" if n else "nullptr"
        out.append(f"    {columns}, {order}, {n}, {keys}, {len(self.primary_key)},")
        # A table hands the library its key column's name, the empty text when it has none.
        key_name = (self.key or "") if self.kind == 1 else None
        out.append(f"    {cstr(self.serial if self.kind == 1 else None)}, {cstr(key_name)}, {key_offset},")
        out.append(f"    {fks}, {len(self.foreign_keys)}, {cstr(self.tag)}, {cstr(param_kinds)},")
        out.append(f"    {cstr(self.values_format)}, {cstr(self.template)}, {self.template_length or 0}, {log_line}}};")
        out.append("")
        if self.record_copy:
            out.append(f"inline {X}_t& {X}_t::operator=(const {X}_t& other) {{")
            out.append(f"    dbCopyRecord({X}_desc, this, &other);")
            out.append("    return *this;")
            out.append("}")
            out.append("")
        # Constructors and destructors are defined once, in the definition file's unit.
        out.append(f"class {X}_t2 : public KZDBGeneratedRow {{")
        out.append("public:")
        out.append(f"    {X}_t2();")
        out.append(f"    ~{X}_t2() override;")
        out.append("    static DbClassWide s_classWide;")
        out.append("};")
        out.append("")
        out.append(f"class {X} : public DBgeneratedObject {{")
        out.append("public:")
        out.append(f"    {X}(int option, DBtran* tran);" if self.option else f"    explicit {X}(DBtran* tran);")
        out.append(f"    ~{X}() override;")
        if self.data_ptr:
            out.append(f"    {X}_t* getDataPtr() {{ return &m_record; }}")
        if self.bind_only:
            kz = {"int": "KZDBInt", "int64": "KZDBInt64", "text": "KZDB_string", "ntext": "KZDB_string"}
            decl = ", ".join(f"{kz[p]}* c{i + 1}" for i, p in enumerate(self.params))
            binds = " ".join(f"BindInput(new {kz[p]}(*c{i + 1}));" for i, p in enumerate(self.params))
            out.append(f"    void setKZDBValues({decl}) {{ ClearBoundInputs(); {binds} }}")
        elif self.kind in (2, 3) and self.set_values:
            args = ", ".join(f"a{i + 1}" for i in range(len(self.params)))
            call = f"setTypedValues({args});" if self.params else "setArgs(nullptr, 0);"
            out.append(f"    void setValues({self.cxx_params()}) {{ {call} }}")
        if self.kind == 2 and self.set_values and not self.bind_only:
            kz = {"int": "KZDBInt*", "int64": "KZDBInt64*", "text": "KZDB_string*", "ntext": "KZDB_string*"}
            decl = ", ".join(f"{kz[p]} c{i + 1}" for i, p in enumerate(self.params))
            names = ", ".join(f"c{i + 1}" for i in range(len(self.params)))
            out.append(f"    void setKZDBValues({decl}) {{ bindInputs({{{names}}}); }}")
        if self.record_copy:
            out.append(f"    void setValues({X}_t* source) {{ m_record = *source; }}")
        out.append("")
        out.append("private:")
        if self.kind == 1:
            out.append(f"    [[maybe_unused]] const char* m_revisionText = {X}_desc.revision;")
        out.append(f"    {X}_t m_record;")
        out.append(f"    long long m_indicators[{max(n, 1)}] = {{}};")
        out.append("};")
        return "\n".join(out) + "\n"

    def definitions(self):
        """The out-of-line members of the object's classes, for its file's unit."""
        X = self.class_name
        ctor = (f"{X}::{X}(int option, DBtran* tran) : DBgeneratedObject({X}_desc, option, tran)" if self.option
                else f"{X}::{X}(DBtran* tran) : DBgeneratedObject({X}_desc, 0, tran)")
        return [f"DbClassWide {X}_t2::s_classWide;",
                f"{X}_t2::{X}_t2() : KZDBGeneratedRow({X}_desc, s_classWide) {{}}",
                f"{X}_t2::~{X}_t2() = default;",
                f"{ctor} {{ construct(&m_record, m_indicators, &makeRow<{X}_t2>); }}",
                f"{X}::~{X}() {{ destruct(); }}", ""]


PREFIX = "Db"


# Objects per unit: a unit's fixed cost (parsing the shared headers) is about that
# of ten objects, so units of this size spend little on it and still compile in
# parallel; their number grows with the definitions.
UNIT_OBJECTS = 40


def file_units(objects, wrappers):
    """{path under --out: source}: the definition files, in name order, packed into
    units of at least UNIT_OBJECTS objects, each named after its first file. A unit
    holds the out-of-line members of its classes and, with `wrappers`, the cursor
    wrappers over each procedure and table that a wrapper can construct, instantiated
    once. Code that uses a class only calls what its unit defines."""
    by_file = {}
    for o in objects:
        by_file.setdefault(o.source, []).append(o)
    groups = []
    for source in sorted(by_file):
        if not groups or len(groups[-1][1]) >= UNIT_OBJECTS:
            groups.append((source, []))
        groups[-1][1].extend(by_file[source])
    units = {}
    for first, members in groups:
        name = os.path.splitext(os.path.basename(first))[0]
        files = sorted({os.path.basename(o.source) for o in members})
        wrapped = [o for o in members if wrappers and o.data_ptr and (o.kind == 2 or (o.kind == 1 and not o.option))]
        out = [f"// Generated from {', '.join(files)} by codegen/dbgen; do not edit.",
               "// The members of their classes and the cursor wrappers over them, compiled once.", ""]
        if wrapped:
            out += ['#include "db/wrappers/SprocWrapper.h"', '#include "db/wrappers/TableWrapper.h"', ""]
        out += [f'#include "{o.header_path}.h"' for o in members]
        out.append("")
        for o in members:
            out += o.definitions()
        for o in wrapped:
            X = o.class_name
            out.append(f"template class CursorWrapper<{X}, {X}_t>;")
            out.append(f"template class {'SprocWrapper' if o.kind == 2 else 'TableWrapper'}<{X}, {X}_t>;")
        units[os.path.join(PREFIX, "Units", name + ".cpp")] = "\n".join(out) + "\n"
    return units


def load(paths):
    objects = []
    for path in sorted(paths):
        try:
            with open(path, "rb") as f:
                data = tomllib.load(f)
        except tomllib.TOMLDecodeError as e:
            raise DefinitionError(f"{path}: {e}")
        unknown = set(data) - set(KINDS)
        if unknown:
            raise DefinitionError(f"{path}: unknown section(s) {', '.join(sorted(unknown))}")
        for kind in KINDS:
            for entry in data.get(kind, []):
                objects.append(DbObject(kind, entry, path))
    seen = {}
    for o in objects:
        key = o.db_name.lower()
        if key in seen:
            raise DefinitionError(f"{o.where}: also defined in {seen[key]}")
        seen[key] = o.source
    return objects


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    global PREFIX
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--prefix", default="Db")
    parser.add_argument("--schema-name", default="kGeneratedSchema")
    parser.add_argument("--wrappers", action="store_true", help="also write the wrapper instantiations")
    parser.add_argument("--list", action="store_true", help="print the files that would be written")
    parser.add_argument("defs", nargs="+")
    args = parser.parse_args()
    PREFIX = args.prefix
    try:
        objects = load(args.defs)
    except DefinitionError as e:
        print(f"dbgen: {e}", file=sys.stderr)
        return 1
    files = {os.path.join(args.out, o.header_path + ".h"): o for o in objects}
    schema_path = os.path.join(args.out, PREFIX, "GeneratedSchema.h")
    units = {os.path.join(args.out, p): text for p, text in file_units(objects, args.wrappers).items()}
    if args.list:
        print(";".join(sorted(files) + [schema_path] + sorted(units)))
        return 0
    for path, o in files.items():
        write_if_changed(path, o.header())
    for path, text in units.items():
        write_if_changed(path, text)
    ddl = "".join(o.ddl() for o in objects)
    schema = ("#pragma once\n// Generated by codegen/dbgen: the DDL of every table with a definition.\n\n"
              f"inline constexpr const char {args.schema_name}[] = R\"ddl({ddl})ddl\";\n")
    write_if_changed(schema_path, schema)
    return 0


if __name__ == "__main__":
    sys.exit(main())
