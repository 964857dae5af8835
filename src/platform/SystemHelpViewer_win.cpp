// Help on Windows: the system's HTML Help viewer (hhctrl.ocx), loaded on first
// use and kept until the program ends.
#include "platform/SystemHelpViewer.h"

#include <string>
#include <windows.h>

namespace SystemHelpViewer {

namespace {
using HtmlHelpAFn = HWND(WINAPI *)(HWND, LPCSTR, UINT, DWORD_PTR);
using HtmlHelpWFn = HWND(WINAPI *)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr UINT HH_DISPLAY_TOPIC = 0;

struct Library {
    HMODULE module = nullptr;
    HtmlHelpAFn htmlHelpA = nullptr;
    HtmlHelpWFn htmlHelpW = nullptr;
    ~Library() {
        if (module)
            FreeLibrary(module);
    }
};

Library &library() {
    static Library lib;
    // A failed load leaves nothing loaded, so the next command tries again.
    if (!lib.module) {
        lib.module = LoadLibraryW(L"hhctrl.ocx");
        if (lib.module) {
            lib.htmlHelpA = reinterpret_cast<HtmlHelpAFn>(GetProcAddress(lib.module, "HtmlHelpA"));
            lib.htmlHelpW = reinterpret_cast<HtmlHelpWFn>(GetProcAddress(lib.module, "HtmlHelpW"));
        }
    }
    return lib;
}
} // namespace

void open(const QString &path) {
    const Library &lib = library();
    if (!lib.htmlHelpA || !lib.htmlHelpW)
        return;
    const std::wstring file = path.toStdWString();
    lib.htmlHelpW(nullptr, file.c_str(), HH_DISPLAY_TOPIC, 0);
}

} // namespace SystemHelpViewer
