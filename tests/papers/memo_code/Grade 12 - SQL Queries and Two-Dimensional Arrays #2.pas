program Check;
{ Questions 2.1 and 2.3 on the paper's data; 2.5 gives the output of 2.3. }
uses SysUtils, MemoStubs;
{$I block1.inc}
var
  memOutput: TMemo;
  sLine: String;
  iDay, iProduct, iTotal, iBestDay, iBestTotal: Integer;
begin
  memOutput := TMemo.Create;
  {$I block2.inc}
  PrintLines(memOutput);
end.
