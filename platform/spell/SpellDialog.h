#pragma once
// The spelling dialog: the unknown word, the word to change it to, the
// dictionary's suggestions and the buttons that decide. Modal; closing it
// is Cancel.
#include "platform/spell/SpellPrompt.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

class SpellDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpellDialog(const SpellQuestion& question, QWidget* owner = nullptr);
    SpellReply reply() const { return m_reply; }

    QLineEdit* txtWord = nullptr;
    QLineEdit* txtChange = nullptr;
    QListWidget* lstSuggestions = nullptr;

private:
    void finish(SpellReply::Action action);
    SpellReply m_reply;
};
