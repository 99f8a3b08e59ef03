#pragma once
// The firewall settings of the profile Host Setup shows. It stays loaded,
// hidden, between openings; Ok (also Enter, Esc and the window's own close)
// hides it, and Host Setup then hands its values to the client.
#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct FirewallValues;

class frmFtpFirewall : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpFirewall(QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();
    // The number of the type the list shows; nothing for a text that names none.
    std::optional<int> chosenType() const;
    // The port box as a port: digits only, 1 to 65535.
    std::optional<quint16> chosenPort() const;
    FirewallValues values() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void load();
};

// The eight type names, by number.
const QStringList& firewallTypeNames();
