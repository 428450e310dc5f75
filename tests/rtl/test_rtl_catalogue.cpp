#include "core/RtlCatalogue.h"

#include <QTest>

namespace {

QStringList namesOf(const QVector<RtlEntry>& entries, bool (*keep)(const RtlEntry&, const QString&),
                    const QString& key) {
    QStringList names;
    for (const RtlEntry& e : entries) {
        if (keep(e, key))
            names << e.name;
    }
    return names;
}

bool byLetter(const RtlEntry& e, const QString& letter) {
    return RtlCatalogue::matchesLetter(e.name, letter);
}

bool byCategory(const RtlEntry& e, const QString& button) {
    return RtlCatalogue::matchesCategory(e.type, button);
}

// The list order, worked out here on its own: by first letter with a leading
// "$" ignored, compiler directives first within a letter, then by name
// ignoring case.
bool comesBefore(const QString& a, const QString& b) {
    const bool aDirective = a.startsWith('$');
    const bool bDirective = b.startsWith('$');
    const QChar aLetter = a.at(aDirective ? 1 : 0).toUpper();
    const QChar bLetter = b.at(bDirective ? 1 : 0).toUpper();
    if (aLetter != bLetter)
        return aLetter < bLetter;
    if (aDirective != bDirective)
        return aDirective;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

class RtlCatalogueTest : public QObject {
    Q_OBJECT
    RtlCatalogue catalogue;

private slots:
    void loadsEveryRowInOrder() {
        QVERIFY2(catalogue.problems().isEmpty(), qPrintable(catalogue.problems().join('\n')));
        const auto& entries = catalogue.entries();
        QCOMPARE(entries.size(), 449);
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].number, i + 1);
            QCOMPARE(catalogue.entry(i + 1), &entries[i]);
            QCOMPARE(catalogue.entry(entries[i].name), &entries[i]);
        }
        QVERIFY(!catalogue.entry(0));
        QVERIFY(!catalogue.entry(450));
        QVERIFY(!catalogue.entry(QStringLiteral("Pascal")));
    }

    void orderRuleHoldsForEveryPair() {
        const auto& entries = catalogue.entries();
        for (int i = 1; i < entries.size(); ++i) {
            QVERIFY2(comesBefore(entries[i - 1].name, entries[i].name),
                     qPrintable(entries[i - 1].name + " before " + entries[i].name));
        }
    }

    // Rows at known places of the list, with their summaries as quoted (a null
    // summary: only the place is pinned).
    void rowsAtKnownPlaces_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("summary");
        const struct {
            int number;
            const char* name;
            const char* summary;
        } rows[] = {
            {1, "$A", "Determines whether data is aligned or packed"},
            {2, "$Align", "Determines whether data is aligned or packed"},
            {3, "$AppType", "Determines the application type : GUI or Console"},
            {4, "Abort", "Aborts the current processing with a silent exception"},
            {5, "Abs", "Gives the absolute value of a number (-ve sign is removed)"},
            {10, "AnsiChar", "A character type guaranteed to be 8 bits in size"},
            {13, "AnsiContainsStr", "Returns true if a string contains a substring"},
            {20, "AnsiPos", "Find the position of one string in another"},
            {38, "$B", nullptr},
            {449, "$Z", "Sets the minimum storage used to hold enumerated types"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.number << QString::fromLatin1(row.summary);
    }
    void rowsAtKnownPlaces() {
        QFETCH(int, number);
        QFETCH(QString, summary);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(catalogue.entry(number));
        QCOMPARE(catalogue.entry(number)->name, name);
        const RtlEntry* byName = catalogue.entry(name);
        QVERIFY(byName);
        if (!summary.isNull())
            QCOMPARE(byName->summary, summary);
    }

    // Each type with its category button, its count and its names in list order.
    void entriesByType_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("names");
        QTest::newRow("Function")
            << "Functions" << 184
            << "Abs, Addr, AnsiCompareStr, AnsiCompareText, AnsiContainsStr, AnsiEndsStr, "
               "AnsiIndexStr, AnsiLeftStr, AnsiLowerCase, AnsiMatchStr, AnsiMidStr, AnsiPos, "
               "AnsiReplaceStr, AnsiReverseString, AnsiRightStr, AnsiStartsStr, AnsiUpperCase, "
               "ArcCos, ArcSin, ArcTan, Assigned, BeginThread, Bounds, CelsiusToFahrenheit, "
               "ChangeFileExt, Chr, CompareStr, CompareText, CompareValue, Concat, Convert, Copy, "
               "Cos, CreateDir, CurrToStr, CurrToStrF, Date, DateTimeToFileDate, DateTimeToStr, "
               "DateToStr, DayOfTheMonth, DayOfTheWeek, DayOfTheYear, DayOfWeek, DaysBetween, "
               "DaysInAMonth, DaysInAYear, DaySpan, DegToRad, DeleteFile, DirectoryExists, "
               "DiskFree, DiskSize, DupeString, EncodeDate, EncodeDateTime, EncodeTime, "
               "EndOfADay, EndOfAMonth, Eof, Eoln, Exp, ExtractFileDir, ExtractFileDrive, "
               "ExtractFileExt, ExtractFileName, ExtractFilePath, FahrenheitToCelsius, FileAge, "
               "FileDateToDateTime, FileExists, FileGetAttr, FilePos, FileSearch, FileSetAttr, "
               "FileSetDate, FileSize, FindClose, FindCmdLineSwitch, FindFirst, FindNext, "
               "FloatToStr, FloatToStrF, ForceDirectories, Format, FormatCurr, FormatDateTime, "
               "FormatFloat, Frac, GetCurrentDir, GetLastError, GetMem, Hi, High, IncDay, "
               "IncMillisecond, IncMinute, IncMonth, IncSecond, IncYear, InputBox, InputQuery, "
               "Int, IntToHex, IntToStr, IOResult, IsInfinite, IsLeapYear, IsMultiThread, IsNaN, "
               "LastDelimiter, Length, Ln, Lo, Log10, Low, LowerCase, Max, Mean, MessageDlg, "
               "MessageDlgPos, Min, MonthOfTheYear, Now, Odd, Ord, ParamCount, ParamStr, Pi, "
               "Point, PointsEqual, Pos, Pred, Printer, PromptForFileName, PtInRect, RadToDeg, "
               "Random, RandomRange, RecodeDate, RecodeTime, Rect, RemoveDir, RenameFile, Round, "
               "SeekEof, SeekEoln, SelectDirectory, SetCurrentDir, Sin, SizeOf, Slice, Sqr, Sqrt, "
               "StringOfChar, StringReplace, StringToWideChar, StrScan, StrToCurr, StrToDate, "
               "StrToDateTime, StrToFloat, StrToInt, StrToInt64, StrToInt64Def, StrToIntDef, "
               "StrToTime, StuffString, Succ, Sum, Tan, Time, TimeToStr, Tomorrow, Trim, "
               "TrimLeft, TrimRight, Trunc, UpCase, UpperCase, VarType, WideCharToString, "
               "WrapText, Yesterday";
        QTest::newRow("Procedure")
            << "Procedures" << 60
            << "Abort, Append, AppendStr, Assign, AssignFile, AssignPrn, Beep, BlockRead, "
               "BlockWrite, Break, ChDir, Close, CloseFile, DateTimeToString, Dec, DecodeDate, "
               "DecodeDateTime, DecodeTime, Delete, Dispose, EndThread, Erase, Exclude, Exit, "
               "FillChar, Flush, FreeAndNil, FreeMem, GetDir, GetLocaleFormatSettings, Halt, Inc, "
               "Include, Insert, MkDir, Move, New, ProcessPath, Randomize, Read, ReadLn, "
               "ReallocMem, Rename, ReplaceDate, ReplaceTime, Reset, ReWrite, RmDir, RunError, "
               "Seek, SetLength, SetString, ShowMessage, ShowMessageFmt, ShowMessagePos, Str, "
               "Truncate, Val, Write, WriteLn";
        QTest::newRow("Type")
            << "Types" << 61
            << "AnsiChar, AnsiString, Boolean, Byte, Cardinal, Char, Comp, Currency, Double, "
               "Extended, Int64, Integer, LongInt, LongWord, PAnsiChar, PAnsiString, PChar, "
               "PCurrency, PDateTime, PExtended, PInt64, Pointer, PShortString, PString, "
               "PVariant, PWideChar, PWideString, Real, Real48, ShortInt, ShortString, Single, "
               "SmallInt, String, TBits, TConvType, TDateTime, Text, TextFile, TFloatFormat, "
               "TFormatSettings, TList, TObject, TOpenDialog, TOpenPictureDialog, "
               "TOpenTextFileDialog, TPoint, TPrintDialog, TRect, TReplaceFlags, TSaveDialog, "
               "TSavePictureDialog, TSaveTextFileDialog, TSearchRec, TStringList, TSysCharSet, "
               "TThreadFunc, Variant, WideChar, WideString, Word";
        QTest::newRow("Keyword")
            << "Keywords" << 54
            << "And, Array, As, Begin, Case, Class, Constructor, Continue, Destructor, Div, Do, "
               "DownTo, Else, End, Except, File, Finally, For, Function, Goto, If, "
               "Implementation, In, Inherited, Interface, Is, Mod, Not, Object, Of, On, Or, "
               "Packed, Procedure, Program, Property, Raise, Record, Repeat, Set, Shl, Shr, "
               "Then, ThreadVar, To, Try, Type, Unit, Until, Uses, Var, While, With, Xor";
        QTest::newRow("Compiler Directive")
            << "Compiler Directives" << 37
            << "$A, $Align, $AppType, $B, $BoolEval, $D, $DebugInfo, $Define, $DefinitionInfo, "
               "$Else, $EndIf, $ExtendedSyntax, $H, $Hints, $I, $IfDef, $IfNDef, $IfOpt, "
               "$Include, $IOChecks, $L, $LocalSymbols, $LongStrings, $MinEnumSize, $O, "
               "$Optimization, $OverFlowChecks, $Q, $R, $RangeChecks, $ReferenceInfo, $Resource, "
               "$UnDef, $Warnings, $X, $Y, $Z";
        QTest::newRow("Variable")
            << "Variables" << 31
            << "AbstractErrorProc, CmdLine, CurrencyDecimals, CurrencyFormat, CurrencyString, "
               "DateSeparator, DecimalSeparator, ErrorAddr, ExitCode, FileMode, Input, "
               "LongDateFormat, LongDayNames, LongMonthNames, LongTimeFormat, NegCurrFormat, "
               "Null, Output, RandSeed, Result, Self, ShortDateFormat, ShortDayNames, "
               "ShortMonthNames, ShortTimeFormat, TConvFamily, ThousandSeparator, TimeAMString, "
               "TimePMString, TimeSeparator, TwoDigitYearCenturyWindow";
        QTest::newRow("Directive")
            << "Directives" << 13
            << "Abstract, Default, Dynamic, Export, Index, Out, Overload, Override, Private, "
               "Protected, Public, Published, Virtual";
        QTest::newRow("Constant")
            << "Constants" << 9
            << "Infinity, MaxInt, MaxLongInt, MinsPerDay, MonthDays, NaN, Nil, SecsPerDay, "
               "VarTypeMask";
    }
    void entriesByType() {
        QFETCH(QString, button);
        QFETCH(int, count);
        QFETCH(QString, names);
        const QString caption = QString::fromLatin1(QTest::currentDataTag());
        const QStringList expected = names.split(QStringLiteral(", "));
        QCOMPARE(expected.size(), count);

        const QStringList listed = namesOf(catalogue.entries(), byCategory, button);
        QCOMPARE(listed, expected);
        for (const QString& name : listed)
            QCOMPARE(catalogue.entry(name)->type, caption);

        const auto& types = RtlCatalogue::types();
        const auto it = std::find_if(types.cbegin(), types.cend(),
                                     [&](const RtlType& t) { return t.caption == caption; });
        QVERIFY(it != types.cend());
        QCOMPARE(it->categoryButton, button);
    }

    void everyTypeIsOneOfTheEight() {
        QCOMPARE(RtlCatalogue::types().size(), 8);
        int total = 0;
        for (const RtlType& t : RtlCatalogue::types())
            total += namesOf(catalogue.entries(), byCategory, t.categoryButton).size();
        QCOMPARE(total, 449);
    }

    void letterFilter_data() {
        QTest::addColumn<int>("count");
        const QList<QPair<QString, int>> counts = {
            {"A", 37}, {"B", 11}, {"C", 28}, {"D", 38}, {"E", 27}, {"F", 31}, {"G", 6},
            {"H", 5},  {"I", 36}, {"J", 0},  {"K", 0},  {"L", 16}, {"M", 14}, {"N", 7},
            {"O", 13}, {"P", 32}, {"Q", 1},  {"R", 31}, {"S", 46}, {"T", 43}, {"U", 6},
            {"V", 6},  {"W", 10}, {"X", 2},  {"Y", 2},  {"Z", 1},  {"$", 37},
        };
        for (const auto& [letter, count] : counts)
            QTest::newRow(qPrintable(letter)) << count;
    }
    void letterFilter() {
        QFETCH(int, count);
        const QString letter = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(RtlCatalogue::letterButtons().contains(letter));
        QCOMPARE(namesOf(catalogue.entries(), byLetter, letter).size(), count);
    }

    void letterButtonsRunAToZThenDollar() {
        const QStringList& buttons = RtlCatalogue::letterButtons();
        QCOMPARE(buttons.size(), 27);
        QCOMPARE(buttons.first(), QStringLiteral("A"));
        QCOMPARE(buttons.at(25), QStringLiteral("Z"));
        QCOMPARE(buttons.last(), QStringLiteral("$"));
    }

    void shortLetterLists_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Q") << "Q" << QStringList{"$Q"};
        QTest::newRow("Z") << "Z" << QStringList{"$Z"};
        QTest::newRow("X") << "X" << QStringList{"$X", "Xor"};
        QTest::newRow("H") << "H" << QStringList{"$H", "$Hints", "Halt", "Hi", "High"};
    }
    void shortLetterLists() {
        QFETCH(QString, letter);
        QFETCH(QStringList, names);
        QCOMPARE(namesOf(catalogue.entries(), byLetter, letter), names);
    }

    void matchesLetter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("matches");
        QTest::newRow("first letter") << "Abs"
                                      << "A" << true;
        QTest::newRow("directive's letter") << "$Align"
                                            << "A" << true;
        QTest::newRow("directive under $") << "$Z"
                                           << "$" << true;
        QTest::newRow("name not under $") << "Abs"
                                          << "$" << false;
        QTest::newRow("case-sensitive") << "abs"
                                        << "A" << false;
        QTest::newRow("second letter only") << "Xor"
                                            << "O" << false;
        QTest::newRow("other letter") << "Beep"
                                      << "A" << false;
    }
    void matchesLetter() {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(bool, matches);
        QCOMPARE(RtlCatalogue::matchesLetter(name, letter), matches);
    }

    void matchesCategory_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("matches");
        QTest::newRow("two words") << "Compiler Directive"
                                   << "Compiler Directives" << true;
        QTest::newRow("one word") << "Type"
                                  << "Types" << true;
        QTest::newRow("directive is not compiler directive") << "Directive"
                                                             << "Compiler Directives" << false;
        QTest::newRow("no plural") << "Type"
                                   << "Type" << false;
        QTest::newRow("case-sensitive") << "Function"
                                        << "functions" << false;
    }
    void matchesCategory() {
        QFETCH(QString, type);
        QFETCH(QString, button);
        QFETCH(bool, matches);
        QCOMPARE(RtlCatalogue::matchesCategory(type, button), matches);
    }

    void keywordTypeIsNotListedUnderTypes() {
        const RtlEntry* type = catalogue.entry(QStringLiteral("Type"));
        QVERIFY(type);
        QCOMPARE(type->type, QStringLiteral("Keyword"));
        QVERIFY(!namesOf(catalogue.entries(), byCategory, "Types").contains("Type"));
        QVERIFY(namesOf(catalogue.entries(), byCategory, "Keywords").contains("Type"));
    }

    void summariesAreShortSingleLines() {
        for (const RtlEntry& e : catalogue.entries()) {
            QVERIFY2(!e.summary.trimmed().isEmpty(), qPrintable(e.name));
            QVERIFY2(e.summary.size() <= 90, qPrintable(e.name));
            QVERIFY2(e.summary == e.summary.simplified(), qPrintable(e.name));
        }
    }

    void markPagesSetsTheNamedEntries() {
        const QString text = "1\tFunction\tAbs\tAbsolute value\n2\tFunction\tSqr\tSquare\n";
        QStringList problems;
        QVector<RtlEntry> entries = RtlCatalogue::parse(text, &problems);
        QCOMPARE(entries.size(), 2);
        QVERIFY(!entries[0].hasPage && !entries[1].hasPage);
        RtlCatalogue::markPages(entries, QStringLiteral("Sqr\r\n\nPascal\n"), &problems);
        QVERIFY(!entries[0].hasPage);
        QVERIFY(entries[1].hasPage);
        QCOMPARE(problems, QStringList{"a page for \"Pascal\", which is not in the catalogue"});
    }

    void parseRejectsBadLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("problem");
        const QString good = "1\tFunction\tAbs\tGives the absolute value\n";
        QTest::newRow("comments, blank lines and CR LF")
            << "# heading\r\n\r\n1\tFunction\tAbs\tAbsolute value\r\n"
            << QStringList{"Abs"} << QString();
        QTest::newRow("missing field") << good + "2\tFunction\tSqr\n"
                                       << QStringList{"Abs"} << "line 2: expected 4 fields";
        QTest::newRow("field too many") << good + "2\tFunction\tSqr\tSquare\tlink\n"
                                        << QStringList{"Abs"} << "line 2: expected 4 fields";
        QTest::newRow("row number skipped")
            << good + "3\tFunction\tSqr\tSquare\n"
            << QStringList{"Abs"} << "line 2: expected row number 2";
        QTest::newRow("unknown type") << good + "2\tFunctions\tSqr\tSquare\n"
                                      << QStringList{"Abs"} << "line 2: unknown type";
        QTest::newRow("empty summary") << good + "2\tFunction\tSqr\t\n"
                                       << QStringList{"Abs"} << "line 2: empty name or summary";
        QTest::newRow("duplicate name") << good + "2\tKeyword\tAbs\tAgain\n"
                                        << QStringList{"Abs"} << "line 2: duplicate name";
    }
    void parseRejectsBadLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QString, problem);
        QStringList problems;
        const QVector<RtlEntry> entries = RtlCatalogue::parse(text, &problems);
        QStringList parsed;
        for (const RtlEntry& e : entries)
            parsed << e.name;
        QCOMPARE(parsed, names);
        if (problem.isEmpty()) {
            QVERIFY(problems.isEmpty());
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.first()));
        }
    }
};

QTEST_GUILESS_MAIN(RtlCatalogueTest)
#include "test_rtl_catalogue.moc"
