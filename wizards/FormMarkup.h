#pragma once
// The form editor's text: one piece of an HTML form per tab, built from the
// tab's inputs exactly as typed. A box counts as filled when its text is not
// empty (a lone blank is filled); an empty box drops its attribute, except on
// the FORM element, which always writes its three. Nothing is trimmed,
// checked or escaped. Every line ends with CR LF; the FORM block has no break
// after its closing tag. The caret always goes behind the insertion.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>
#include <QStringList>

// The six tabs, in the order of their frames.
enum class FormTab { Form = 0, RadioCheck = 1, List = 2, TextBoxArea = 3, Button = 4, Hidden = 5 };

// Where a description stands: before the element or after it.
enum class DescriptionPlace { BeforeTag, AfterTag };

struct FormElementInputs {
    enum class Method { Post, Get };
    enum class Encoding { Url, PlainText, MultiPart };
    enum class Action { CgiScript, Mailto };
    Method method = Method::Post;
    Encoding encoding = Encoding::Url;
    Action action = Action::CgiScript;
    QString address;
};

struct ChoiceInputs {
    enum class Type { RadioButton, CheckBox };
    Type type = Type::RadioButton;
    DescriptionPlace place = DescriptionPlace::BeforeTag;
    QString description;
    QString name;
    QString value;
    bool checked = false;
};

struct ListInputs {
    bool multiple = false;
    DescriptionPlace place = DescriptionPlace::BeforeTag;
    QString description;
    QString name;
    QStringList entries;
    int highlighted = -1; // index into entries, -1 for none
    bool markSelected = false; // the highlighted entry carries " selected"
};

struct TextInputs {
    enum class Type { TextBox, TextArea, Password, File };
    Type type = Type::TextBox;
    DescriptionPlace place = DescriptionPlace::BeforeTag;
    QString description;
    QString name;
    QString value; // the area's content for a text area
    QString maxLength;
    QString size;
    QString rows;
    QString cols;
    QString accept;
};

struct ButtonInputs {
    enum class Type { Submit, Reset, Graphical };
    Type type = Type::Submit;
    QString value;
    QString imageUrl;
    bool alignChosen = false; // a fresh window has no alignment chosen
    QString align;
};

struct HiddenInputs {
    QString name;
    QString value;
};

// Everything the six tabs hold; only the inputs of the chosen tab and type are read.
struct FormInputs {
    FormElementInputs form;
    ChoiceInputs choice;
    ListInputs list;
    TextInputs text;
    ButtonInputs button;
    HiddenInputs hidden;
};

GeneratedText formElementMarkup(
    FormTab tab, const FormInputs& inputs, const CaseSettings& caseSettings, const QString& indent);
