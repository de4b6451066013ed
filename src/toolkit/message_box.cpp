// Message boxes with an empty title, and the replaceable prompt behind them.
#include "toolkit/message_box.h"

#include "toolkit/fonts.h"

#include <QMessageBox>

namespace toolkit {

namespace {
model::Prompt* g_prompt = nullptr;
}

bool MessageBoxPrompt::show(Form form, const QString& text)
{
    QMessageBox box;
    box.setWindowTitle(QString());
    box.setTextFormat(Qt::PlainText);  // texts may hold stored titles: never markup
    box.setText(text);
    switch (form) {
    case Form::Caution:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Form::CautionOkCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Form::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int answer = box.exec();
    // Closing the OK/Cancel box any other way counts as Cancel.
    if (form == Form::CautionOkCancel)
        return answer == QMessageBox::Ok;
    return true;
}

bool MessageBoxPrompt::ask(Form form, const std::string& text)
{
    return show(form, fromLatin1(text));
}

model::Prompt& prompt()
{
    static MessageBoxPrompt boxes;
    return g_prompt ? *g_prompt : boxes;
}

void setPrompt(model::Prompt* p)
{
    g_prompt = p;
}

void caution(const QString& text)
{
    (void)prompt().ask(model::Prompt::Form::Caution, toLatin1(text));
}

bool cautionOkCancel(const QString& text)
{
    return prompt().ask(model::Prompt::Form::CautionOkCancel, toLatin1(text));
}

void information(const QString& text)
{
    (void)prompt().ask(model::Prompt::Form::Information, toLatin1(text));
}

}  // namespace toolkit
