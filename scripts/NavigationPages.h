#pragma once
// The pages that send the visitor somewhere: an automatic jump, a browser
// check, a drop-down list of addresses and a pop-up window. Each takes the
// texts of its tab as they stand (nothing is trimmed, checked or escaped)
// and returns the whole page.
#include "core/CaseHelpers.h"

#include <QList>
#include <QString>
#include <array>

struct AutoJumpOptions {
    QString href; // address without "http://"
    QString seconds = "0"; // pause before the jump; "000" is appended as text
};

// What the browser check page does on one side of its test.
enum class BrowserCheckAction { DisplayText, DisplayAlert, GotoUrl, DoNothing };

struct BrowserCheckSide {
    BrowserCheckAction action = BrowserCheckAction::DisplayText;
    QString text;
    QString url; // without "http://"
};

struct BrowserCheckOptions {
    bool netscape = false;
    QString netscapeVersion = QStringLiteral(">=  \"2.0\""); // operator and quoted version together
    bool ie = false;
    QString ieVersion = QStringLiteral(">=  \"2.0\"");
    BrowserCheckSide ok { BrowserCheckAction::DisplayText,
        QStringLiteral("Entrance OK, your browser meets requirements"), QString() };
    BrowserCheckSide notOk { BrowserCheckAction::DisplayText,
        QStringLiteral("Entrance failed, your browser doesn't meets requirements"), QString() };
};

struct ComboEntry {
    QString name;
    QString url; // without "http://"
};

struct ComboScriptOptions {
    QList<ComboEntry> entries;
    QString buttonCaption = QStringLiteral("GoTo");
};

// The window features in the order of the tab's check boxes.
enum NewWindowFeature {
    FeatureToolbar,
    FeatureLocation,
    FeatureResizable,
    FeatureStatus,
    FeatureScrollbars,
    FeatureMenu
};

struct NewWindowOptions {
    QString url; // without "http://"
    QString width = QStringLiteral("150");
    QString height = QStringLiteral("400");
    QString left = QStringLiteral("10");
    QString top = QStringLiteral("10");
    std::array<bool, 6> features {}; // indexed by NewWindowFeature
};

QString autoJumpPage(const AutoJumpOptions& options, const CaseSettings& cases);
QString browserCheckPage(const BrowserCheckOptions& options, const CaseSettings& cases);
QString comboScriptPage(const ComboScriptOptions& options, const CaseSettings& cases);
QString newWindowPage(const NewWindowOptions& options, const CaseSettings& cases);
