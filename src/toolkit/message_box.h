// The message boxes, all with an empty title:
//   caution(text)            OK with a caution icon
//   cautionOkCancel(text)    OK and Cancel with a caution icon; true for OK
//   information(text)        OK with an information icon
//   Prompt::plain(text)      OK without an icon (the data file's open reports)
// Logic layers take a model::Prompt&; the main window passes toolkit::prompt(). Widgets may
// call the free functions. Both go through the prompt installed with setPrompt(), so a test
// can answer every box by script:
//     FakePrompt fake;  toolkit::ScopedPrompt scoped(&fake);
#pragma once

#include "model/ui_ports.h"

#include <QString>

namespace toolkit {

// model::Prompt over modal QMessageBoxes (no parent window). Texts are UTF-8.
class MessageBoxPrompt : public model::Prompt {
public:
    bool ask(Form form, const std::string& text) override;
    void plain(const std::string& text) override;
    // The same for a QString text.
    static bool show(Form form, const QString& text);
    static void showPlain(const QString& text);
};

model::Prompt& prompt();            // the installed prompt; a MessageBoxPrompt by default
void setPrompt(model::Prompt* p);   // nullptr restores the message boxes

class ScopedPrompt {
public:
    explicit ScopedPrompt(model::Prompt* p) { setPrompt(p); }
    ~ScopedPrompt() { setPrompt(nullptr); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;
};

void caution(const QString& text);
bool cautionOkCancel(const QString& text);
void information(const QString& text);

}  // namespace toolkit
