/*
 * Holds the lists that sort the form names by how their windows come to be opened. Each list is a
 * local static, built on the first call and handed out by reference from then on.
 */
#include "kit/FormNames.h"

namespace Forms {

// Kept by hand: a constant added to the header has to be added here too, as nothing at compile
// time ties the two together.
const QStringList& all()
{
    static const QStringList names = {
        frmAbout,
        frmAnchor,
        frmAttr,
        frmBody,
        frmBrowse,
        frmComment,
        frmDateTime,
        frmEmail,
        frmExtFind,
        frmFind,
        frmFont,
        frmFontList,
        frmForms,
        frmFrame,
        frmFtpAttr,
        frmFtpCommands,
        frmFtpFirewall,
        frmFtpInput,
        frmFtpMain,
        frmFtpRename,
        frmFtpSetup,
        frmGroup,
        frmHR,
        frmList,
        frmLog,
        frmMeta,
        frmMsgBox,
        frmMsgBox2,
        frmQImage,
        frmQTable,
        frmRename,
        frmScript,
        frmSettings,
        frmSpecChar,
        frmStyClass,
        frmStyles,
        frmStyLink,
        frmTable,
        frmElementEditor,
        frmUserDef,
        frmTidyValidate,
        frmTidyConfig,
        frmTidyAbout,
        frmEditor,
        frmEditor_nb,
        frmSplash,
    };
    return names;
}

// Each name here also stands in all(), so this list marks exceptions within that one and does not
// extend it.
const QStringList& openedByCaller()
{
    static const QStringList names = {
        frmEditor,
        frmEditor_nb,
        frmSplash,
        frmMsgBox,
        frmMsgBox2,
        frmTidyConfig,
        frmTidyAbout,
        // Built and shown by the FTP window, which keeps it as its current profile.
        frmFtpSetup,
    };
    return names;
}

// Empty, so a loop over it does nothing and a lookup in it finds no name.
const QStringList& notBuiltYet()
{
    static const QStringList names = {};
    return names;
}

} // namespace Forms
