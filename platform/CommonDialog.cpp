/*
 * Turns the properties of CommonDialog into a request for Dialogs::provider() and writes an
 * accepted answer back into them. ShowOpen and ShowSave share showFile, while the colour, font and
 * printer methods go to the provider themselves. Properties are written only after the cancel
 * check, and what is stored becomes the starting point of the next dialog, whichever caller opens
 * it on the shared CMDialog1.
 */
#include "platform/CommonDialog.h"

#include "platform/Dialogs.h"
#include "platform/VbColor.h"

#include <QDir>
#include <QFileInfo>

CommonDialog CMDialog1;

CommonDialog::Result CommonDialog::ShowOpen()
{
    return showFile(false);
}

CommonDialog::Result CommonDialog::ShowSave()
{
    return showFile(true);
}

CommonDialog::Result CommonDialog::showFile(bool save)
{
    Dialogs::FileDialogRequest request;
    request.kind = save ? Dialogs::FileDialogKind::Save : Dialogs::FileDialogKind::Open;
    request.title = DialogTitle;
    request.initialDir = InitDir;
    request.fileName = FileName;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    // A flag counts only in the mode it belongs to: with Flags 0x1202, Open gets multiSelect and
    // fileMustExist, and Save gets overwritePrompt alone.
    request.multiSelect = !save && (Flags & AllowMultiselect);
    request.overwritePrompt = save && (Flags & OverwritePrompt);
    request.fileMustExist = !save && (Flags & FileMustExist);
    request.defaultExt = DefaultExt;
    request.owner = Owner;

    const Dialogs::FileDialogResult result = Dialogs::provider().fileDialog(request);
    // An accepted answer with no path counts as a cancel too, which keeps first() below from
    // meeting an empty list.
    if (result.cancelled || result.paths.isEmpty())
        return Result::Cancelled;
    FileNames.clear();
    // cleanPath: a selection in the root folder must give "/a.htm", never
    // "//a.htm", or the same file could open twice under two names.
    for (const QString& path : result.paths)
        FileNames += QDir::cleanPath(path);
    FileName = FileNames.first();
    FileTitle = QFileInfo(FileName).fileName();
    // Positions count from 1, so 0 or less names no filter and the earlier choice stays.
    if (result.filterIndex > 0)
        FilterIndex = result.filterIndex;
    return Result::OK;
}

CommonDialog::Result CommonDialog::ShowColor()
{
    const QColor initial = VbColor::toQColor(Color);
    const std::optional<QColor> chosen = Dialogs::provider().colorDialog(initial, Owner);
    if (!chosen || !chosen->isValid())
        return Result::Cancelled;
    Color = VbColor::fromQColor(*chosen);
    return Result::OK;
}

CommonDialog::Result CommonDialog::ShowFont()
{
    Dialogs::FontRequest request;
    QFont initial;
    if (!FontName.isEmpty())
        initial.setFamily(FontName);
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    initial.setUnderline(FontUnderline);
    initial.setStrikeOut(FontStrikethru);
    request.initial = initial;
    request.owner = Owner;
    const std::optional<QFont> chosen = Dialogs::provider().fontDialog(request);
    if (!chosen)
        return Result::Cancelled;
    FontName = chosen->family();
    // pointSizeF() is -1 for a font sized in pixels; FontSize then keeps its earlier value.
    if (chosen->pointSizeF() > 0)
        FontSize = chosen->pointSizeF();
    FontBold = chosen->bold();
    FontItalic = chosen->italic();
    FontUnderline = chosen->underline();
    FontStrikethru = chosen->strikeOut();
    return Result::OK;
}

CommonDialog::Result CommonDialog::ShowPrinter()
{
    return Dialogs::provider().printDialog(Owner) ? Result::OK : Result::Cancelled;
}

CommonDialog::Result CommonDialog::ShowPrinter(QPrinter& printer)
{
    return Dialogs::provider().printSetup(printer, Flags, Owner) ? Result::OK : Result::Cancelled;
}
