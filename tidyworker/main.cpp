// The HTML Tidy worker: one page in on standard input, the corrected text and
// the messages out on standard output (platform/TidyWorker.h). It is its own
// process so that a page libtidy cannot survive ends only this program.
#include "platform/tidy/TidyWorker.h"

#include <sys/resource.h>
#include <unistd.h>

int main()
{
    // A crash here is expected of some pages; it must not leave a core file
    // behind for every one of them.
    const rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
    return TidyWorker::serve(STDIN_FILENO, STDOUT_FILENO);
}
