program Check;
{ Question 3 with its sample case: N = 2 ends with "12 x 2 = 24" and "Sum: 156". }
uses SysUtils, MemoStubs;
var
  memOutput: TMemo;
  iNumber, i, iSum: Integer;
begin
  memOutput := TMemo.Create;
  iNumber := 2;
  {$I block2.inc}
  PrintLines(memOutput);
end.
