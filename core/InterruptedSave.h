#pragma once
// A save killed before it finished leaves the new text whole in a temporary
// beside the file (platform/TextFile.h). Opening the file offers it back.
#include <QString>

class QWidget;

QString interruptedSaveMessage(const QString& name);

// Asks about the newest complete temporary of path, if there is one, and
// does what the answer says; older ones are removed. Yes puts the saved text
// in place of the file, No removes the copy, Cancel keeps it for later. The
// file is opened afterwards either way.
void offerInterruptedSave(const QString& path, QWidget* owner);
