// The form editor beside a main window, with a form built tab by tab as a
// user would: wizards_forms_viewer [tab 0-5 left in front]
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "kit/FormNames.h"
#include "testkit/EditorTestWindow.h"
#include "wizards/Register.h"
#include "wizards/frmForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Fills the tabs by setting the controls and clicks Add after each element. Every insertion lands
// at the caret of the active document, so the order of the blocks here is the order of the
// elements in the page.
void build(frmForms* f)
{
    // The FORM block, then the caret back between its two tags.
    f->TabStrip->setCurrentIndex(0);
    f->optFormAction[1]->setChecked(true);
    f->txtFormAddress->setText(QStringLiteral("orders@example.org"));
    f->cmdAdd->click();
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    // Add leaves the caret behind "</FORM>". Going back 9 characters, 7 for the tag and 2 for the
    // line break before it, puts the caret on the empty line inside the form, where all later
    // elements go.
    box->setSelStart(box->SelStart() - 9);

    f->TabStrip->setCurrentIndex(3);
    f->optTextDesc[0]->setChecked(true);
    f->txtTextDesc->setText(QStringLiteral("Name: "));
    f->txtTextName->setText(QStringLiteral("name"));
    f->txtTextSize->setText(QStringLiteral("30"));
    f->cmdAdd->click();

    f->TabStrip->setCurrentIndex(1);
    f->optInputDesc[1]->setChecked(true);
    f->txtInputName->setText(QStringLiteral("size"));
    for (const char* value : { "S", "M", "L" }) {
        f->txtInputValue->setText(QLatin1String(value));
        f->txtInputDesc->setText(QLatin1String(value));
        // Set for each value, so that "M" alone is written as checked.
        f->chkMark->setChecked(value[0] == 'M');
        f->cmdAdd->click();
    }

    f->TabStrip->setCurrentIndex(2);
    f->txtListDesc->setText(QStringLiteral("Colour:"));
    f->txtListName->setText(QStringLiteral("colour"));
    for (const char* value : { "red", "green", "blue" }) {
        f->txtListValue->setText(QLatin1String(value));
        f->cmdListAdd->click();
    }
    // Adding "blue" left the highlight on it. Row 1 moves it to "green", which the check box then
    // marks as selected.
    f->lstListBuild->setCurrentRow(1);
    f->chkListSelected->setChecked(true);
    f->cmdAdd->click();

    f->TabStrip->setCurrentIndex(5);
    f->txtHidName->setText(QStringLiteral("source"));
    f->txtHidValue->setText(QStringLiteral("web"));
    f->cmdAdd->click();

    // Taken after the hidden field so that the buttons close the form.
    f->TabStrip->setCurrentIndex(4);
    f->txtButValue->setText(QStringLiteral("Order"));
    f->cmdAdd->click();
    f->optButType[1]->setChecked(true);
    f->txtButValue->setText(QStringLiteral("Start again"));
    f->cmdAdd->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument the Button tab ends in front; a text that is no number becomes 0, the
    // Form tab.
    const int front = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 4;
    registerCore();
    registerEditor();
    registerWizardsWindows();
    auto window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->setGeometry(0, 0, 740, 820);
    window->show();
    RecolorDocument(QStringLiteral("<HTML>\r\n<BODY>\r\n<H1>Order</H1>\r\n"));
    // The caret goes to the end of the page, so the form is written below the heading.
    EditorForm->txtEdit[ActiveDocument]->setSelStart(EditorForm->txtEdit[ActiveDocument]->Text().size());

    // Runs once the event loop is going and the main window has had time to appear.
    QTimer::singleShot(300, [front] {
        EditorForm->mnuToolsItem_Click(9);
        auto* form = qobject_cast<frmForms*>(WindowRegistry::find(Forms::frmForms));
        if (!form)
            return;
        form->move(750, 40);
        build(form);
        form->TabStrip->setCurrentIndex(front);
        // Tabs 3 and 4 are shown with the option that enables their otherwise grey boxes: rows and
        // columns for a text area, address and alignment for an image.
        if (front == 3)
            form->optTextType[1]->setChecked(true);
        if (front == 4)
            form->optButType[2]->setChecked(true);
    });
    return app.exec();
}
