// The whole program: its ports, its three forms (created on first reference) and
// AppFolder, the one variable of Module1.
#pragma once
#include <memory>
#include <string>

#include "app/ports.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/toolkit.h"
#include "sound/multimedia.h"

class Form1;
class Form2;
class Form7;

struct Ports {
    forms::Toolkit& toolkit;
    forms::Clock& clock;
    forms::Random& random;
    ports::Gdi& gdi;
    ports::Registry& registry;
    ports::Shell& shell;
    ports::Files& files;
    ports::Process& process;
    basSound::Multimedia& multimedia;
    ports::Screen& screen;
};

class Program {
public:
    explicit Program(const Ports& ports);
    ~Program();

    Ports ports;
    forms::Runtime rt;

    // The folder of the running program without a trailing backslash.
    std::string AppFolder;

    // Each reference creates the form, and runs its Load, the first time.
    Form7& form7();
    Form1& form1();
    Form2& form2();
    bool form2Exists() const;

private:
    struct Forms;
    std::unique_ptr<Forms> forms_;
};
