/*
 * Checks how a file name sent by a server is turned into a local path: names that could point
 * outside the chosen folder are refused, while unusual but harmless ones are kept unchanged.
 */
#include "ftp/ListingParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LocalPathForRemoteName, RefusesNamesThatLeaveOrEscapeTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name with the NUL is put together from parts, because a QString made from a plain C
    // string would end there.
    const std::vector<QString> refused = {
        "",
        ".",
        "..",
        "../up.txt",
        "/etc/passwd",
        "sub/inner.txt",
        "back\\slash.txt",
        QString("nul") + QChar(0) + "x",
        "line\nbreak",
        "tab\there",
    };
    for (const QString& name : refused) {
        const ftp::LocalPathResult r = ftp::localPathForRemoteName(dir.path(), name);
        // A refusal is complete: not ok, a reason to show, and no path that a caller could use by
        // mistake.
        EXPECT_FALSE(r.ok) << name.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << name.toStdString();
        EXPECT_TRUE(r.path.isEmpty()) << name.toStdString();
    }
}

TEST(LocalPathForRemoteName, KeepsOrdinaryNamesWholeInsideTheFolder)
{
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).absolutePath();
    // "..." and "..hidden" begin like the parent folder but are ordinary names, so a mere test for
    // leading dots would fail here.
    for (const QString name :
        { "index.htm", " lead blank.txt", "My Docs", "...", "..hidden", "Übersicht.gif" }) {
        const ftp::LocalPathResult r = ftp::localPathForRemoteName(dir.path(), name);
        EXPECT_TRUE(r.ok) << name.toStdString() << ": " << r.error.toStdString();
        EXPECT_EQ(r.path, base + "/" + name);
    }
}

TEST(LocalPathForRemoteName, RefusesToWriteThroughASymbolicLink)
{
    QTemporaryDir dir;
    // Must succeed: without the link "trap.txt" would be an ordinary new name.
    ASSERT_TRUE(QFile::link("/etc/hostname", dir.filePath("trap.txt")));
    const ftp::LocalPathResult r = ftp::localPathForRemoteName(dir.path(), "trap.txt");
    EXPECT_FALSE(r.ok);
}

} // namespace
