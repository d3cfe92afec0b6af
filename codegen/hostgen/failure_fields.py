#!/usr/bin/env python3
"""Writes the host's table of the fields in which a response carries its set's generic response or error info
(platform/msgdefs): {"Set_Class", "field", doneIsOne} for every message field whose class is a GenericResp, a
GenericEntityResponse or an ErrorInfo; doneIsOne marks a field whose code is a status, 1 when done.

    failure_fields.py --defs platform/msgdefs --out FailureFieldsData.cpp
"""
import argparse
import glob
import os
import sys
import tomllib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from outputs import write  # noqa: E402

FAILURE_CLASSES = ('GenericResp', 'GenericEntityResponse', 'ErrorInfo')
# The fields of those classes that hold a status, 1 when done and 0 (with the reason) when not, as their handlers
# answer it: the client name control and its client list, the snapshot engine and vendor lists.
DONE_IS_ONE = {
    ('EVGui_ClientNameControlResp', 'errorInfo'), ('EVGui_GetClientForNameControlResp', 'errorInfo'),
    ('EVGui_GetSnapShotEngineResp', 'errorInfo'), ('EVGui_GetSnapShotVendorResp', 'errorInfo'),
    ('EVGui_GetSnapVendorsResp', 'errorInfo'),
}


def failure_fields(defs):
    """[(response tag, field name)] of every set in `defs`, sorted."""
    found = set()
    for path in sorted(glob.glob(os.path.join(defs, '*.toml'))):
        with open(path, 'rb') as fh:
            messages = tomllib.load(fh)
        namespace = messages.get('namespace', os.path.splitext(os.path.basename(path))[0])
        for cls, fields in messages.get('fields', {}).items():
            for name, field in fields.items():
                if field.get('kind') == 'message' and field.get('class', '').split('::')[-1] in FAILURE_CLASSES:
                    found.add((f'{namespace}_{cls}', name))
    unknown = DONE_IS_ONE - found
    if unknown:
        sys.exit(f'failure_fields: no such field of a failure class: {sorted(unknown)}')
    return sorted(found)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--defs', required=True)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    lines = ['// Generated from platform/msgdefs by codegen/hostgen/failure_fields.py; do not edit.',
             '#include "host/AnswerFailure.h"', '', 'const FailureField kFailureFields[] = {']
    lines += [f'    {{"{tag}", "{name}", {"true" if (tag, name) in DONE_IS_ONE else "false"}}},'
              for tag, name in failure_fields(args.defs)]
    lines += ['};', 'const size_t kFailureFieldCount = sizeof kFailureFields / sizeof kFailureFields[0];', '']
    write(args.out, '\n'.join(lines))


if __name__ == '__main__':
    main()
