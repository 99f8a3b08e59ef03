#!/usr/bin/env bash
# Refuses Qt Test's assertion and runner macros under tests/. Inside a
# GoogleTest case a failing QVERIFY, QCOMPARE or QTRY_* returns from the case
# without failing it, so the test passes whatever happened. Assert with
# EXPECT_/ASSERT_, and wait with EXPECT_TRUE(QTest::qWaitFor(...)).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
macros='VERIFY[A-Z0-9_]*|COMPARE[A-Z0-9_]*|TRY_[A-Z0-9_]+|FAIL|SKIP|EXPECT_FAIL|TEST|FETCH[A-Z_]*|WARN|BENCHMARK[A-Z_]*|TEST_[A-Z_]*MAIN'
if grep -rnE --include='*.cpp' --include='*.h' "\bQ($macros)\b" tests; then
  echo "check-test-macros: Qt Test macros above never fail a GoogleTest case;" \
    "use EXPECT_/ASSERT_ and EXPECT_TRUE(QTest::qWaitFor(...))" >&2
  exit 1
fi
echo "check-test-macros: no Qt Test assertion macro under tests/"
