#pragma once
// The two texts the kill tests save in turn over one file, built alike by the
// test and by the child that saves them: 10 MB each, every line numbered and
// marked with its text, so that a file holding a mix or a cut of them shows.
#include <QString>

inline QString killText(int which)
{
    const QString head
        = QStringLiteral("<p class=\"") + QLatin1Char(which == 0 ? 'a' : 'b') + QStringLiteral("\">");
    const QString tail = QStringLiteral(" caf\u00e9 of a page long enough to fill it</p>\r\n");
    QString text;
    text.reserve(10'100'000);
    for (int i = 0; text.size() < 10'000'000; ++i) {
        text += head;
        text += QString::number(i);
        text += tail;
    }
    return text;
}
