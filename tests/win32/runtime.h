// A forms run time on real windows, for the tests of the Win32 layer.
#pragma once
#include <gtest/gtest.h>

#include "forms/form.h"
#include "win32/Adapters.h"
#include "win32/Toolkit.h"
#include "win32/winapi.h"

class RuntimeTest : public ::testing::Test {
protected:
    win32::Toolkit toolkit{::GetModuleHandleA(nullptr)};
    win32::WinClock clock;
    forms::LcgRandom random;
    forms::Runtime rt{toolkit, clock, random};
};
