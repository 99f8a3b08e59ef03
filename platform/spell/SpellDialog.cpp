/*
 * Asks the user about one unknown word in a modal dialog, and lets another prompt take the
 * dialog's place. Callers go through spellPrompt(), which gives the installed prompt or else the
 * built-in one. The built-in prompt makes a fresh dialog for each question. Its buttons and a
 * double click on a suggestion all end in finish(), which stores the answer that ask() returns.
 */
#include "platform/spell/SpellDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class DialogPrompt : public SpellPrompt {
public:
    SpellReply ask(const SpellQuestion& question, QWidget* owner) override
    {
        SpellDialog dialog(question, owner);
        dialog.exec();
        return dialog.reply();
    }
};

// Holding the pointer in a function-local static means it is set up on first use, even if that
// comes from another static's constructor.
SpellPrompt*& installedPrompt()
{
    static SpellPrompt* prompt = nullptr;
    return prompt;
}

} // namespace

// Only the pointer is kept and nothing here deletes it, so the prompt must outlive its use. Null
// brings the dialog back.
void setSpellPrompt(SpellPrompt* prompt)
{
    installedPrompt() = prompt;
}

SpellPrompt& spellPrompt()
{
    static DialogPrompt dialog;
    return installedPrompt() ? *installedPrompt() : dialog;
}

SpellDialog::SpellDialog(const SpellQuestion& question, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("SpellDialog"));
    setWindowTitle(QStringLiteral("Quorvel Spell Check"));
    auto* grid = new QGridLayout(this);

    grid->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    txtWord = new QLineEdit(question.word, this);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->setReadOnly(true);
    grid->addWidget(txtWord, 0, 1);

    grid->addWidget(new QLabel(QStringLiteral("Change to:"), this), 1, 0);
    // Starts with the best-placed suggestion, or with the word itself when there is none;
    // accepting that unedited changes nothing in the text.
    txtChange = new QLineEdit(question.suggestions.value(0, question.word), this);
    txtChange->setObjectName(QStringLiteral("txtChange"));
    grid->addWidget(txtChange, 1, 1);

    grid->addWidget(new QLabel(QStringLiteral("Suggestions:"), this), 2, 0, Qt::AlignTop);
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->addItems(question.suggestions);
    if (!question.suggestions.isEmpty())
        lstSuggestions->setCurrentRow(0);
    grid->addWidget(lstSuggestions, 2, 1);
    // Connected after the first row is selected, so filling the list does not write to txtChange;
    // it already holds that suggestion.
    connect(lstSuggestions, &QListWidget::currentTextChanged, txtChange, &QLineEdit::setText);
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this,
        [this] { finish(SpellReply::Action::Change); });

    auto* buttons = new QVBoxLayout;
    // The letters after "&" are the keyboard shortcuts and have to stay different from each other.
    const struct {
        const char* name;
        const char* caption;
        SpellReply::Action action;
    } kButtons[] = {
        { "cmdIgnore", "&Ignore", SpellReply::Action::Ignore },
        { "cmdIgnoreAll", "I&gnore All", SpellReply::Action::IgnoreAll },
        { "cmdChange", "&Change", SpellReply::Action::Change },
        { "cmdChangeAll", "Change A&ll", SpellReply::Action::ChangeAll },
        { "cmdAdd", "&Add", SpellReply::Action::Add },
        { "cmdCancel", "Cancel", SpellReply::Action::Cancel },
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        // Push buttons in a dialog are auto-default, so a focused one would take over Enter. With
        // that off, Enter in the text field means Change.
        button->setAutoDefault(false);
        // Copied so the handler can capture it by value; the table is gone once the constructor
        // returns.
        const SpellReply::Action action = b.action;
        connect(button, &QPushButton::clicked, this, [this, action] { finish(action); });
        buttons->addWidget(button);
        if (action == SpellReply::Action::Change)
            button->setDefault(true);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
}

// The answer must be stored before accept() or reject(), which end the exec() that ask() is
// waiting in. The replacement is filled for every action, but SpellChecker reads it only for the
// two change actions.
void SpellDialog::finish(SpellReply::Action action)
{
    m_reply.action = action;
    m_reply.replacement = txtChange->text();
    if (action == SpellReply::Action::Cancel)
        reject();
    else
        accept();
}
