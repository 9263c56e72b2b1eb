/* Sends a close request to a top-level window found by its class, as a task list or
   another program does: closer.exe CLASS. Exits 0 once the request is posted, 1 when
   no such window exists. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)
{
    (void)instance;
    (void)previous;
    (void)show;
    HWND window = FindWindowA(command_line, NULL);
    if (!window)
        return 1;
    return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
