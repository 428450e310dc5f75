#include "demos/Accessories.h"

namespace Accessories {

namespace {

struct Entry {
    const char* name; // nullptr: a separator
    const char* path;
};

// The paths are fixed strings, used as they stand.
const Entry table[] = {
    {"Calculator", R"(c:\Windows\System32\Calc.exe)"},
    {"Command Prompt", R"(c:\Windows\System32\cmd.exe)"},
    {"Connect to a Network Projector", R"(c:\Windows\System32\NetProj.exe)"},
    {"Connect to a Projector", R"(c:\Windows\System32\displayswitch.exe)"},
    {"Math Input Panel", R"(C:\Program Files\Common Files\Microsoft Shared\Ink\mip.exe)"},
    {"Notepad", R"(c:\Windows\System32\notepad.exe)"},
    {"Paint", R"(c:\Windows\System32\mspaint.exe)"},
    {"Remote Desktop Connection", R"(c:\Windows\System32\mstsc.exe)"},
    {"Snipping Tool", R"(c:\Windows\System32\SnippingTool.exe)"},
    {"Sound Recorder", R"(c:\Windows\System32\SoundRecorder.exe)"},
    {"Sticky Notes", R"(c:\Windows\System32\StikyNot.exe)"},
    {"Sync Center", R"(c:\Windows\System32\mobsync.exe)"},
    {"Windows Explorer", R"(c:\Windows\explorer.exe)"},
    {"WordPad", R"(C:\Program Files\Windows NT\Accessories\wordpad.exe)"},
    {nullptr, nullptr},
    {"Magnifier", R"(c:\Windows\System32\magnify.exe)"},
    {"Narrator", R"(c:\Windows\System32\narrator.exe)"},
    {"On-Screen Keyboard", R"(c:\Windows\System32\osk.exe)"},
    {nullptr, nullptr},
    {"Character Map", R"(c:\Windows\System32\charmap.exe)"},
    {"Disk Cleanup", R"(c:\Windows\System32\cleanmgr.exe)"},
    {"Disk Defragmenter", R"(c:\Windows\System32\dfrgui.exe)"},
    {"Private Character Editor", R"(c:\Windows\System32\eudcedit.exe)"},
    {"System Information", R"(c:\Windows\System32\msinfo32.exe)"},
    {"System Restore", R"(c:\Windows\System32\rstrui.exe)"},
    {"Windows Easy Transfer Reports", R"(c:\Windows\System32\postmig.exe)"},
    {"Windows Easy Transfer", R"(c:\Windows\System32\migwiz\migwiz.exe)"},
    {nullptr, nullptr},
    {"Personalize Handwriting Recognition",
     R"(c:\Program Files\Common Files\Microsoft Shared\Ink\ShapeCollector.exe)"},
    {"Tablet PC Input Panel", R"(c:\Program Files\Common Files\Microsoft Shared\Ink\TabTip.exe)"},
    {"Windows Journal", R"(c:\Program Files\Windows Journal\Journal.exe)"},
    {nullptr, nullptr},
    {"Windows PowerShell ISE", R"(c:\Windows\System32\WindowsPowerShell\v1.0\PowerShell_ISE.exe)"},
    {"Windows PowerShell", R"(c:\Windows\System32\WindowsPowerShell\v1.0\powershell.exe)"},
};

using Demo::Piece;
using Demo::SnippetLine;
using Demo::Token;

QString quoted(const QString& text, QLatin1Char mark) {
    return mark + text + mark;
}

} // namespace

QStringList entries() {
    QStringList texts;
    for (const Entry& entry : table)
        texts << (entry.name ? QString::fromLatin1(entry.name) : Separator);
    return texts;
}

QString pathOf(const QString& text) {
    for (const Entry& entry : table) {
        if (entry.name && text == QLatin1String(entry.name))
            return QString::fromLatin1(entry.path);
    }
    return QString();
}

Demo::Snippet shortSnippet(const QString& name, const QString& path) {
    return {
        Demo::line(Token::Comment, QStringLiteral("   //Open ") + quoted(name, QLatin1Char('"')) +
                                       QStringLiteral(" in your default program")),
        {{Token::Plain, QStringLiteral("   ShellExecute(Handle, ")},
         {Token::Literal, QStringLiteral("'open'")},
         {Token::Plain, QStringLiteral(", ")},
         {Token::Literal, quoted(path, QLatin1Char('\''))},
         {Token::Plain, QStringLiteral(",")},
         {Token::Navy, QStringLiteral(" nil")},
         {Token::Plain, QStringLiteral(",")},
         {Token::Navy, QStringLiteral(" nil")},
         {Token::Plain, QStringLiteral(", SW_SHOWNORMAL);")}},
    };
}

Demo::Snippet expandedSnippet(const QString& name, const QString& path) {
    const auto plain = [](const char* text) {
        return Demo::line(Token::Plain, QLatin1String(text));
    };
    const auto keyword = [](const char* text) {
        return Demo::line(Token::Keyword, QLatin1String(text));
    };
    const auto comment = [](const QString& text) { return Demo::line(Token::Comment, text); };
    const SnippetLine empty;
    return {
        comment(QStringLiteral("   //Open ") + quoted(name, QLatin1Char('"')) +
                QStringLiteral(" in your default program with expanded code")),
        keyword("   Var"),
        plain("      SEInfo :  TShellExecuteInfo;"),
        plain("      ExitCode :  DWORD;"),
        {{Token::Plain, QStringLiteral("      ExecuteFile ")},
         {Token::Keyword, QStringLiteral(": String")},
         {Token::Plain, QStringLiteral(";")}},
        keyword("   begin"),
        comment(QStringLiteral("    //The Application Location is stored into the \"ExecuteFile\" "
                               "String")),
        {{Token::Plain, QStringLiteral("    ExecuteFile := ")},
         {Token::Literal, quoted(path, QLatin1Char('\''))},
         {Token::Plain, QStringLiteral(";")}},
        empty,
        {{Token::Plain, QStringLiteral("    FillChar(SEInfo, SizeOf(SEInfo), ")},
         {Token::Literal, QStringLiteral("0")},
         {Token::Plain, QStringLiteral(");")}},
        plain("    SEInfo.cbSize := SizeOf(TShellExecuteInfo);"),
        empty,
        {{Token::Keyword, QStringLiteral("    with")},
         {Token::Plain, QStringLiteral(" SEInfo ")},
         {Token::Keyword, QStringLiteral("do")}},
        keyword("    begin"),
        plain("      fMask := SEE_MASK_NOCLOSEPROCESS;"),
        plain("      Wnd := Application.Handle;"),
        plain("      lpFile := PChar(ExecuteFile);"),
        empty,
        plain("      nShow := SW_SHOWNORMAL;"),
        keyword("    end;"),
        empty,
        {{Token::Keyword, QStringLiteral("    if")},
         {Token::Plain, QStringLiteral(" ShellExecuteEx(@SEInfo) ")},
         {Token::Keyword, QStringLiteral("then")}},
        keyword("    begin"),
        keyword("      repeat"),
        plain("        Application.ProcessMessages;"),
        plain("        GetExitCodeProcess(SEInfo.hProcess, ExitCode);"),
        {{Token::Keyword, QStringLiteral("      until")},
         {Token::Plain, QStringLiteral(" (ExitCode <> STILL_ACTIVE) ")},
         {Token::Keyword, QStringLiteral("or")},
         {Token::Plain, QStringLiteral(" Application.Terminated;")}},
        comment(QStringLiteral("      //If the Application is Terminated/Closed, then an "
                               "terminated message is shown")),
        {{Token::Plain, QStringLiteral("      ShowMessage(")},
         {Token::Literal, quoted(name + QStringLiteral(" terminated!"), QLatin1Char('\''))},
         {Token::Plain, QStringLiteral(");")}},
        keyword("    end"),
        comment(QStringLiteral(
            "    //If the Application fails to Execute, then an error message is shown")),
        {{Token::Keyword, QStringLiteral("    else ")},
         {Token::Plain, QStringLiteral("ShowMessage(")},
         {Token::Literal,
          quoted(QStringLiteral("Error starting ") + name + QLatin1Char('!'), QLatin1Char('\''))},
         {Token::Plain, QStringLiteral(");")}},
        keyword("end;"),
    };
}

} // namespace Accessories
