#pragma once
// The document services' part of start-up: the hooks they plug into the main
// window's load, its document slots and its shut-down.
void registerCore();
