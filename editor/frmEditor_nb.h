#pragma once
// The main window without the browser pane: the same members by name, the
// editing area where the other variant has its Edit/Browse tabs. Its caption
// ends in "nb".
#include "editor/EditorWindow.h"

class frmEditor_nb : public EditorWindow {
    Q_OBJECT
public:
    explicit frmEditor_nb(QWidget* parent = nullptr);

    QString caption() const override;
};
