#!/usr/bin/env python3
"""The layer check finds what breaks the layers in a small tree of its own, and nothing else."""
import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location(
    "check_layers", os.path.join(HERE, "..", "..", "tools", "check-layers.py"))
check_layers = importlib.util.module_from_spec(source)
source.loader.exec_module(check_layers)


class TstCheckLayers(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__("shutil").rmtree(root))
        for folder in check_layers.RANKS:
            os.makedirs(os.path.join(root, folder))
        for path, text in files.items():
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        return root

    def test_cases(self):
        cases = [
            # (files, expected words in the faults; empty: passes)
            ({"app/a.cpp": '#include "lists/b.h"\n#include "platform/c.h"\n',
              "lists/b.h": '#include "pageframe/d.h"\n#include "own.h"\n'}, []),
            ({"fontmodel/a.h": '#pragma once\n#include "context/b.h"\n'},
             ['fontmodel/a.h:2: includes "context/b.h", upward from fontmodel/ to context/']),
            ({"views/a.cpp": '#include "lists/b.h"\n'},
             ["from the page folder views/ into the page folder lists/"]),
            ({"platform/a.cpp": '#include "app/b.h"\n', "app/b.h": '#include "platform/a.h"\n'},
             ["upward from platform/ to app/", "cycle: app -> platform -> app"]),
            # System headers and the generated version header are no folder's.
            ({"context/a.cpp": '#include <QString>\n#include "quilloryversion.h"\n'}, []),
        ]
        for files, expected in cases:
            with self.subTest(files=files):
                faults = check_layers.check(self.tree(files))
                if not expected:
                    self.assertEqual(faults, [])
                for words in expected:
                    self.assertTrue(any(words in fault for fault in faults), (words, faults))
                self.assertEqual(len(faults), len(expected), faults)

    def test_program_sources_pass(self):
        self.assertEqual(check_layers.check(os.path.join(HERE, "..", "..")), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
