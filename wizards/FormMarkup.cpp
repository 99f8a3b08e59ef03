/*
 * Builds the HTML text for one form element from the values entered on a tab. formElementMarkup
 * picks the builder for the tab, and the builders put their text together through Pieces, which
 * applies the chosen tag and attribute case. Nothing is kept between calls: the result depends
 * only on the arguments.
 */
#include "wizards/FormMarkup.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The pieces of one element in the case chosen under Options > Tag Settings.
class Pieces {
public:
    // Keeps a reference to the settings, not a copy, so they must outlive this object;
    // formElementMarkup uses it only within its own call.
    explicit Pieces(const CaseSettings& cases)
        : m_cases(cases)
    {
    }

    QString element(const char* literal) const { return ElementCase(QLatin1String(literal), m_cases); }
    QString attribute(const char* literal) const { return AttributeCase(QLatin1String(literal), m_cases); }

    // ` name="value"`, or nothing for an empty box.
    QString quoted(const char* literal, const QString& value) const
    {
        return value.isEmpty() ? QString() : quotedAlways(literal, value);
    }
    // The literal carries its own leading space and equals sign, as in " name=", so pieces can be
    // joined without separators. Used directly where the attribute must appear even with an empty
    // value.
    QString quotedAlways(const char* literal, const QString& value) const
    {
        return attribute(literal) + u'"' + value + u'"';
    }
    // `<INPUT type="kind"`: every INPUT element opens this way.
    QString inputOpening(const char* kind) const
    {
        // The tag is left open so that callers can add attributes; whoever finishes the element
        // has to write the closing bracket.
        return element("<INPUT") + quotedAlways(" type=", QLatin1String(kind));
    }

    // A one-line element with its description before or after it and the
    // line-break element behind both.
    QString withDescription(const QString& body, DescriptionPlace place, const QString& description) const
    {
        // The body comes in without its closing bracket, which is added here. With the description
        // "Yes", the first form gives Yes<INPUT ...><BR> and the second <INPUT ...>Yes<BR>, in the
        // chosen case.
        if (place == DescriptionPlace::BeforeTag)
            return description + body + element("><BR>") + kCrLf;
        return body + u'>' + description + element("<BR>") + kCrLf;
    }

private:
    const CaseSettings& m_cases;
};

QString formBlock(const FormElementInputs& in, const Pieces& p)
{
    using Method = FormElementInputs::Method;
    using Encoding = FormElementInputs::Encoding;
    const QString method = in.method == Method::Get ? QStringLiteral("get") : QStringLiteral("post");
    // The default for any encoding other than the two tested below.
    QString encoding = QStringLiteral("application/x-www-form-urlencoded");
    if (in.encoding == Encoding::PlainText)
        encoding = QStringLiteral("text/plain");
    else if (in.encoding == Encoding::MultiPart)
        encoding = QStringLiteral("multipart/form-data");
    const QString scheme
        = in.action == FormElementInputs::Action::Mailto ? QStringLiteral("mailto:") : QString();
    // The action is written even for an empty address. The double line break leaves one empty line
    // between the tags for the form's content, and unlike the other elements this one ends without
    // a line break.
    return p.element("<FORM") + p.quotedAlways(" method=", method) + p.quotedAlways(" enctype=", encoding)
        + p.quotedAlways(" action=", scheme + in.address) + u'>' + kCrLf + kCrLf + p.element("</FORM>");
}

QString choice(const ChoiceInputs& in, const Pieces& p)
{
    const char* kind = in.type == ChoiceInputs::Type::CheckBox ? "checkbox" : "radio";
    QString body = p.inputOpening(kind) + p.quoted(" name=", in.name) + p.quoted(" value=", in.value);
    if (in.checked)
        body += p.attribute(" checked");
    return p.withDescription(body, in.place, in.description);
}

QString list(const ListInputs& in, const Pieces& p, const QString& indent)
{
    // The description gets a line of its own, but an empty one adds no blank line.
    const QString description = in.description.isEmpty() ? QString() : in.description + kCrLf;
    QString text = p.element("<SELECT") + p.quoted(" name=", in.name);
    if (in.multiple)
        text += p.attribute(" multiple");
    text += u'>' + kCrLf;
    const QString optionOpening = indent + p.element("<OPTION");
    for (int i = 0; i < in.entries.size(); ++i) {
        const QString& entry = in.entries[i];
        // The entry serves as both value and visible text: "Red" gives <OPTION value="Red">Red. No
        // end tag is written; HTML allows it to be left out for this element.
        text += optionOpening + p.quotedAlways(" value=", entry);
        // An index outside the list, such as -1, matches no entry, so no option is marked.
        if (in.markSelected && i == in.highlighted)
            text += p.attribute(" selected");
        text += u'>' + entry + kCrLf;
    }
    if (in.place == DescriptionPlace::BeforeTag)
        return description + text + p.element("</SELECT><BR>") + kCrLf;
    // With the description behind the list, the line-break element moves to a line of its own
    // after it.
    return text + p.element("</SELECT>") + kCrLf + description + p.element("<BR>") + kCrLf;
}

QString textElement(const TextInputs& in, const Pieces& p)
{
    using Type = TextInputs::Type;
    const QString name = p.quoted(" name=", in.name);
    if (in.type == Type::TextArea) {
        // A text area takes its initial text between the tags and not in a value attribute, so it
        // cannot share the INPUT path below.
        const QString opening = p.element("<TEXTAREA") + name + p.quoted(" rows=", in.rows)
            + p.quoted(" cols=", in.cols) + u'>';
        if (in.place == DescriptionPlace::BeforeTag)
            return in.description + opening + in.value + p.element("</TEXTAREA><BR>") + kCrLf;
        return opening + in.value + p.element("</TEXTAREA>") + in.description + p.element("<BR>") + kCrLf;
    }
    const char* kind = in.type == Type::Password ? "password" : in.type == Type::File ? "file" : "text";
    QString body = p.inputOpening(kind) + name + p.quoted(" value=", in.value)
        + p.quoted(" maxlength=", in.maxLength) + p.quoted(" size=", in.size);
    // The accept attribute applies only to file boxes; for the other kinds in.accept is ignored.
    if (in.type == Type::File)
        body += p.quoted(" accept=", in.accept);
    return p.withDescription(body, in.place, in.description);
}

QString button(const ButtonInputs& in, const Pieces& p)
{
    using Type = ButtonInputs::Type;
    const QString value = p.quoted(" value=", in.value);
    // Reset and submit differ only in their type; any type that is neither graphical nor reset
    // becomes a submit button.
    if (in.type != Type::Graphical)
        return p.inputOpening(in.type == Type::Reset ? "reset" : "submit") + value + p.element("><BR>")
            + kCrLf;
    QString text = p.inputOpening("image") + value + p.quoted(" src=", in.imageUrl);
    if (in.alignChosen)
        text += p.quotedAlways(" align=", in.align);
    return text + p.element("><BR>") + kCrLf;
}

QString hidden(const HiddenInputs& in, const Pieces& p)
{
    // No line-break element here, since a hidden field shows nothing on the page.
    return p.inputOpening("hidden") + p.quoted(" name=", in.name) + p.quoted(" value=", in.value) + u'>'
        + kCrLf;
}

} // namespace

GeneratedText formElementMarkup(
    FormTab tab, const FormInputs& inputs, const CaseSettings& caseSettings, const QString& indent)
{
    const Pieces p(caseSettings);
    GeneratedText result;
    // A tab value not listed here would leave the text empty.
    switch (tab) {
    case FormTab::Form:
        result.text = formBlock(inputs.form, p);
        break;
    case FormTab::RadioCheck:
        result.text = choice(inputs.choice, p);
        break;
    case FormTab::List:
        // Only the list uses the indent, to set its options in under the SELECT element.
        result.text = list(inputs.list, p, indent);
        break;
    case FormTab::TextBoxArea:
        result.text = textElement(inputs.text, p);
        break;
    case FormTab::Button:
        result.text = button(inputs.button, p);
        break;
    case FormTab::Hidden:
        result.text = hidden(inputs.hidden, p);
        break;
    }
    result.caretBackOffset = 0;
    return result;
}
