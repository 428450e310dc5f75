program Check;
{ Question 4 with its sample case: R1000.00 ends with "Year 9: R1999.00",
  "Year 10: R2158.92" and "Doubled after 10 years". }
uses SysUtils, MemoStubs;
var
  memOutput: TMemo;
  rStart, rBalance: Real;
  iYear: Integer;
begin
  FormatSettings.DecimalSeparator := '.';
  memOutput := TMemo.Create;
  rStart := 1000;
  {$I block3.inc}
  PrintLines(memOutput);
end.
