// The box's RTF reader: any text ends quietly, and what it gives is
// something the box can take as it is: colour runs that start at 0, rise
// strictly, stay inside the text and change colour at each start, and no
// character that would split a line behind the box's back.
#include "FuzzCheck.h"
#include "platform/editbox/RtfReader.h"

namespace {

void checkContent(const Rtf::Content& content)
{
    const QString& text = content.text;
    FUZZ_CHECK(content.runs.isEmpty() == text.isEmpty(), "text without runs, or runs without text");
    for (qsizetype i = 0; i < content.runs.size(); ++i) {
        const Rtf::ColourRun& run = content.runs[i];
        FUZZ_CHECK(run.start >= 0 && run.start < text.size(), "a run outside the text");
        if (i == 0) {
            FUZZ_CHECK(run.start == 0, "the first run does not start the text");
        } else {
            FUZZ_CHECK(run.start > content.runs[i - 1].start, "runs out of order or empty");
            FUZZ_CHECK(run.colour != content.runs[i - 1].colour, "two runs of one colour side by side");
        }
    }
    for (const QChar c : text)
        FUZZ_CHECK(c != u'\r' && c != QChar::ParagraphSeparator, "a line break the box would not count");
    if (content.endsWithParagraphMark)
        FUZZ_CHECK(text.endsWith(u'\n'), "a final paragraph mark that wrote no line end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how the rest becomes text.
    Rtf::Content content = Rtf::read(fuzzText(data + 1, size - 1, data[0] & 1));
    checkContent(content);
    content.dropFinalParagraphMark();
    checkContent(content);
    return 0;
}
