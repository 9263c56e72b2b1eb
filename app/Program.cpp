/*
 * Owns the three forms; each accessor creates its form on first use, while form2Exists only looks.
 */
#include "app/program.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form7.h"

struct Program::Forms {
    forms::FormRef<Form7> f7;
    forms::FormRef<Form1> f1;
    forms::FormRef<Form2> f2;
};

Program::Program(const Ports& p) : ports(p), rt{p.toolkit, p.clock, p.random}, forms_(std::make_unique<Forms>()) {}

// Defined here because unique_ptr can delete Forms only where the struct is complete.
Program::~Program() = default;

Form7& Program::form7() { return forms_->f7.get(*this); }
Form1& Program::form1() { return forms_->f1.get(*this); }
Form2& Program::form2() { return forms_->f2.get(*this); }
bool Program::form2Exists() const { return forms_->f2.exists(); }
