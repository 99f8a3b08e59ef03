// HTML Tidy over any page text under the default options. libtidy's output
// has no property of its own to check here; what the engine promises is that
// the run ends (no crash, no abort, within the fuzzer's time limit) and that
// it reports a run that worked, with either a corrected text or a reason
// for none.
#include "FuzzCheck.h"
#include "platform/tidy/TidyObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TidyObject engine;
    if (size == 0)
        return 0;
    const TidyRunResult result = engine.TidyMemToMem(fuzzText(data + 1, size - 1, data[0] & 1));
    FUZZ_CHECK(result.ok, "the engine could not run on a page under the default options");
    FUZZ_CHECK(result.hasOutput != !result.noOutputReason.isEmpty(), "neither a text nor a reason, or both");
    return 0;
}
