#pragma once
// The document services' part of start-up. The main window calls the
// services directly; what is left to set up before it loads is here.
void registerCore();
