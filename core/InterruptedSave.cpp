/*
 * Asks the user what to do with text left behind by an unfinished save, and acts on the answer. It
 * reports nothing to its caller, which goes on to read the file whatever was chosen.
 */
#include "core/InterruptedSave.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace {
const QString kTitle = QStringLiteral("Interrupted Save");
}

QString interruptedSaveMessage(const QString& name)
{
    return QStringLiteral("[") + name
        + QStringLiteral("] was being saved when Quorvel was stopped, and the save did not finish.\n"
                         "A complete copy of the text that was being saved was found beside the file.\n\n"
                         "Yes: put the saved text in place of the file and open it.\n"
                         "No: open the file as it is and delete the copy.\n"
                         "Cancel: open the file as it is and keep the copy for later.");
}

void offerInterruptedSave(const QString& path, QWidget* owner)
{
    const QStringList found = interruptedSaves(path);
    if (found.isEmpty())
        return;
    // The first entry is the one offered, so the loop starts at 1. The others go before the
    // question is asked, so even Cancel leaves at most one copy.
    for (qsizetype i = 1; i < found.size(); ++i)
        discardInterruptedSave(found.at(i));
    const QString name = QFileInfo(path).fileName();
    switch (Dialogs::MsgBox(interruptedSaveMessage(name), Dialogs::Buttons::YesNoCancel,
        Dialogs::Icon::Exclamation, kTitle, 0, owner)) {
    case Dialogs::Answer::Yes:
        // A failure is only shown; opening then continues with the file as it stands.
        if (const FileResult done = finishInterruptedSave(path, found.first()); !done)
            Dialogs::MsgBox(QStringLiteral("The saved text could not be put in place of [") + name
                    + QStringLiteral("]: ") + done.error
                    + QStringLiteral("\n\nThe copy was kept; the file is opened as it is."),
                Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kTitle, 0, owner);
        break;
    case Dialogs::Answer::No:
        discardInterruptedSave(found.first());
        break;
    // Cancel ends here and leaves the copy on disk.
    default:
        break;
    }
}
