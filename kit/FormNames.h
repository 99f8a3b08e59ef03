#pragma once
// The form names of the program, in one table: a window's objectName, the
// name its opener is registered under (kit/WindowOpener.h), the name in the
// shut-down order and the prefix of its remembered place in the settings.
// Code names a window only through these constants.
#include <QString>
#include <QStringList>

namespace Forms {

inline const QString frmAbout = QStringLiteral("frmAbout");
inline const QString frmAnchor = QStringLiteral("frmAnchor");
inline const QString frmAttr = QStringLiteral("frmAttr");
inline const QString frmBody = QStringLiteral("frmBody");
inline const QString frmBrowse = QStringLiteral("frmBrowse");
inline const QString frmComment = QStringLiteral("frmComment");
inline const QString frmDateTime = QStringLiteral("frmDateTime");
inline const QString frmEmail = QStringLiteral("frmEmail");
inline const QString frmExtFind = QStringLiteral("frmExtFind");
inline const QString frmFind = QStringLiteral("frmFind");
inline const QString frmFont = QStringLiteral("frmFont");
inline const QString frmFontList = QStringLiteral("frmFontList");
inline const QString frmForms = QStringLiteral("frmForms");
inline const QString frmFrame = QStringLiteral("frmFrame");
inline const QString frmFtpAttr = QStringLiteral("frmFtpAttr");
inline const QString frmFtpCommands = QStringLiteral("frmFtpCommands");
inline const QString frmFtpFirewall = QStringLiteral("frmFtpFirewall");
inline const QString frmFtpInput = QStringLiteral("frmFtpInput");
inline const QString frmFtpMain = QStringLiteral("frmFtpMain");
inline const QString frmFtpRename = QStringLiteral("frmFtpRename");
inline const QString frmFtpSetup = QStringLiteral("frmFtpSetup");
inline const QString frmGroup = QStringLiteral("frmGroup");
inline const QString frmHR = QStringLiteral("frmHR");
inline const QString frmList = QStringLiteral("frmList");
inline const QString frmLog = QStringLiteral("frmLog");
inline const QString frmMeta = QStringLiteral("frmMeta");
inline const QString frmMsgBox = QStringLiteral("frmMsgBox");
inline const QString frmMsgBox2 = QStringLiteral("frmMsgBox2");
inline const QString frmQImage = QStringLiteral("frmQImage");
inline const QString frmQTable = QStringLiteral("frmQTable");
inline const QString frmRename = QStringLiteral("frmRename");
inline const QString frmScript = QStringLiteral("frmScript");
inline const QString frmSettings = QStringLiteral("frmSettings");
inline const QString frmSpecChar = QStringLiteral("frmSpecChar");
inline const QString frmStyClass = QStringLiteral("frmStyClass");
inline const QString frmStyles = QStringLiteral("frmStyles");
inline const QString frmStyLink = QStringLiteral("frmStyLink");
inline const QString frmTable = QStringLiteral("frmTable");
inline const QString frmElementEditor = QStringLiteral("frmElementEditor");
inline const QString frmUserDef = QStringLiteral("frmUserDef");
inline const QString frmTidyValidate = QStringLiteral("frmTidyValidate");
inline const QString frmTidyConfig = QStringLiteral("frmTidyConfig");
inline const QString frmTidyAbout = QStringLiteral("frmTidyAbout");
inline const QString frmEditor = QStringLiteral("frmEditor");
inline const QString frmEditor_nb = QStringLiteral("frmEditor_nb");
inline const QString frmSplash = QStringLiteral("frmSplash");

// Every form name above.
const QStringList& all();

// Windows that their caller builds and shows itself (the main window, the
// splash, prompts, the validator's about box); they have no opener.
const QStringList& openedByCaller();

// Windows not built yet: opening one does nothing. A window that lands
// registers its opener and leaves this list (a test holds both to it).
const QStringList& notBuiltYet();

} // namespace Forms
