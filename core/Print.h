#pragma once
// Prints an editing box as it shows its text (font and colours), page by page
// inside four margins measured from the paper's edges, and nothing else: no
// header, footer, page number or background.
#include <vector>

class QPrinter;
class RichTextBox;

// What a run cost, for the benchmark.
struct PrintTimes {
    double layoutMs = 0; // the copy of the text with its colours, laid out for the paper
    std::vector<double> pageMs; // each page, drawn
};

// Error numbers of the message "Error in printing<n> <description>".
namespace PrintError {
constexpr int CannotStart = 1001;
constexpr int NoNewPage = 1002;
constexpr int PrinterFailed = 1003;
constexpr int NoRoom = 1004;
} // namespace PrintError

// Margins in twips (1440 to the inch). One job on `printer`, whose copy count
// the caller has set. A job that cannot start, a page the printer refuses or
// a printer error shows "Error in printing" once (title "Write this down!"),
// aborts what was built of the job and returns false.
bool PrintRichText(const RichTextBox& box, int left, int top, int right, int bottom, QPrinter& printer,
    PrintTimes* times = nullptr);
