#!/usr/bin/env python3
"""scripts/check-layers on a small tree of its own: each case plants one edge and expects the
check to pass or to name the edge. Usage: check_layers_test.py <path of check-layers>"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# The tree every case starts from: two features, one with an exported header and QML module, the
# shared library of ledger widgets with a QML module, and a shell that reaches nothing above it.
BASE = {
    "src/features/ledgerkit/feed/CMakeLists.txt": "fenlark_qml_module(fenlark_ledgerkit_feed URI Fenlark.LedgerKit.Feed)\n",
    "src/features/ledgerkit/feed/FeedItems.h": "#pragma once\n",
    "src/features/savings/CMakeLists.txt": "fenlark_qml_module(fenlark_savings URI Fenlark.Savings DEPENDENCIES QtQuick)\n",
    "src/features/savings/store/SavingsStore.h": "#pragma once\n",
    "src/features/savings/exports/SavingsGoals.h": "#pragma once\n",
    "src/features/savings/exports/CMakeLists.txt":
        "fenlark_qml_module(fenlark_savings_exports URI Fenlark.Savings.Exports DEPENDENCIES QtQuick)\n",
    "src/features/dashboard/CMakeLists.txt": "fenlark_qml_module(fenlark_dashboard URI Fenlark.Dashboard)\n",
    "src/features/dashboard/store/DashboardStore.h": "#pragma once\n",
    "src/shell/Shell.h": "#pragma once\n",
}

# (why, file planted, its text, the edge the check must name or None when it must pass)
CASES = [
    ("a feature's own folders", "src/features/dashboard/page/Page.cpp",
     '#include "features/dashboard/store/DashboardStore.h"\n', None),
    ("another feature's exports", "src/features/dashboard/page/Page.cpp",
     '#include "features/savings/exports/SavingsGoals.h"\n', None),
    ("another feature's store", "src/features/dashboard/page/Page.cpp",
     '#include "features/savings/store/SavingsStore.h"\n', "features/dashboard -> features/savings"),
    ("another feature's store by a relative path", "src/features/dashboard/page/Page.cpp",
     '#include "../../savings/store/SavingsStore.h"\n', "features/dashboard -> features/savings"),
    ("a folder merely named like exports", "src/features/dashboard/page/Page.cpp",
     '#include "features/savings/store/exports/Goal.h"\n', "features/dashboard -> features/savings"),
    ("another feature's exported QML module", "src/features/dashboard/views/Page.qml",
     "import QtQuick\nimport Fenlark.Savings.Exports\n", None),
    ("another feature's own QML module", "src/features/dashboard/views/Page.qml",
     "import QtQuick\nimport Fenlark.Savings\n", "features/dashboard -> features/savings"),
    ("a feature's own QML module", "src/features/savings/views/Page.qml", "import Fenlark.Savings\n", None),
    ("the shell up into a feature's exports", "src/shell/Shell.cpp",
     '#include "features/savings/exports/SavingsGoals.h"\n', "shell -> features/savings/exports"),
    ("an export's own feature's store", "src/features/savings/exports/Goals.cpp",
     '#include "features/savings/store/SavingsStore.h"\n', "features/savings/exports -> features/savings"),
    ("an export's own feature's store beside it by a relative path", "src/features/savings/exports/Goals.cpp",
     '#include "../store/SavingsStore.h"\n', "features/savings/exports -> features/savings"),
    ("an export's own feature's QML module", "src/features/savings/exports/Goal.qml",
     "import Fenlark.Savings\n", "features/savings/exports -> features/savings"),
    ("an export beside it", "src/features/savings/exports/Goals.cpp", '#include "SavingsGoals.h"\n', None),
    ("another feature's exports from an export", "src/features/savings/exports/Goals.cpp",
     '#include "features/dashboard/exports/Hero.h"\n', None),
    ("a feature using the ledger kit", "src/features/dashboard/page/Page.cpp",
     '#include "features/ledgerkit/feed/FeedItems.h"\n', None),
    ("a feature importing the ledger kit's QML", "src/features/dashboard/views/Page.qml",
     "import Fenlark.LedgerKit.Feed\n", None),
    ("the ledger kit using a feature's exports", "src/features/ledgerkit/feed/FeedItems.cpp",
     '#include "features/savings/exports/SavingsGoals.h"\n', "features/ledgerkit -> features/savings/exports"),
    ("the ledger kit importing a feature's exported QML", "src/features/ledgerkit/feed/Feed.qml",
     "import Fenlark.Savings.Exports\n", "features/ledgerkit -> features/savings/exports"),
    ("the ledger kit reaching a feature's store", "src/features/ledgerkit/feed/FeedItems.cpp",
     '#include "features/savings/store/SavingsStore.h"\n', "features/ledgerkit -> features/savings"),
    ("the ledger kit importing a feature's own QML module", "src/features/ledgerkit/feed/Feed.qml",
     "import Fenlark.Savings\n", "features/ledgerkit -> features/savings"),
    ("an export using the ledger kit's records", "src/features/savings/exports/Goals.cpp",
     '#include "features/ledgerkit/feed/FeedItems.h"\n', None),
    ("the shell up into the ledger kit", "src/shell/Shell.cpp",
     '#include "features/ledgerkit/feed/FeedItems.h"\n', "shell -> features/ledgerkit"),
    ("a feature down into the shell", "src/features/savings/store/SavingsStore.cpp", '#include "shell/Shell.h"\n', None),
    ("the composition root registering a feature", "src/app/App.cpp",
     '#include "features/savings/SavingsFeature.h"\n', None),
    ("the composition root and the household gate", "src/app/App.cpp",
     '#include "features/household/page/HouseholdAccessGate.h"\n', None),
    ("the composition root into a feature's page", "src/app/App.cpp",
     '#include "features/household/page/HouseholdSettingsLink.h"\n', "app -> features/household"),
    ("the composition root into another feature's registration", "src/app/App.cpp",
     '#include "features/savings/DashboardFeature.h"\n', "app -> features/savings"),
]

# (why, files planted, the cycle the check must name or None when it must pass)
CYCLES = [
    ("two features through each other's exports", {
        "src/features/dashboard/exports/Upcoming.h": "#pragma once\n",
        "src/features/dashboard/page/Page.cpp": '#include "features/savings/exports/SavingsGoals.h"\n',
        "src/features/savings/page/Page.cpp": '#include "features/dashboard/exports/Upcoming.h"\n',
    }, "cycle of features dashboard -> savings -> dashboard (dashboard -> savings: src/features/dashboard/page/Page.cpp"),
    ("three features round, one through QML", {
        "src/features/dashboard/exports/Upcoming.h": "#pragma once\n",
        "src/features/debt/exports/Debts.h": "#pragma once\n",
        "src/features/savings/views/Page.qml": "import Fenlark.Savings.Exports\n",
        "src/features/dashboard/page/Page.cpp": '#include "features/debt/exports/Debts.h"\n',
        "src/features/debt/views/Page.qml": "import Fenlark.Savings.Exports\n",
        "src/features/savings/page/Page.cpp": '#include "features/dashboard/exports/Upcoming.h"\n',
    }, "cycle of features dashboard -> debt -> savings -> dashboard"),
    ("one way, as features should", {
        "src/features/dashboard/page/Page.cpp": '#include "features/savings/exports/SavingsGoals.h"\n',
        "src/features/debt/page/Page.cpp": '#include "features/savings/exports/SavingsGoals.h"\n',
        "src/features/dashboard/views/Page.qml": "import Fenlark.LedgerKit.Feed\n",
    }, None),
]

# (why, file planted, its text, whether the check must refuse it as a write outside a store)
WRITES = [
    ("a page model sending a write", "src/features/savings/page/GoalModel.cpp",
     'void f() { m_backend->mutation("savingsGoals:add", args).subscribe(); }\n', True),
    ("a typed action over two lines", "src/features/savings/page/GoalModel.cpp",
     "void f() {\n    calls\n        ->action<std::vector<Goal>>(kName, args);\n}\n", True),
    ("a store sending through the gate", "src/features/savings/store/SavingsStore.cpp",
     'household::HouseholdWrites m_writes;\nauto f() { return m_writes.mutation(*m_calls, "savingsGoals:add", args); }\n', False),
    ("a sub-feature's store", "src/features/savings/allocation/store/AllocationWrites.cpp",
     'household::HouseholdWrites m_writes;\nauto f() { return m_writes.mutation(*m_calls, "savingsGoals:allocate", args); }\n', False),
    ("the gate itself", "src/features/household/exports/HouseholdWrites.h",
     "auto f() { return backend.mutation(std::move(name), std::move(args)); }\n", False),
    ("a method merely named action", "src/features/savings/page/GoalModel.cpp",
     "QString GoalModel::action() const { return m_action; }\nvoid g() { action(); }\n", False),
    ("a send in a comment", "src/features/savings/page/GoalModel.cpp", "// the store calls ->mutation(name)\n", False),
    ("the backend's own calls", "src/backend/facade/Calls.cpp", "auto f() { return client->mutation(name, args); }\n", False),
    ("a page model making the ledger calls", "src/features/savings/page/GoalModel.cpp",
     "void f() { backend::LedgerCalls(*m_facade).deleteTag(id).subscribe(); }\n", True),
    ("the ledger calls held in a named value", "src/features/savings/page/GoalModel.cpp",
     "void f() {\n    backend::LedgerCalls calls{*m_facade};\n    calls.deleteTag(id);\n}\n", True),
    ("a store making the ledger calls after the gate", "src/features/savings/store/SavingsStore.cpp",
     "auto f() { return backend::LedgerCalls(*m_session).deleteTag(id); }\n", False),
    ("a page including the ledger calls' header", "src/features/savings/page/GoalModel.cpp",
     '#include "backend/facade/LedgerCalls.h"\n', False),
]

# (why, files planted, the name the check must refuse as sent past the household's gate or None)
GATE = "household::HouseholdWrites"
STORE_SENDS = [
    ("a store sending straight to the backend", {
        "src/features/savings/store/SavingsStore.cpp": 'auto f() { return m_feeds.backend()->mutation("savingsGoals:add", args); }\n',
    }, "savingsGoals:add"),
    ("a typed action over two lines", {
        "src/features/savings/store/SavingsStore.cpp": "void f() {\n    calls\n        ->action<std::vector<Goal>>(kName, args);\n}\n",
    }, "kName"),
    ("the gate a member its header declares", {
        "src/features/savings/store/SavingsStore.h": f"class SavingsStore {{\n    {GATE} m_writes;\n}};\n",
        "src/features/savings/store/SavingsStore.cpp":
            'auto f() {\n    return self->m_writes\n        .mutation<Goal>(*m_calls, "savingsGoals:add", args);\n}\n',
    }, None),
    ("the gate a local of the send", {
        "src/features/savings/store/SavingsStore.cpp":
            f'void f() {{\n    const {GATE} writes(m_access.data());\n    writes.action<T>(*calls, name, args);\n}}\n',
    }, None),
    ("the gate a parameter", {
        "src/features/savings/store/SavingsStore.cpp":
            f'auto f(const {GATE} &gate, Calls &b) {{ return gate.action(b, "savingsGoals:sync", args); }}\n',
    }, None),
    ("a receiver named like the gate that is not one", {
        "src/features/savings/store/SavingsStore.cpp":
            'backend::BackendCalls *m_writes;\nauto f() { return m_writes->mutation("savingsGoals:add", args); }\n',
    }, "savingsGoals:add"),
    ("a gate declared in another folder", {
        "src/features/savings/page/GoalModel.h": f"{GATE} m_writes;\n",
        "src/features/savings/store/SavingsStore.cpp": 'auto f() { return m_writes.mutation("savingsGoals:add", args); }\n',
    }, "savingsGoals:add"),
    ("the person's own report, allowed", {
        "src/features/support/store/IssueReports.h":
            'auto f() { return backend.mutation<IssueReportReceipt>("issues:submitIssueReport", std::move(report)); }\n',
    }, None),
    ("another send in a file with an allowed one", {
        "src/features/support/store/IssueReports.h":
            'auto f() { return backend.mutation<IssueReportReceipt>("issues:submitIssueReport", std::move(report)); }\n'
            'auto g() { return backend.mutation("issues:deleteReports"); }\n',
    }, "issues:deleteReports"),
    ("a send in a comment", {
        "src/features/savings/store/SavingsStore.cpp": '// not m_backend->mutation("savingsGoals:add")\n',
    }, None),
]


def run_check(root: pathlib.Path):
    done = subprocess.run([sys.executable, CHECK, "--root", str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def plant(self, root: pathlib.Path, files):
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    def test_edges(self):
        for why, name, text, edge in CASES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                self.plant(root, BASE | {name: text})
                code, out = run_check(root)
                if edge is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{name}: {edge} (", out)

    def test_cycles(self):
        for why, files, cycle in CYCLES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                self.plant(root, BASE | files)
                code, out = run_check(root)
                if cycle is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(cycle, out)

    def test_writes_outside_stores(self):
        for why, name, text, refused in WRITES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                self.plant(root, BASE | {name: text})
                code, out = run_check(root)
                if refused:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"{name}:", out)
                    self.assertIn("sent outside the feature's store/", out)
                else:
                    self.assertEqual(code, 0, out)

    def test_store_sends_past_the_gate(self):
        for why, files, name in STORE_SENDS:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                self.plant(root, BASE | files)
                code, out = run_check(root)
                if name is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f" {name} sent from a store not through household::HouseholdWrites", out)

    def test_an_allowed_send_no_longer_made_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            self.plant(root, BASE | {
                "src/features/support/store/IssueReports.h": "auto f() { return reports.submit(report); }\n"})
            code, out = run_check(root)
            self.assertEqual(code, 1, out)
            self.assertIn("issues:submitIssueReport is allowed past the gate in STORE_SENDS_ALLOWED but no longer sent", out)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
