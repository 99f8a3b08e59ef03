/*
 * Runs the window's load by walking a constant table of named steps from top to bottom on one
 * thread of control. Before each step its name goes to the recorder, if one is set. The recorder
 * and the command-line path live in function-level statics, so both must be set before run() to
 * have an effect on the whole load.
 */
#include "editor/MainLoad.h"

#include "editor/LoadSteps.h"

#include <QDir>

namespace MainLoad {
namespace {

std::function<void(const QString&)>& recorder()
{
    static std::function<void(const QString&)> r;
    return r;
}

QString& commandLinePath()
{
    static QString path;
    return path;
}

using namespace Steps;

struct Step {
    const char* name;
    void (*run)(EditorWindow&);
};

// Makes the name and the pointer from the same word, so a recorded name cannot drift from the
// function it stands for.
#define STEP(name)                                                                                           \
    {                                                                                                        \
#name, &name                                                                                         \
    }
// The order is part of the behaviour: moving CreateFirstDocument below ShowActivePath, for
// example, would look up the path before document 1 exists.
const Step kSteps[] = {
    STEP(SetCaption),
    STEP(SetTabMetrics),
    STEP(SetTabColors),
    STEP(ReadFontSettings),
    STEP(ReadColorSettings),
    STEP(PlaceIndentSettings),
    STEP(PrepareTemplateBox),
    STEP(SetDialogCancelError),
    STEP(ReadElementCase),
    STEP(ReadAttributeCase),
    STEP(ReadWordWrap),
    STEP(ApplyEditorFont),
    STEP(ReadBrowserPaths),
    STEP(RestoreWindowPlace),
    STEP(MakeToolbarsFlat),
    STEP(CreateUndoTables),
    STEP(PlaceSplitter),
    STEP(BringContainersToFront),
    STEP(PlaceTemplateBox),
    STEP(PlaceToolbarContainers),
    STEP(SizeControls),
    STEP(ShowToolbarContainers),
    STEP(AppendEditShortcutCaptions),
    STEP(ShowWindow),
    STEP(LoadToolbarImages),
    STEP(SetTemplateCaptionColor),
    STEP(CreateFirstDocument),
    STEP(PlaceTabScrollBar),
    STEP(PlaceGroupPane),
    STEP(FillSelectorList),
    STEP(SetIndentString),
    STEP(SetCategoryTabWidth),
    STEP(StartTimer),
    STEP(ShowActivePath),
    STEP(LoadGroupNames),
    STEP(ReadColorLevel),
    STEP(FocusActiveBox),
    STEP(ResetUndoTables),
    STEP(EnablePaste),
    STEP(RestoreFilePane),
    STEP(OpenCommandLineFile),
};
#undef STEP

} // namespace

const QStringList& stepNames()
{
    // Built from kSteps on first use, so the list follows the table by itself.
    static const QStringList names = [] {
        QStringList list;
        for (const Step& s : kSteps)
            list << QString::fromLatin1(s.name);
        return list;
    }();
    return names;
}

void run(EditorWindow& w)
{
    for (const Step& s : kSteps) {
        // An empty std::function tests false and is skipped; calling it would throw. The name is
        // sent before the step runs, so a step that fails has already been named.
        if (recorder())
            recorder()(QString::fromLatin1(s.name));
        s.run(w);
    }
}

void setRecorder(std::function<void(const QString&)> r)
{
    recorder() = std::move(r);
}

void setCommandLineFile(const QString& absolutePath)
{
    commandLinePath() = absolutePath;
}

QString commandLineFile()
{
    return commandLinePath();
}

QString fallbackPaneFolder()
{
    return QDir::homePath();
}

} // namespace MainLoad
