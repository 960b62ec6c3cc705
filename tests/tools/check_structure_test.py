#!/usr/bin/env python3
"""tools/check-structure over small trees that hold one fault each, and one that holds none."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check-structure"

# Three floors: base at the bottom, then middle and side (side links base alone), top links all.
LIBRARIES = {
    "base": "Qt6::Core",
    "middle": "vistrel_base Qt6::Widgets",
    "side": "vistrel_base",
    "top": "vistrel_middle vistrel_side",
}


def write_tree(root, files):
    (root / "src").mkdir()
    (root / "src/CMakeLists.txt").write_text(
        "foreach(subsystem base middle side top)\n  add_subdirectory(${subsystem})\nendforeach()\n")
    for name, links in LIBRARIES.items():
        (root / "src" / name).mkdir()
        (root / "src" / name / "CMakeLists.txt").write_text(
            f"vistrel_add_library(vistrel_{name} LINK {links}\n    PRIVATE_LINK Qt6::Gui)\n")
        (root / "src" / name / f"{name.capitalize()}.h").write_text(
            f"class {name.capitalize()} {{}};\n")
    for path, text in files.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)


def run(files, *options):
    with tempfile.TemporaryDirectory() as folder:
        write_tree(Path(folder), files)
        done = subprocess.run([sys.executable, str(CHECKER), *options, folder],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class CheckStructureTest(unittest.TestCase):
    def test_includes_against_the_link_graph(self):
        cases = [
            ("down one floor", "src/middle/M.cpp", '#include "base/Base.h"\n', 0),
            ("down through a linked library", "src/top/T.h", '#include "base/Base.h"\n', 0),
            ("own subsystem", "src/side/S.cpp", '#include "side/Side.h"\n', 0),
            ("up from a header", "src/base/B.h", '#include "middle/Middle.h"\n', 1),
            ("up from a source", "src/middle/M.cpp", '  #  include "top/Top.h"\n', 1),
            ("sideways to an unlinked library", "src/side/S.h", '#include "middle/Middle.h"\n', 1),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, output = run({path: text})
                self.assertEqual(status, expected, output)
                if expected:
                    self.assertIn(f"{path}:1:", output)

    def test_a_library_linking_one_above_it_fails(self):
        status, output = run({"src/base/CMakeLists.txt": "vistrel_add_library(vistrel_base "
                                                         "LINK vistrel_top)\n"})
        self.assertEqual(status, 1, output)
        self.assertIn("vistrel_base links vistrel_top", output)

    def test_long_files_and_spread_classes_fail_only_when_strict(self):
        members = "void Middle::{}() {{}}\n"
        files = {
            "src/middle/Long.cpp": "int x;\n" * 401,
            "src/middle/Short.cpp": "int y;\n" * 400,
            "src/middle/A.cpp": members.format("a"),
            "src/middle/B.cpp": members.format("b"),
            "src/middle/C.cpp": "Middle::Middle() {}\n",
            # Calls and qualified names inside bodies are no definitions.
            "src/side/D.cpp": "void f() {\n    Side::g();\n    return Side::h();\n}\n",
            "src/side/E.cpp": "int Side::count = 0;\nvoid Side::e() {}\n",
        }
        status, output = run(files)
        self.assertEqual(status, 0, output)
        self.assertIn("note: src/middle/Long.cpp: 401 lines", output)
        self.assertNotIn("Short.cpp", output)
        self.assertIn("note: Middle: defined in 3 .cpp files", output)
        self.assertNotIn("Side:", output)
        status, output = run(files, "--strict")
        self.assertEqual(status, 1, output)
        self.assertIn("error: src/middle/Long.cpp", output)

    def test_platform_code_outside_the_platform_folder(self):
        cases = [
            ("a POSIX header", "src/middle/M.cpp", "#include <unistd.h>\n", 1),
            ("a system header below sys/", "src/top/T.h", "#  include <sys/mman.h>\n", 1),
            ("an xcb header", "src/side/S.cpp", "#include <xcb/xcb.h>\n", 1),
            ("a call to the C library by its own name", "src/middle/M.cpp",
             "int f() { return fcntl(0, 1); }\n", 1),
            ("a common word called in the global scope", "src/middle/M.cpp",
             "void f() { ::signal(13, nullptr); }\n", 1),
            ("a member of the same name", "src/middle/M.cpp",
             "void f(Child& c, QFile& file) { c.signal(15); file.open(QIODevice::ReadOnly); }\n",
             0),
            ("a standard C++ header", "src/middle/M.cpp", "#include <csignal>\n", 0),
            ("a call named in a comment", "src/middle/M.cpp", "// calls fcntl() below\n", 0),
            ("the platform folder itself", "src/platform/P.cpp",
             "#include <fcntl.h>\nint f() { return ::fcntl(0, 1); }\n", 0),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, output = run({path: text})
                self.assertEqual(status, expected, output)
                if expected:
                    self.assertIn(f"{path}:", output)
                    self.assertIn("only src/platform/ may", output)

    def test_a_logging_category_defined_twice_fails(self):
        define = 'Q_LOGGING_CATEGORY(lc{}, "vistrel.{}")\n'
        status, output = run({"src/base/A.cpp": define.format("A", "same"),
                              "src/side/B.cpp": define.format("B", "same"),
                              "src/middle/C.cpp": define.format("C", "other")})
        self.assertEqual(status, 1, output)
        self.assertIn('"vistrel.same" is defined 2 times (src/base/A.cpp:1, src/side/B.cpp:1)',
                      output)
        self.assertNotIn("vistrel.other", output)

    def test_namespaces_are_camel_case(self):
        cases = [
            ("CamelCase", "src/base/B.h", "namespace CanvasGeometry {\n}\n", 0),
            ("an acronym and a digit", "src/base/B.h", "namespace MP3Encoder {\n}\n", 0),
            ("nested, both CamelCase", "src/top/T.h", "namespace Bus::Text {\n}\n", 0),
            ("an alias", "src/top/T.cpp", "namespace Geometry = CanvasGeometry;\n", 0),
            ("a library's own, to declare its types", "src/middle/M.h",
             "namespace tesseract {\nclass TessBaseAPI;\n}\n", 0),
            ("anonymous", "src/side/S.cpp", "namespace {\nint x;\n}\n", 0),
            ("only named in a closing comment", "src/side/S.cpp",
             "namespace {\n} // namespace old_name\n", 0),
            ("run-together lower case", "src/base/B.h", "namespace capturehandles {\n}\n", 1),
            ("lower snake case", "src/middle/M.cpp", "  namespace recorder_process {\n}\n", 1),
            ("lower case inside a nested name", "src/top/T.h", "namespace Bus::text {\n}\n", 1),
            ("a lower-case alias", "tests/top/tst_t.cpp", "namespace ewg = CanvasGeometry;\n", 1),
            ("inline", "bench/B.h", "inline namespace detail_v1 {\n}\n", 1),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, output = run({path: text})
                self.assertEqual(status, expected, output)
                if expected:
                    self.assertIn(f"{path}:", output)
                    self.assertIn("is not CamelCase", output)

    def test_fixed_waits_in_tests_need_their_reason(self):
        cases = [
            ("a wait for a condition", "tests/base/tst_b.cpp",
             "void f() { QTRY_VERIFY(done); QTest::qWaitFor([] { return done; }); }\n", 0),
            ("qWait", "tests/base/tst_b.cpp", "void f() {\n    QTest::qWait(200);\n}\n", 1),
            ("a thread's sleep", "tests/side/tst_s.cpp",
             "void f() { std::this_thread::sleep_for(1s); }\n", 1),
            ("QThread's", "tests/side/Fixture.h", "void f() { QThread::msleep(10); }\n", 1),
            ("a reason elsewhere in the file", "tests/base/tst_b.cpp",
             "// A fixed wait: not for this one.\n\nvoid f() { QTest::qWait(5); }\n", 1),
            ("a plain comment above", "tests/base/tst_b.cpp",
             "    // let it settle\n    QTest::qWait(50);\n", 1),
            ("the reason right above", "tests/base/tst_b.cpp",
             "    // The key is held past the auto-repeat delay. A fixed wait: the time held\n"
             "    // is what is tested.\n    QThread::msleep(2000);\n", 0),
            ("the reason on the line", "tests/base/tst_b.cpp",
             "    usleep(10); // a fixed wait: a random moment in a write\n", 0),
            ("a wait named in a comment", "tests/base/tst_b.cpp", "// never qWait(50) here\n", 0),
            ("outside the tests", "src/base/B.cpp", "void f() { QThread::msleep(10); }\n", 0),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, output = run({path: text})
                self.assertEqual(status, expected, output)
                if expected:
                    self.assertIn(f"{path}:", output)
                    self.assertIn("waits a fixed time", output)


if __name__ == "__main__":
    unittest.main()
