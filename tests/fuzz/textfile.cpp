// Document bytes: whatever a file holds decodes, and encoding the decoded
// text in the format found gives back the very same bytes.
#include "platform/TextFile.h"

#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const DecodedText decoded = decodeText(bytes);
    const EncodedText encoded = encodeText(decoded.text, decoded.format);
    FUZZ_CHECK(encoded.bytes == bytes, "decoding then encoding changed the bytes");
    FUZZ_CHECK(encoded.replacedCharacters == 0, "a decoded character had no byte form");

    // Every break of the decoded text is CR LF, one per break noted.
    const QString& text = decoded.text;
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == u'\n', "a CR without its LF in the text");
            ++breaks;
            ++i;
        } else {
            FUZZ_CHECK(text[i] != u'\n', "an LF without its CR in the text");
        }
    }
    FUZZ_CHECK(breaks == decoded.format.breaks.size(), "the break list does not match the text");
    return 0;
}
