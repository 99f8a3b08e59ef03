#pragma once
// The search page: a form that sends the visitor's phrase to one of the
// services the author picked, in a new window or in place.
#include "core/CaseHelpers.h"

#include <QString>
#include <array>

struct SearchService {
    const char* caption; // on the tab's check box
    const char* name; // written into the page
    const char* home; // where an empty phrase goes
    const char* search; // result page; the phrase goes where "hunt" stands
};

// The nine services in the order of the tab's check boxes.
const std::array<SearchService, 9>& searchServices();

struct SearchOptions {
    std::array<bool, 9> services {}; // indexed as searchServices()
    bool inFrame = false; // results replace the page instead of opening a window
};

// One service line of the page.
QString searchServiceLine(const SearchService& service);

QString searchPage(const SearchOptions& options, const CaseSettings& cases);
