#pragma once
// Every library's registration, in the order the program needs them: the
// document services and the main window first, then the windows that plug
// into its menus and toolbars. The program, the tests and the benchmarks all
// start from here (or from the library registrations they test).
void registerAll();
