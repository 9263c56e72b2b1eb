/* A plain window that only shows itself: the harness's own test subject and the
   floor the start-up benchmark measures Glimmerack against. Given a number N on its
   command line it also runs one timer of N ms whose ticks do nothing (the floor of
   the CPU benchmark); given "dpi" it is titled "dpi N", N being the screen's logical
   pixels per inch as it sees them (for the harness's DPI option). Given "tree" it is
   the floor of the ornament: a borderless 397 x 519 tool window, shown without
   activation, with three timers of 10, 500 and 700 ms whose ticks do nothing. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

/* The client area's colour, so a screenshot can tell the window from the desktop. */
#define MINIMAL_COLOUR RGB(32, 160, 64)

static LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)
{
    (void)previous;
    HBRUSH background = CreateSolidBrush(MINIMAL_COLOUR);
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = "glimmerack-minimal";
    if (!RegisterClassA(&wc))
        return 1;

    char title[32] = "minimal";
    if (strcmp(command_line, "dpi") == 0) {
        HDC screen = GetDC(NULL);
        snprintf(title, sizeof title, "dpi %d", GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(NULL, screen);
    }
    const int tree = strcmp(command_line, "tree") == 0;
    HWND hwnd = tree ? CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, title, WS_POPUP,
                                       100, 100, 397, 519, NULL, NULL, instance, NULL)
                     : CreateWindowExA(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW,
                                       100, 100, 320, 240, NULL, NULL, instance, NULL);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, tree ? SW_SHOWNOACTIVATE : show);
    UpdateWindow(hwnd);
    if (tree) {
        SetTimer(hwnd, 1, 10, NULL);
        SetTimer(hwnd, 2, 500, NULL);
        SetTimer(hwnd, 3, 700, NULL);
    }
    UINT interval = 0;
    for (const char* c = command_line; *c >= '0' && *c <= '9'; ++c)
        interval = interval * 10 + (UINT)(*c - '0');
    if (interval)
        SetTimer(hwnd, 1, interval, NULL);

    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    DeleteObject(background);
    return (int)m.wParam;
}
