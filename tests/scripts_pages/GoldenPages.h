#pragma once
// Golden pages, kept byte for byte (see .gitattributes), and a readable
// account of where a built page first leaves one.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <string>

inline QString golden(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_SCRIPT_GOLDEN_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read golden page " << name.toStdString();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// Shows where two pages first differ, with CR, LF and tabs made visible.
inline std::string firstDifference(const QString& expected, const QString& actual)
{
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    auto around = [i](const QString& s) {
        QString part = s.mid(qMax<qsizetype>(0, i - 30), 60);
        part.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
        return part.toStdString();
    };
    return "at " + std::to_string(i) + "\n expected: " + around(expected) + "\n actual:   " + around(actual);
}
