// Message boxes with an empty title, and the replaceable prompt behind them.
#include "toolkit/message_box.h"

#include <QMessageBox>

namespace toolkit {

namespace {
model::Prompt* g_prompt = nullptr;
}

namespace {

// A modal box with an empty title; returns the button that closed it.
int run(QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, const QString& text)
{
    QMessageBox box;
    box.setWindowTitle(QString());
    box.setTextFormat(Qt::PlainText);  // texts may hold stored titles: never markup
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    if (buttons.testFlag(QMessageBox::Cancel)) {
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return box.exec();
}

}  // namespace

bool MessageBoxPrompt::show(Form form, const QString& text)
{
    switch (form) {
    case Form::Caution:
        run(QMessageBox::Warning, QMessageBox::Ok, text);
        return true;
    case Form::CautionOkCancel:
        // Closing the box any other way than with OK counts as Cancel.
        return run(QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, text) == QMessageBox::Ok;
    case Form::Information:
        run(QMessageBox::Information, QMessageBox::Ok, text);
        return true;
    }
    return true;
}

void MessageBoxPrompt::showPlain(const QString& text)
{
    run(QMessageBox::NoIcon, QMessageBox::Ok, text);
}

bool MessageBoxPrompt::ask(Form form, const std::string& text)
{
    return show(form, QString::fromStdString(text));
}

void MessageBoxPrompt::plain(const std::string& text)
{
    showPlain(QString::fromStdString(text));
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
    (void)prompt().ask(model::Prompt::Form::Caution, text.toStdString());
}

bool cautionOkCancel(const QString& text)
{
    return prompt().ask(model::Prompt::Form::CautionOkCancel, text.toStdString());
}

void information(const QString& text)
{
    (void)prompt().ask(model::Prompt::Form::Information, text.toStdString());
}

}  // namespace toolkit
