#pragma once
// The main window as the benchmarks that open and save pages use it: built as
// the tests build it, Full colour coding, shown, with settings and data in a
// temporary home so that no run touches the user's own.
#include "editor/EditorWindow.h"

#include <QTemporaryDir>
#include <memory>

namespace bench {

struct EditorSession {
    explicit EditorSession(bool withPane = false);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    QTemporaryDir home;
    std::unique_ptr<EditorWindow> window;
};

} // namespace bench
