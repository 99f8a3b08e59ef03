#pragma once
// The question a spell check asks about each unknown word. The program shows
// SpellDialog; a test installs a prompt of its own that answers in advance.
#include <QString>
#include <QStringList>

class QWidget;

struct SpellQuestion {
    QString word;
    QStringList suggestions;
};

struct SpellReply {
    enum class Action { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };
    Action action = Action::Cancel;
    QString replacement; // for Change and Change All
};

class SpellPrompt {
public:
    virtual ~SpellPrompt() = default;
    virtual SpellReply ask(const SpellQuestion& question, QWidget* owner) = 0;
};

// Installs a prompt (not owned); nullptr puts the dialog back.
void setSpellPrompt(SpellPrompt* prompt);
SpellPrompt& spellPrompt();
