/*
 * Shows message boxes and common dialogs through a replaceable Provider. MsgBox packs its
 * arguments into a request and passes it to provider(), which gives the installed provider or,
 * when none is set, the built-in Qt one. QtProvider translates the request into Qt widgets, runs
 * them modally and translates the outcome back into the program's own types. The button sets,
 * escape answers and name filters come from free functions that show nothing, so another provider
 * can use the same rules. The installed provider is a plain global pointer: it must live until it
 * is replaced.
 */
#include "platform/Dialogs.h"

#include "platform/CommonDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

namespace Dialogs {

namespace {

QMessageBox::StandardButton toStandard(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Messages break their lines with CR LF, a lone CR or a lone LF; Qt's box
// breaks only at LF and would run the lines of a lone CR together.
QString shownText(QString text)
{
    // CR LF has to go first: with lone CRs replaced first, "a\r\nb" would become "a\n\nb" and show
    // an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Qt's own dialogs, shown modally over their owner.
class QtProvider final : public Provider {
public:
    Answer messageBox(const MessageBoxRequest& request) override
    {
        QMessageBox box(toQtIcon(request.icon), effectiveTitle(request.title), shownText(request.text),
            QMessageBox::NoButton, request.owner);
        const QList<Answer> answers = buttonsOf(request.buttons);
        // Runs parallel to answers: the button at position i stands for answers[i], which is how
        // the click is turned back into an answer below.
        QList<QAbstractButton*> buttons;
        for (Answer answer : answers)
            buttons += box.addButton(toStandard(answer));
        // A position outside the set moves to the nearest button: for YesNo, 5 becomes 1 (No) and
        // -1 becomes 0 (Yes). The upper bound is never negative, because buttonsOf gives at least
        // one answer for any set.
        const int index = qBound(0, request.defaultButton, int(buttons.size()) - 1);
        box.setDefaultButton(static_cast<QPushButton*>(buttons[index]));
        if (const std::optional<Answer> onEscape = escapeAnswer(request.buttons))
            box.setEscapeButton(buttons[answers.indexOf(*onEscape)]);
        box.exec();
        const qsizetype clicked = buttons.indexOf(box.clickedButton());
        if (clicked >= 0)
            return answers[clicked];
        // Reached when the box reports none of these buttons as clicked. The escape answer stands
        // in, such as No for YesNo; a set without one gives its last answer.
        return escapeAnswer(request.buttons).value_or(answers.last());
    }

    FileDialogResult fileDialog(const FileDialogRequest& request) override
    {
        const bool save = request.kind == FileDialogKind::Save;
        QFileDialog dialog(request.owner,
            request.title.isEmpty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                                    : request.title);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving may name a file that does not exist yet, while opening accepts existing files
        // only.
        if (save)
            dialog.setFileMode(QFileDialog::AnyFile);
        else
            dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        // Qt asks before overwriting unless told otherwise, so the request's missing prompt has to
        // be switched off here.
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.initialDir.isEmpty())
            dialog.setDirectory(request.initialDir);
        const QStringList filters = qtNameFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // The request counts filters from 1 and the list from 0. With two filters, index 0 is
            // raised to 1 and picks the first, and index 9 is lowered to 2 and picks the second.
            dialog.selectNameFilter(filters.value(qBound(1, request.filterIndex, int(filters.size())) - 1));
        }
        if (!request.defaultExt.isEmpty())
            dialog.setDefaultSuffix(request.defaultExt);
        // Comes after setDirectory because a full path here also moves the dialog to that file's
        // folder, which then wins over initialDir.
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);

        // Qt's first size leaves the size, type and date columns cut short.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 480)));
        // The view is looked up by the object name Qt gives it in its own file dialog; where there
        // is no such view, the column setup is skipped.
        if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = details->header();
            // The name column takes the spare width, so the last column must stop claiming it.
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }

        // Starts out as cancelled, so the early return below needs no more than the filter index.
        FileDialogResult result;
        result.filterIndex = request.filterIndex;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return result;
        result.cancelled = false;
        for (const QString& path : dialog.selectedFiles())
            result.paths += QDir::cleanPath(path);
        // Back to counting from 1: the second filter is found at 1 and gives 2. A filter that is
        // not in the list gives -1 + 1 = 0, and the check below then restores the requested index.
        if (!filters.isEmpty())
            result.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (result.filterIndex <= 0)
            result.filterIndex = request.filterIndex;
        return result;
    }

    std::optional<QColor> colorDialog(const QColor& initial, QWidget* owner) override
    {
        const QColor chosen = QColorDialog::getColor(initial, owner);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

    std::optional<QFont> fontDialog(const FontRequest& request) override
    {
        bool ok = false;
        // A font comes back on Cancel as well, so only ok tells whether the user chose one.
        const QFont chosen = QFontDialog::getFont(&ok, request.initial, request.owner);
        if (!ok)
            return std::nullopt;
        return chosen;
    }

    bool printDialog(QWidget* owner) override
    {
        // This printer lives only for the call, so the caller learns whether printing was
        // confirmed but not the settings picked.
        QPrinter printer;
        return printSetup(printer, 0, owner);
    }

    bool printSetup(QPrinter& printer, int flags, QWidget* owner) override
    {
        QPrintDialog dialog(&printer, owner);
        QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
        // These flags take choices away, hence the negation: with 0x8 the page range and current
        // page go, while selection and print to file stay. With 0, as printDialog passes, all are
        // offered.
        options.setFlag(QAbstractPrintDialog::PrintSelection, !(flags & CommonDialog::PrintNoSelection));
        options.setFlag(QAbstractPrintDialog::PrintPageRange, !(flags & CommonDialog::PrintNoPageNums));
        options.setFlag(QAbstractPrintDialog::PrintCurrentPage, !(flags & CommonDialog::PrintNoPageNums));
        options.setFlag(QAbstractPrintDialog::PrintToFile, !(flags & CommonDialog::PrintHidePrintToFile));
        options.setFlag(QAbstractPrintDialog::PrintCollateCopies, true);
        dialog.setOptions(options);
        // Without the flag the printer keeps the collate setting it came with.
        if (flags & CommonDialog::PrintCollate)
            printer.setCollateCopies(true);
        return dialog.exec() == QDialog::Accepted;
    }

    std::optional<QString> folderDialog(const FolderRequest& request) override
    {
        const QString folder = QFileDialog::getExistingDirectory(request.owner, request.title,
            request.initialDir.isEmpty() ? QDir::homePath() : request.initialDir, QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return std::nullopt;
        return QDir::cleanPath(folder);
    }
};

QtProvider& qtProvider()
{
    static QtProvider provider;
    return provider;
}

Provider* g_provider = nullptr;

} // namespace

void setProvider(Provider* provider)
{
    g_provider = provider;
}

Provider& provider()
{
    // Looked up anew at each call, so a change made by setProvider applies from the next dialog
    // on.
    return g_provider ? *g_provider : qtProvider();
}

Answer MsgBox(
    const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton, QWidget* owner)
{
    MessageBoxRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.title = title;
    request.defaultButton = defaultButton;
    request.owner = owner;
    return provider().messageBox(request);
}

QString programTitle()
{
    return QStringLiteral("Quorvel");
}

QString effectiveTitle(const QString& title)
{
    return title.isEmpty() ? programTitle() : title;
}

// The order matters beyond the display: defaultButton is a position in this list, so 1 means No
// for YesNoCancel but Cancel for OKCancel.
QList<Answer> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return { Answer::OK };
    case Buttons::OKCancel:
        return { Answer::OK, Answer::Cancel };
    case Buttons::YesNo:
        return { Answer::Yes, Answer::No };
    case Buttons::YesNoCancel:
        return { Answer::Yes, Answer::No, Answer::Cancel };
    case Buttons::RetryCancel:
        return { Answer::Retry, Answer::Cancel };
    case Buttons::AbortRetryIgnore:
        return { Answer::Abort, Answer::Retry, Answer::Ignore };
    }
    return { Answer::OK };
}

// An answer returned here must also be in buttonsOf for the same set, because messageBox uses its
// position there as an index without checking that it was found.
std::optional<Answer> escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return Answer::OK;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    case Buttons::AbortRetryIgnore:
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList qtNameFilters(const QString& vbFilter)
{
    QStringList filters;
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    // Matches only a closing pair of parentheses at the end: "Web (old) (*.htm)" keeps "Web
    // (old)".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // Takes description and patterns two at a time. A last description without patterns is left
    // out: "A|*.a|B" gives only "A (*.a)". An empty filter splits into one empty part and gives an
    // empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            if (pattern.isEmpty())
                continue;
            // "*.*" means every file, also those without a dot.
            patterns += pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        }
        if (patterns.isEmpty())
            continue;
        // Qt reads the patterns from the last parentheses, so the
        // description's own "(*.htm;*.html)" is replaced by the real list.
        description.remove(trailingPatterns);
        // A description that was nothing but its parentheses is named after its patterns:
        // "(*.css)|*.css" becomes "*.css (*.css)".
        if (description.isEmpty())
            description = patterns.join(QLatin1Char(' '));
        // Both values go in through a single arg call, so a "%2" inside a description is not
        // itself replaced.
        filters += QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

} // namespace Dialogs
