#pragma once
// The editor fixture with a temporary folder for the files it opens and
// saves, and the File menu reached through its own click.
#include "testkit/EditorFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class TabCaption;
class QWidget;

class FilesTest : public EditorFixture {
protected:
    void SetUp() override;

    QString path(const QString& name) const;
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray readBytes(const QString& path);

    // File > Open choosing these paths.
    void openThroughMenu(const QStringList& paths);
    void openThroughMenu(const QString& p) { openThroughMenu(QStringList { p }); }
    void clickFile(int index);

    TabCaption* activeLabel() const;
    QString activeTag() const;
    // Appends text at the end of the active document and marks it modified,
    // as typing does.
    void typeAtEnd(const QString& text);
    // The tags of the open documents in slot order.
    QStringList openTags() const;

    // Runs `click` on the frmMsgBox that the next modal prompt shows.
    static void whenPromptShows(std::function<void(QWidget* prompt)> click);

    QTemporaryDir dir;
};
