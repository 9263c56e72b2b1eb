/* Shows one window titled "dpi N", N being the screen's logical pixels per inch as
   the program sees them, so a test can check what the harness's DPI option does. */
#include <stdio.h>
#include <windows.h>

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
    (void)command_line;
    HDC screen = GetDC(NULL);
    char title[32];
    snprintf(title, sizeof title, "dpi %d", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(NULL, screen);

    WNDCLASSA wc = {0};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "glimmerack-dpi-probe";
    if (!RegisterClassA(&wc))
        return 1;
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, title, WS_POPUP, 10, 10, 100, 100,
                                NULL, NULL, instance, NULL);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, show);

    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0)
        DispatchMessageA(&m);
    return (int)m.wParam;
}
